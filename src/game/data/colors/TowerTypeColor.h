// The colour of each tower type flag, and the rich text that lists a kind's types in those colours
// ("Frost, Sniper").
#pragma once

#include "game/common/colors/ColorConfigurations.h"
#include "game/data/tower/TowerTypes.h"

#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Colors {

// Holds one colour code for each of the eight tower type flags and lists a set of flags as
// coloured names. Code and SetCode take a single flag, while ConstructDisplayString takes a whole
// set and splits it through AppendTypeColor. The named accessors and the Color forms are thin
// layers over the same eight strings, so a change made through one is seen through the others.
class TowerTypeColor : public Tavrel::Common::Colors::ColorConfigurations {
public:
    using Color = Tavrel::Common::Colors::Color;
    using TowerTypes = Tower::TowerTypes;

    // ConstructDisplayString measures this text when it cuts the trailing separator, so its length
    // can change without touching that code.
    static constexpr const char* TypeSeparator = ", ";

    // The code of one of the eight flags; anything else throws std::invalid_argument.
    const std::string& Code(TowerTypes flag) const;
    // Takes exactly one flag and throws for a value that matches none, leaving the codes as they
    // were. What is stored is the output of FormatColorCode, not the text as passed.
    void SetCode(TowerTypes flag, std::string_view code);
    // Parsed from the stored code on each call, so it cannot fall out of step with Code.
    Color GetColor(TowerTypes flag) const { return ParseColorCode(Code(flag)); }
    // Converts to a code and passes through SetCode, so the flag check and the formatting there
    // apply here too.
    void SetColor(TowerTypes flag, const Color& color) { SetCode(flag, FormatColorCode(color)); }

    // The named pairs fix the flag, which spares callers the exception for an unsupported value.
    // The getters return references into this object: they follow later changes and end with its
    // lifetime.
    const std::string& Normal() const { return Code(TowerTypes::Normal); }
    void SetNormal(std::string_view code) { SetCode(TowerTypes::Normal, code); }
    const std::string& Frost() const { return Code(TowerTypes::Frost); }
    void SetFrost(std::string_view code) { SetCode(TowerTypes::Frost, code); }
    const std::string& Splash() const { return Code(TowerTypes::Splash); }
    void SetSplash(std::string_view code) { SetCode(TowerTypes::Splash, code); }
    const std::string& Poison() const { return Code(TowerTypes::Poison); }
    void SetPoison(std::string_view code) { SetCode(TowerTypes::Poison, code); }
    const std::string& Multi() const { return Code(TowerTypes::Multi); }
    void SetMulti(std::string_view code) { SetCode(TowerTypes::Multi, code); }
    const std::string& Sniper() const { return Code(TowerTypes::Sniper); }
    void SetSniper(std::string_view code) { SetCode(TowerTypes::Sniper, code); }
    const std::string& Speed() const { return Code(TowerTypes::Speed); }
    void SetSpeed(std::string_view code) { SetCode(TowerTypes::Speed, code); }
    const std::string& Chaos() const { return Code(TowerTypes::Chaos); }
    void SetChaos(std::string_view code) { SetCode(TowerTypes::Chaos, code); }

    // Colour versions of the pairs above, sharing their slots; each read parses and each write
    // formats.
    Color NormalColor() const { return GetColor(TowerTypes::Normal); }
    void SetNormalColor(const Color& color) { SetColor(TowerTypes::Normal, color); }
    Color FrostColor() const { return GetColor(TowerTypes::Frost); }
    void SetFrostColor(const Color& color) { SetColor(TowerTypes::Frost, color); }
    Color SplashColor() const { return GetColor(TowerTypes::Splash); }
    void SetSplashColor(const Color& color) { SetColor(TowerTypes::Splash, color); }
    Color PoisonColor() const { return GetColor(TowerTypes::Poison); }
    void SetPoisonColor(const Color& color) { SetColor(TowerTypes::Poison, color); }
    Color MultiColor() const { return GetColor(TowerTypes::Multi); }
    void SetMultiColor(const Color& color) { SetColor(TowerTypes::Multi, color); }
    Color SniperColor() const { return GetColor(TowerTypes::Sniper); }
    void SetSniperColor(const Color& color) { SetColor(TowerTypes::Sniper, color); }
    Color SpeedColor() const { return GetColor(TowerTypes::Speed); }
    void SetSpeedColor(const Color& color) { SetColor(TowerTypes::Speed, color); }
    Color ChaosColor() const { return GetColor(TowerTypes::Chaos); }
    void SetChaosColor(const Color& color) { SetColor(TowerTypes::Chaos, color); }

    // The coloured names of the set's flags, separated by ", "; empty for an empty set.
    std::string ConstructDisplayString(TowerTypes towerTypes) const;
    // Appends the coloured name of `checkType` when the set holds it. A flag other than the eight
    // throws std::invalid_argument.
    bool AppendTypeColor(std::string& text, TowerTypes towerTypes, TowerTypes checkType) const;

private:
    // Ordered as kTowerTypeFlags, not by the flags' numeric values: the flag at table position 2
    // uses codes[2]. Reordering that table moves the colours to other types. All start white.
    std::string codes[8] = {"#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF"};
};

}  // namespace Tavrel::K590::Data::Colors
