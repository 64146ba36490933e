// The gold bonus at work: its record, when it is offered, the amount for the wave and the resets, and
// the claim.
#include "game/data/bonus/GoldBonus.h"

#include "game/data/bonus/BonusRecords.h"
#include "game/data/common/IWallet.h"

namespace Tavrel::K590::Data::Bonus {

using Tavrel::Common::BinaryTimeStamp;
using Tavrel::Common::Numerics::Big;

// Offers gold after a wait in hours and pays the amount GoldAmount last worked out. That amount
// stays remembered after a claim, until GoldAmount runs again or new settings arrive; it is
// dropped here because it was computed from the old settings.
void GoldBonus::SetSettings(Settings value) {
    settings = std::move(value);
    data.reset();
    goldAmount.reset();
}

void GoldBonus::LoadData() {
    if (data) return;
    data = LoadBonusRecord<GoldBonusData>(context, settings.key, "gold bonus");
}

void GoldBonus::SaveData() {
    if (!data) data.emplace(context.deviceClock);
    SaveBonusRecord(context, settings.key, *data);
}

bool GoldBonus::IsEligible() {
    LoadData();
    // Saving only moves the record's time to today. The last claim is kept, so the wait runs on
    // across midnight.
    if (IsBeforeToday(data->Time(), context.deviceClock)) SaveData();
    return IsLongerAgo(data->LastClaim(), static_cast<double>(settings.minimumTimeBetweenClaim) * 3600.0, context.deviceClock);
}

Big GoldBonus::GoldAmount(std::int32_t wave, std::int32_t resetTime) {
    if (wave <= 2) {
        goldAmount = settings.amount;
    } else {
        // With both multipliers at 1, wave 10 after 3 resets gives 10 × 1 + 1 × 3 = 13 times
        // `amount`. On waves 1 and 2 the resets add nothing.
        const float factor = static_cast<float>(wave) * settings.waveMultiplier + settings.resetMultiplier * static_cast<float>(resetTime);
        goldAmount = settings.amount * factor;
    }
    return *goldAmount;
}

void GoldBonus::Claim(IWallet& player, std::int32_t wave, std::int32_t resetTime) {
    LoadData();
    const Big paid = goldAmount ? *goldAmount : GoldAmount(wave, resetTime);
    data->SetLastClaim(BinaryTimeStamp::Encode(context.deviceClock.UtcNowTicks()));
    player.ReceiveGold(paid);
    SaveData();
}

}  // namespace Tavrel::K590::Data::Bonus
