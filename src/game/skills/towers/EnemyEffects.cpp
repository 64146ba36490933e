// A skill instance's effect records on enemies: finding, adding and dropping them, and guarding plans
// that may outlive the instance.
#include "game/skills/towers/EnemyEffects.h"

#include <algorithm>

namespace Tavrel::K590::Data::Skills::Towers {

EnemyEffects::Effect* EnemyEffects::Find(const EnemyController& enemy) {
    for (auto& effect : effects) {
        if (effect->enemy == &enemy) return effect.get();
    }
    return nullptr;
}

EnemyEffects::Effect& EnemyEffects::Add(EnemyController& enemy) {
    effects.push_back(std::make_unique<Effect>());
    effects.back()->enemy = &enemy;
    return *effects.back();
}

void EnemyEffects::Remove(const EnemyController& enemy) {
    // Moved out first: dropping the record ends its subscriptions, which may be raising right now.
    std::unique_ptr<Effect> removed;
    for (auto it = effects.begin(); it != effects.end(); ++it) {
        if ((*it)->enemy == &enemy) {
            removed = std::move(*it);
            effects.erase(it);
            break;
        }
    }
}

std::function<void()> EnemyEffects::Guard(std::function<void()> action) const {
    return [weak = std::weak_ptr<const bool>(alive), action = std::move(action)] {
        if (weak.lock()) action();
    };
}

}  // namespace Tavrel::K590::Data::Skills::Towers
