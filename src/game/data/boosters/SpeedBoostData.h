// A speed boost: while it runs its modifier is added to the game speed. Several can wait at once;
// `Comparison` orders them by modifier, smallest first, which is the order in which they run.
#pragma once

#include "game/data/boosters/BaseBoostData.h"

namespace Tavrel::K590::Data::Boosters {

class SpeedBoostData : public BaseBoostData {
public:
    SpeedBoostData() = default;
    // The running copy of `asset`: id and modifier, and its duration (three times with `isTripleDuration`).
    SpeedBoostData(const SpeedBoostData& asset, bool isTripleDuration);
    SpeedBoostData(float speedModifier, float duration);

    float SpeedModifier() const { return speedModifier; }
    void SetSpeedModifier(float value) { speedModifier = value; }
    float Duration() const { return duration; }
    // Also keeps the duration in minutes.
    void SetDuration(float value);
    float AlternateDuration() const { return alternateDuration; }
    // Adds `extension` seconds (negative shortens); the minutes stay as they were.
    void ExtendDuration(float extension) { duration += extension; }

    // True when `a` runs before `b`.
    static bool Comparison(const SpeedBoostData& a, const SpeedBoostData& b) { return a.speedModifier < b.speedModifier; }

    std::string DescribeWith(const std::string& pattern, const IBoostReceiver& manager) const override;
    const char* Kind() const override { return "Speed"; }
    void ApplyBoost(IBoostReceiver& manager) const override;

private:
    float speedModifier = 2.0f;
    float duration = 20.0f;
    float alternateDuration = 20.0f / 60.0f;
};

}  // namespace Tavrel::K590::Data::Boosters
