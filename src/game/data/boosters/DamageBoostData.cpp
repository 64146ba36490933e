// A damage boost's running copy, its duration, its description and its hand-over to the boosts.
#include "game/data/boosters/DamageBoostData.h"

#include "game/common/text/NumberText.h"
#include "game/data/boosters/IBoostReceiver.h"

namespace Tavrel::K590::Data::Boosters {

// Makes running copies of an authored damage boost and keeps its seconds and minutes together. A
// copy takes id, modifier and duration, so 20 seconds become 60 when tripled, but its description
// stays empty and its minutes are 0 until SetDuration or ExtendDuration works them out.
DamageBoostData::DamageBoostData(const DamageBoostData& asset, bool isTripleDuration)
    : damageModifier(asset.damageModifier), duration(asset.duration * (isTripleDuration ? 3.0f : 1.0f)), alternateDuration(0.0f) {
    id = asset.id;
}

void DamageBoostData::SetDuration(float value) {
    duration = value;
    alternateDuration = value / 60.0f;
}

void DamageBoostData::ExtendDuration(float extension) { SetDuration(duration + extension); }

std::string DamageBoostData::DescribeWith(const std::string& pattern, const IBoostReceiver&) const {
    using Tavrel::Common::Text::FormatGeneral;
    // "{0}" is the modifier and "{1}" the duration in minutes, not seconds.
    return Format(pattern, FormatGeneral(damageModifier), FormatGeneral(alternateDuration));
}

void DamageBoostData::ApplyBoost(IBoostReceiver& manager) const { manager.UseDamageBoost(this, false); }

}  // namespace Tavrel::K590::Data::Boosters
