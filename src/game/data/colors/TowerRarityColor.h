// The colour of each tower rarity, and the rich text that shows tower names and collection titles
// in those colours.
#pragma once

#include "game/common/colors/ColorConfigurations.h"
#include "game/data/tower/TowerRarity.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Tower {
// Keeps one colour code per tower rarity and wraps tower names and group titles in it. The code
// strings are the only state: the named accessors and the Color forms all end in Code or SetCode,
// and so in the same array. TowerData is only declared here because the header needs no more than
// a pointer to it.
class TowerData;
}

namespace Tavrel::K590::Data::Colors {

// Any change made through one form shows in the others at once, because a Color is never stored
// beside its code.
class TowerRarityColor : public Tavrel::Common::Colors::ColorConfigurations {
public:
    using Color = Tavrel::Common::Colors::Color;
    using TowerRarity = Tower::TowerRarity;

    static constexpr const char* EnhancedTowerFormat = "<color={0}>{1} +{2}</color>";

    // The code of a rarity; a rarity outside the enumeration throws std::invalid_argument.
    const std::string& Code(TowerRarity rarity) const;
    // Stores the result of FormatColorCode, not the text as passed, so Code may return a different
    // spelling from the one given. An unsupported rarity throws, as in Code.
    void SetCode(TowerRarity rarity, std::string_view code);
    // Parses the stored code on every call; keep the result if it is needed many times in a loop.
    Color GetColor(TowerRarity rarity) const { return ParseColorCode(Code(rarity)); }
    // Goes through text: the colour is formatted to a code and SetCode formats that code once
    // more, so FormatColorCode must accept its own output.
    void SetColor(TowerRarity rarity, const Color& color) { SetCode(rarity, FormatColorCode(color)); }

    // The named pairs fix the rarity and add no state. The returned reference points into this
    // object, so it shows later changes and must not outlive it.
    const std::string& Common() const { return Code(TowerRarity::Common); }
    void SetCommon(std::string_view code) { SetCode(TowerRarity::Common, code); }
    const std::string& Uncommon() const { return Code(TowerRarity::Uncommon); }
    void SetUncommon(std::string_view code) { SetCode(TowerRarity::Uncommon, code); }
    const std::string& Rare() const { return Code(TowerRarity::Rare); }
    void SetRare(std::string_view code) { SetCode(TowerRarity::Rare, code); }
    const std::string& Epic() const { return Code(TowerRarity::Epic); }
    void SetEpic(std::string_view code) { SetCode(TowerRarity::Epic, code); }
    const std::string& Legendary() const { return Code(TowerRarity::Legendary); }
    void SetLegendary(std::string_view code) { SetCode(TowerRarity::Legendary, code); }
    const std::string& Mystical() const { return Code(TowerRarity::Mystical); }
    void SetMystical(std::string_view code) { SetCode(TowerRarity::Mystical, code); }

    // The same slots as the pairs above, read and written as Color values.
    Color CommonColor() const { return GetColor(TowerRarity::Common); }
    void SetCommonColor(const Color& color) { SetColor(TowerRarity::Common, color); }
    Color UncommonColor() const { return GetColor(TowerRarity::Uncommon); }
    void SetUncommonColor(const Color& color) { SetColor(TowerRarity::Uncommon, color); }
    Color RareColor() const { return GetColor(TowerRarity::Rare); }
    void SetRareColor(const Color& color) { SetColor(TowerRarity::Rare, color); }
    Color EpicColor() const { return GetColor(TowerRarity::Epic); }
    void SetEpicColor(const Color& color) { SetColor(TowerRarity::Epic, color); }
    Color LegendaryColor() const { return GetColor(TowerRarity::Legendary); }
    void SetLegendaryColor(const Color& color) { SetColor(TowerRarity::Legendary, color); }
    Color MysticalColor() const { return GetColor(TowerRarity::Mystical); }
    void SetMysticalColor(const Color& color) { SetColor(TowerRarity::Mystical, color); }

    // A tower's name in its rarity's colour, with " +rank" from rank 1; empty for no tower.
    std::string ConstructDisplayString(const Tower::TowerData* towerData) const;
    // Name and colour only, for callers without a TowerData or with no rank to show.
    std::string ConstructDisplayString(std::string_view towerName, TowerRarity towerRarity) const;
    // Adds the rank suffix from rank 1 up; for lower ranks the text equals that of the overload
    // without a rank.
    std::string ConstructDisplayString(std::string_view towerName, TowerRarity towerRarity, std::int32_t rank) const;
    // "Legendary 3/12" in the rarity's colour.
    std::string ConstructGroupTitle(TowerRarity rarity, std::int32_t owned, std::int32_t total) const;

private:
    // Indexed by the rarity's number, so the enumerators must run from 0 without gaps. All six
    // entries start white; a new rarity needs an entry here too.
    std::string codes[Tower::kTowerRarityCount] = {"#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"};
};

}  // namespace Tavrel::K590::Data::Colors
