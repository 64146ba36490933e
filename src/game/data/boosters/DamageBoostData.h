// A damage boost: while it runs its modifier is added to every tower's global damage bonus (1 is
// +100 %). The authored definition and the running copy that counts down are the same type.
#pragma once

#include "game/data/boosters/BaseBoostData.h"

namespace Tavrel::K590::Data::Boosters {

class DamageBoostData : public BaseBoostData {
public:
    DamageBoostData() = default;
    // The running copy of `asset`: id and modifier, and its duration (three times with `isTripleDuration`).
    DamageBoostData(const DamageBoostData& asset, bool isTripleDuration);

    float DamageModifier() const { return damageModifier; }
    void SetDamageModifier(float value) { damageModifier = value; }
    float Duration() const { return duration; }
    // Also keeps the duration in minutes.
    void SetDuration(float value);
    float AlternateDuration() const { return alternateDuration; }
    // Adds `extension` seconds (negative shortens).
    void ExtendDuration(float extension);

    std::string DescribeWith(const std::string& pattern, const IBoostReceiver& manager) const override;
    const char* Kind() const override { return "Damage"; }
    void ApplyBoost(IBoostReceiver& manager) const override;

private:
    float damageModifier = 3.0f;
    float duration = 20.0f;
    float alternateDuration = 20.0f / 60.0f;
};

}  // namespace Tavrel::K590::Data::Boosters
