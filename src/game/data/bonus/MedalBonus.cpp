// The medal bonus at work: its record, the new day's clearing, when it is offered, and the single and
// double claims.
#include "game/data/bonus/MedalBonus.h"

#include "game/data/bonus/BonusRecords.h"
#include "game/data/common/IWallet.h"

namespace Tavrel::K590::Data::Bonus {

using Tavrel::Common::BinaryTimeStamp;
using Tavrel::Common::Numerics::Big;

void MedalBonus::SetSettings(Settings value) {
    settings = std::move(value);
    data.reset();
}

void MedalBonus::LoadData() {
    if (data) return;
    data = LoadBonusRecord<MedalBonusData>(context, settings.key, "medal bonus");
}

void MedalBonus::SaveData() {
    if (!data) data.emplace(context.deviceClock);
    SaveBonusRecord(context, settings.key, *data);
}

bool MedalBonus::IsEligible() {
    LoadData();
    if (IsBeforeToday(data->Time(), context.deviceClock)) {
        data->SetClaimed(0);
        data->SetLastClaimed(0);
        SaveData();
    }
    if (data->Claimed() >= settings.maximumPerDay || totalDecreasedInSession < settings.decreaseInWaveIndex) return false;
    return IsLongerAgo(data->LastClaimed(), static_cast<double>(settings.minimumTimeBetweenClaim) * 60.0, context.deviceClock);
}

void MedalBonus::Claim(IWallet& player) { Pay(player, settings.amount); }

void MedalBonus::ClaimDouble(IWallet& player) { Pay(player, settings.amount * 2); }

void MedalBonus::Pay(IWallet& player, std::int32_t medals) {
    // The medals and the claim's record are one commit.
    const auto batch = context.store.BatchFlushes();
    LoadData();
    data->SetLastClaimed(BinaryTimeStamp::Encode(context.deviceClock.UtcNowTicks()));
    player.ReceiveMedal(Big(static_cast<float>(medals)));
    data->SetClaimed(data->Claimed() + settings.amount);
    SaveData();
}

}  // namespace Tavrel::K590::Data::Bonus
