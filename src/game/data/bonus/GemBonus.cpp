// The gem bonus at work: its record, the new day's clearing, when it is offered, and the claim.
#include "game/data/bonus/GemBonus.h"

#include "game/data/bonus/BonusRecords.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/data/common/IWallet.h"

namespace Tavrel::K590::Data::Bonus {

using Tavrel::Common::BinaryTimeStamp;
using Tavrel::Common::Numerics::Big;

// Decides when gems may be claimed and pays them, with the day's count in the stored record and
// the stay's count in memory only. IsEligible loads the record, clears it on a new day, then tests
// the limits and the wait. Claim pays without testing them, so callers ask IsEligible first.
void GemBonus::SetSettings(Settings value) {
    settings = std::move(value);
    data.reset();
}

void GemBonus::LoadData() {
    if (data) return;
    data = LoadBonusRecord<GemBonusData>(context, settings.key, "gem bonus");
}

void GemBonus::SaveData() {
    if (!data) data.emplace(context.deviceClock);
    SaveBonusRecord(context, settings.key, *data);
}

void GemBonus::ResetIfNewDay() {
    // Needs a loaded record. SaveData below stamps it with the current time, so later checks that
    // day return here.
    if (!IsBeforeToday(data->Time(), context.deviceClock)) return;
    data->SetTotalReceived(0);
    data->SetLastClaim(0);
    SaveData();
}

bool GemBonus::IsEligible(const Data::Ads::IAdvertisementBroker* broker) {
    if (broker == nullptr || !broker->IsReady()) return false;
    LoadData();
    ResetIfNewDay();
    // The limits count gems, not claims, and are tested before paying: with the default amount 2
    // and stay limit 3, a second claim is offered at 2 and brings the stay to 4.
    if (data->TotalReceived() >= settings.maximumPerDay || totalReceivedInSession >= settings.maximumPerSession) return false;
    return IsLongerAgo(data->LastClaim(), settings.minimumTimeBetweenClaim, context.deviceClock);
}

void GemBonus::Claim(IWallet& player) {
    // The gems and the claim's record are one commit.
    const auto batch = context.store.BatchFlushes();
    LoadData();
    totalReceivedInSession += settings.amount;
    data->SetLastClaim(BinaryTimeStamp::Encode(context.deviceClock.UtcNowTicks()));
    player.ReceiveGem(Big(static_cast<float>(settings.amount)));
    data->SetTotalReceived(data->TotalReceived() + settings.amount);
    SaveData();
}

}  // namespace Tavrel::K590::Data::Bonus
