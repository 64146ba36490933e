// Rarity colours and the coloured names and titles built from them.
#include "game/data/colors/TowerRarityColor.h"

#include "game/data/tower/TowerData.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Colors {

namespace {

// Turns a rarity into an array index and builds rich text around the colour code found there.
// RarityIndex guards each read and write of the codes: it tests the signed value first, since -1
// cast straight to size_t would become a huge index. The pointer form of ConstructDisplayString
// unpacks the tower and hands over to the form with a rank, which falls back to the plain form
// when there is no rank to show.
std::size_t RarityIndex(Tower::TowerRarity rarity) {
    const auto value = static_cast<std::int32_t>(rarity);
    if (value < 0 || value >= Tower::kTowerRarityCount) {
        throw std::invalid_argument("TowerRarity = " + std::to_string(value) + " is not supported");
    }
    return static_cast<std::size_t>(value);
}

}  // namespace

const std::string& TowerRarityColor::Code(TowerRarity rarity) const { return codes[RarityIndex(rarity)]; }

void TowerRarityColor::SetCode(TowerRarity rarity, std::string_view code) {
    // The right side is evaluated first, so if the formatting or the index check throws, the old
    // code stays.
    codes[RarityIndex(rarity)] = FormatColorCode(code);
}

std::string TowerRarityColor::ConstructDisplayString(const Tower::TowerData* towerData) const {
    if (towerData == nullptr) return "";
    return ConstructDisplayString(towerData->Name(), towerData->Rarity(), towerData->Rank());
}

std::string TowerRarityColor::ConstructDisplayString(std::string_view towerName, TowerRarity towerRarity) const {
    return Display(Code(towerRarity), towerName);
}

std::string TowerRarityColor::ConstructDisplayString(std::string_view towerName, TowerRarity towerRarity,
                                                     std::int32_t rank) const {
    // Rank 0 and negative ranks show the bare name; rank 3 puts " +3" after it, inside the colour
    // tag, so the suffix takes the same colour.
    if (rank <= 0) return ConstructDisplayString(towerName, towerRarity);
    std::string text = "<color=" + Code(towerRarity) + ">";
    text += towerName;
    text += " +" + std::to_string(rank) + "</color>";
    return text;
}

std::string TowerRarityColor::ConstructGroupTitle(TowerRarity rarity, std::int32_t owned, std::int32_t total) const {
    // The counts are printed as given, with no clamping or division, so a total of 0 is no special
    // case.
    return "<color=" + Code(rarity) + ">" + Tower::TowerRarityName(rarity) + " " + std::to_string(owned) + "/" +
           std::to_string(total) + "</color>";
}

}  // namespace Tavrel::K590::Data::Colors
