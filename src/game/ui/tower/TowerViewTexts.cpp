// The grade stars, the formats and the model copies of the tower views.
#include "game/ui/tower/TowerViewTexts.h"

#include <algorithm>
#include <sstream>

namespace Tavrel::K590::UI::Tower {

namespace {

// Builds the label texts and model descriptions for the tower views from a tower's data, keeping
// no state between calls. GradeStars passes its surplus through FillFormat, which relies on
// Replace to swap the first occurrence of a tag and leave a text without the tag unchanged.
void Replace(std::string& text, const std::string& tag, const std::string& value) {
    const auto at = text.find(tag);
    if (at != std::string::npos) text.replace(at, tag.size(), value);
}

// The default text form of a float: as many digits as it needs, no trailing zeros.
std::string FloatText(float value) {
    // A stream's default precision is six significant digits: 2.0 becomes "2", 0.75 stays "0.75"
    // and 1.2345678 becomes "1.23457".
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

std::string GradeStars(std::int32_t grade, const std::string& starSprite, const std::string& overFormat) {
    // Grade 9 gives six stars and a surplus of 3 for the format below; zero or a negative grade
    // gives one star.
    const std::int32_t stars = std::clamp(grade, 1, 6);
    std::string text = "<cspace=-2em>";
    for (std::int32_t i = 0; i < stars; ++i) text += starSprite;
    text += "</cspace>";
    if (grade > 6) text += FillFormat(overFormat, std::to_string(grade - 6));
    return text;
}

std::string FillFormat(const std::string& format, const std::string& first, const std::string& second) {
    std::string text = format;
    // The order matters if the first value itself contains "{1}", since the second pass would fill
    // it. With the second value left at its empty default, a "{1}" in the format disappears.
    Replace(text, "{0}", first);
    Replace(text, "{1}", second);
    return text;
}

std::string TowerStatistics(const Data::Tower::TowerData& tower) {
    return tower.Damage().ToString() + "\n" + tower.DPS().ToString() + "\n" + FloatText(tower.AttackInterval()) + "\n" +
           FloatText(tower.Range()) + "\n" + tower.DisplayTypes();
}

std::string TowerStatistics(const Data::Tower::TowerData& tower, const Tavrel::Engine::StringTable& strings) {
    return tower.Damage().ToString() + "\n" + tower.DPS().ToString() + "\n" + FloatText(tower.AttackInterval()) + "\n" +
           FloatText(tower.Range()) + "\n" + ShownTypes(tower, strings);
}

std::string ShownTypes(const Data::Tower::TowerData& tower, const Tavrel::Engine::StringTable& strings) {
    std::string text = tower.DisplayTypes();
    // Each kind stands between its colour tags: ">Frost</color>".
    for (const auto flag : Data::Tower::kTowerTypeFlags) {
        const std::string name = Data::Tower::TowerTypeName(flag);
        const std::string* shown = strings.Find("towerType." + name);
        // The search includes the closing bracket and the end tag, so a kind's name is matched
        // only as a whole label. A kind without a translation, or one this tower does not hit,
        // leaves the text as it is.
        const std::string tagged = ">" + name + "</color>";
        const auto at = text.find(tagged);
        if (shown != nullptr && at != std::string::npos) text.replace(at, tagged.size(), ">" + *shown + "</color>");
    }
    return text;
}

ModelCopy MakeModelCopy(const Data::Tower::TowerData& tower, std::int32_t grade, std::uint64_t serial) {
    ModelCopy copy;
    copy.name = tower.Name();
    copy.grade = grade;
    // Without base data the copy keeps its default look and an empty modelId; with it, a grade
    // that has no model still gets the look.
    if (const auto* base = tower.BaseData()) {
        if (const auto* model = base->Model(grade)) copy.modelId = model->id;
        copy.look = base->Look();
    }
    copy.scale = tower.UIScale();
    copy.serial = serial;
    return copy;
}

}  // namespace Tavrel::K590::UI::Tower
