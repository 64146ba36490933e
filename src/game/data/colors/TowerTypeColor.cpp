// Type colours and the coloured list of a kind's types.
#include "game/data/colors/TowerTypeColor.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Colors {

namespace {

// Maps a type flag to its slot and lists the types of a set in their colours. A flag's position in
// kTowerTypeFlags is also its position in codes, so the two must keep the same order and length.
// FlagIndex compares for equality instead of testing bits, so a set is taken apart flag by flag
// through AppendTypeColor before any colour is looked up.
std::size_t FlagIndex(Tower::TowerTypes flag) {
    for (std::size_t i = 0; i < 8; ++i) {
        if (Tower::kTowerTypeFlags[i] == flag) return i;
    }
    throw std::invalid_argument("TowerType = " + std::to_string(static_cast<std::int32_t>(flag)) + " is not supported");
}

}  // namespace

const std::string& TowerTypeColor::Code(TowerTypes flag) const { return codes[FlagIndex(flag)]; }

void TowerTypeColor::SetCode(TowerTypes flag, std::string_view code) { codes[FlagIndex(flag)] = FormatColorCode(code); }

std::string TowerTypeColor::ConstructDisplayString(TowerTypes towerTypes) const {
    std::string text;
    bool separatorLast = false;
    // Each type found is followed by a separator. Chaos is handled after the loop, so it comes
    // last; it must not be among the first seven table entries, or it would be listed twice.
    for (std::size_t i = 0; i < 7; ++i) {
        if (AppendTypeColor(text, towerTypes, Tower::kTowerTypeFlags[i])) {
            text += TypeSeparator;
            separatorLast = true;
        }
    }
    if (AppendTypeColor(text, towerTypes, TowerTypes::Chaos)) {
        separatorLast = false;
    }
    // Frost and Sniper give "Frost, Sniper, ", from which the last two characters are cut. With
    // Frost and Chaos the separator stands between the names and nothing is cut.
    if (separatorLast) text.resize(text.size() - std::char_traits<char>::length(TypeSeparator));
    return text;
}

bool TowerTypeColor::AppendTypeColor(std::string& text, TowerTypes towerTypes, TowerTypes checkType) const {
    // Membership is tested first, so text stays untouched and no slot is looked up for a type the
    // set lacks.
    if (!Tower::TowerTypesExtension::HasFlag(towerTypes, checkType)) return false;
    const auto index = FlagIndex(checkType);
    AppendColorCode(text, codes[index], Tower::TowerTypeName(checkType));
    return true;
}

}  // namespace Tavrel::K590::Data::Colors
