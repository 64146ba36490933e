// AuraSkill: the kinds that raise the statistics of their own tower and of every tower standing in
// the box around it when they take effect (towers placed later receive nothing). Each tower reached
// bears the aura's mark and receives it once, whichever aura tower reached it first; a grade-up of
// the aura grows the effect on every marked tower still in the box.
#pragma once

#include "engine/math/Vector3.h"
#include "game/skills/towers/StatSkill.h"

#include <vector>

namespace Tavrel::K590::Data::Skills::Towers {

class AuraSkill : public StatSkill {
public:
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f}); }

protected:
    explicit AuraSkill(float percentage) : percentage(percentage) { SetLevelIncrease(0.05f); }
    AuraSkill(const AuraSkill&) = default;

    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    bool Apply(TowerController& owner) override;
    void Adjust(std::int32_t levels) override;
    bool MarksOnTrigger() const override { return false; }

    // The size of the box around the owner (its range, unless the kind has its own).
    virtual Tavrel::Engine::Vector3 AreaSize(const TowerController& owner) const;
    // Adds `amount` to the tower data's modifier this aura raises.
    virtual void Change(Tower::TowerData& data, float amount) const = 0;

private:
    std::vector<TowerController*> TowersAround(const TowerController& owner) const;

    float percentage;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
