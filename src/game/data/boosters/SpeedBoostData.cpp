// A speed boost's running copy, its duration, its description and its hand-over to the boosts.
#include "game/data/boosters/SpeedBoostData.h"

#include "game/common/text/NumberText.h"
#include "game/data/boosters/IBoostReceiver.h"

namespace Tavrel::K590::Data::Boosters {

// Makes speed boosts for running, either from an authored one or from bare numbers, and hands
// authored ones to the receiver. A copy leaves the description empty and starts with 0 minutes;
// only SetDuration fills them in.
SpeedBoostData::SpeedBoostData(const SpeedBoostData& asset, bool isTripleDuration)
    : speedModifier(asset.speedModifier), duration(asset.duration * (isTripleDuration ? 3.0f : 1.0f)), alternateDuration(0.0f) {
    id = asset.id;
}

// No id is given here, so it stays empty.
SpeedBoostData::SpeedBoostData(float speedModifier_, float duration_)
    : speedModifier(speedModifier_), duration(duration_), alternateDuration(0.0f) {}

void SpeedBoostData::SetDuration(float value) {
    duration = value;
    // Seconds to minutes for the description: 30 gives 0.5.
    alternateDuration = value / 60.0f;
}

std::string SpeedBoostData::DescribeWith(const std::string& pattern, const IBoostReceiver&) const {
    using Tavrel::Common::Text::FormatGeneral;
    return Format(pattern, FormatGeneral(speedModifier), FormatGeneral(alternateDuration));
}

void SpeedBoostData::ApplyBoost(IBoostReceiver& manager) const { manager.UseSpeedBoost(this, false); }

}  // namespace Tavrel::K590::Data::Boosters
