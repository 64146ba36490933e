// Drawing an enemy colour scheme and writing it to the shared materials.
#include "game/data/colors/EnemyColor.h"

#include "engine/random/Random.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Colors {

// Recolours the shared enemy materials from one randomly drawn scheme. Random pairs material i
// with colour pair i of the scheme and writes through SetColor, which GetColor later reads back by
// property name.
Tavrel::Common::Colors::Color EnemyMaterial::GetColor(const std::string& property) const {
    for (const auto& [name, color] : colors) {
        if (name == property) return color;
    }
    return {};
}

// Overwrites an existing entry and appends only a new name, so repeated recolouring does not grow
// the list.
void EnemyMaterial::SetColor(const std::string& property, const Tavrel::Common::Colors::Color& color) {
    for (auto& [name, value] : colors) {
        if (name == property) {
            value = color;
            return;
        }
    }
    colors.emplace_back(property, color);
}

void EnemyColor::Random(Tavrel::Engine::Random& random) {
    // Without this check an empty scheme list would be indexed below.
    if (materials.empty() || configurations.empty()) return;
    const auto& chosen =
        configurations[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(configurations.size())))];
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // Checked per material, so with three materials and two pairs the first two are already
        // recoloured when this throws.
        if (i >= chosen.Colors().size()) throw std::out_of_range("Index was out of range.");
        auto& material = materials[i];
        const auto& pair = chosen.Colors()[i];
        // Switched on even for a material with neither colour property.
        material.gradientEnabled = true;
        if (material.hasTopColor) {
            for (const char* property : {TopColorProperty, FrontTopColorProperty, BackTopColorProperty,
                                         LeftTopColorProperty, RightTopColorProperty}) {
                material.SetColor(property, pair.TopColor());
            }
        }
        if (material.hasBottomColor) {
            for (const char* property : {BottomColorProperty, FrontBottomColorProperty, BackBottomColorProperty,
                                         LeftBottomColorProperty, RightBottomColorProperty}) {
                material.SetColor(property, pair.BottomColor());
            }
        }
    }
}

}  // namespace Tavrel::K590::Data::Colors
