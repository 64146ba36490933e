// The gradient schemes of the enemy models. At the start of a run and at every wave change one
// scheme is drawn and its top and bottom colours go to every shared enemy material; the materials
// here are plain records of colour properties that the front end draws with.
#pragma once

#include "game/common/colors/Color.h"

#include <string>
#include <utility>
#include <vector>

namespace Tavrel::Engine {
class Random;
}

namespace Tavrel::K590::Data::Colors {

// One shared enemy material: which gradient properties it has, whether its gradient mode is on, and
// the colour each property currently holds.
struct EnemyMaterial {
    std::string name;
    bool hasTopColor = true;
    bool hasBottomColor = true;
    bool gradientEnabled = false;
    std::vector<std::pair<std::string, Tavrel::Common::Colors::Color>> colors;

    // The colour of a property, or transparent black when it was never set.
    Tavrel::Common::Colors::Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Tavrel::Common::Colors::Color& color);
};

class EnemyColor {
public:
    using Color = Tavrel::Common::Colors::Color;

    static constexpr const char* MasterKeyword = "K590_GRADIENT";
    static constexpr const char* TopColorProperty = "_TopColor";
    static constexpr const char* FrontTopColorProperty = "_FrontTopColor";
    static constexpr const char* BackTopColorProperty = "_BackTopColor";
    static constexpr const char* LeftTopColorProperty = "_LeftTopColor";
    static constexpr const char* RightTopColorProperty = "_RightTopColor";
    static constexpr const char* BottomColorProperty = "_BottomColor";
    static constexpr const char* FrontBottomColorProperty = "_FrontBottomColor";
    static constexpr const char* BackBottomColorProperty = "_BackBottomColor";
    static constexpr const char* LeftBottomColorProperty = "_LeftBottomColor";
    static constexpr const char* RightBottomColorProperty = "_RightBottomColor";

    class ColorConfiguration {
    public:
        ColorConfiguration() = default;
        ColorConfiguration(const Color& top, const Color& bottom) : topColor(top), bottomColor(bottom) {}
        const Color& TopColor() const { return topColor; }
        void SetTopColor(const Color& value) { topColor = value; }
        const Color& BottomColor() const { return bottomColor; }
        void SetBottomColor(const Color& value) { bottomColor = value; }

    private:
        Color topColor;
        Color bottomColor;
    };

    // One scheme: a colour pair per material, in the materials' order.
    class Configuration {
    public:
        Configuration() = default;
        explicit Configuration(std::vector<ColorConfiguration> colors) : colors(std::move(colors)) {}
        const std::vector<ColorConfiguration>& Colors() const { return colors; }

    private:
        std::vector<ColorConfiguration> colors;
    };

    EnemyColor() = default;
    EnemyColor(std::vector<EnemyMaterial> materials, std::vector<Configuration> configurations)
        : materials(std::move(materials)), configurations(std::move(configurations)) {}

    const std::vector<EnemyMaterial>& Materials() const { return materials; }
    const std::vector<Configuration>& Configurations() const { return configurations; }

    // Draws a scheme and recolours every material; nothing without materials or schemes. A scheme
    // with fewer colour pairs than materials throws std::out_of_range at the first material left
    // without one.
    void Random(Tavrel::Engine::Random& random);

private:
    std::vector<EnemyMaterial> materials;
    std::vector<Configuration> configurations;
};

}  // namespace Tavrel::K590::Data::Colors
