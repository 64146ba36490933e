// A gold boost: pays at once the gold of `goldModifier` kills of the current wave (before bonuses).
#pragma once

#include "game/common/numerics/Big.h"
#include "game/data/boosters/BaseBoostData.h"

namespace Tavrel::K590::Data::Boosters {

class GoldBoostData : public BaseBoostData {
public:
    float GoldModifier() const { return goldModifier; }
    void SetGoldModifier(float value) { goldModifier = value; }
    // What ApplyBoost pays on the manager's current wave.
    Tavrel::Common::Numerics::Big Amount(const IBoostReceiver& manager) const;

    std::string DescribeWith(const std::string& pattern, const IBoostReceiver& manager) const override;
    const char* Kind() const override { return "Gold"; }
    void ApplyBoost(IBoostReceiver& manager) const override;

private:
    float goldModifier = 100.0f;
};

}  // namespace Tavrel::K590::Data::Boosters
