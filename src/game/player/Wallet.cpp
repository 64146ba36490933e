// What comes into the purse and what goes out of it.
#include "game/player/Wallet.h"

#include "game/player/ResetReward.h"

#include <limits>

namespace Tavrel::K590::Player {

using Data::Achievements::AchievementType;

// Changes the balances held in the profile. A payment typically fetches the profile, gives up if
// there is none or the amount is void, sets the new balance, raises that currency's event and then
// saves, so listeners run before the write. Gold received is only marked as changed, while gold
// spent is written with the profile at once. The spending methods do not compare the price with
// the balance; the IsEnough... queries are there for callers to ask first. ResetData bundles
// several balances into one write.
void Wallet::ReceiveGold(const Big& value) {
    auto* profile = profiles.Profile();
    if (!profile) return;
    const float gamble = modifiers.GamblePercentage();
    // Gamble is a factor, not an addition, and 0 means it is off: 100 gold at 1.5 credits 150,
    // while the achievement below still counts 100.
    const Big amount = gamble > 0.0f ? value * gamble : value;
    profile->SetGold(profile->Gold() + amount);
    profiles.MarkGoldChanged();
    OnPlayerGoldChanged.Raise();
    profiles.CountAchievement(AchievementType::GoldEarned, value);
}

void Wallet::ReceiveGem(const Big& value) {
    auto* profile = profiles.Profile();
    if (!profile || value.IsZero()) return;
    profile->SetGem(profile->Gem() + value);
    OnPlayerGemChanged.Raise();
    profiles.SaveProfile();
}

void Wallet::ReceiveMedal(const Big& value) {
    auto* profile = profiles.Profile();
    if (!profile || value.IsZero()) return;
    // The bonus is a fraction on top: 10 medals with a bonus of 0.5 credit 15, and with 0 the
    // plain 10.
    profile->SetMedal(profile->Medal() + value * (1.0f + modifiers.MedalBonus()));
    OnPlayerMedalChanged.Raise();
    profiles.SaveProfile();
}

void Wallet::UseGem(float value) {
    auto* profile = profiles.Profile();
    // Written as a negated comparison so that NaN is turned away too; value <= 0 would let it
    // through to the balance.
    if (!profile || !(value > 0.0f)) return;
    profile->SetGem(profile->Gem() - Big(value));
    OnPlayerGemChanged.Raise();
    profiles.SaveProfile();
}

bool Wallet::IsEnoughGem(float value) const {
    const auto* profile = profiles.Profile();
    // Exactly the price is enough; without a profile the answer is false even for a price of 0.
    return profile && profile->Gem() >= Big(value);
}

bool Wallet::IsEnoughMedal(const Big& value) const {
    const auto* profile = profiles.Profile();
    return profile && profile->Medal() >= value;
}

void Wallet::ReceiveEpicVoucher(const Big& value) {
    auto* profile = profiles.Profile();
    if (!profile || value.IsZero()) return;
    profile->SetEpicVoucher(profile->EpicVoucher() + value);
    OnPlayerEpicVoucherChanged.Raise();
    profiles.SaveProfile();
}

void Wallet::ReceiveLegendaryVoucher(const Big& value) {
    auto* profile = profiles.Profile();
    if (!profile || value.IsZero()) return;
    profile->SetLegendaryVoucher(profile->LegendaryVoucher() + value);
    OnPlayerLegendaryVoucherChanged.Raise();
    profiles.SaveProfile();
}

void Wallet::UseEpicVoucher(float value) {
    auto* profile = profiles.Profile();
    // Rejects NaN along with zero and negative amounts, as in UseGem.
    if (!profile || !(value > 0.0f)) return;
    profile->SetEpicVoucher(profile->EpicVoucher() - Big(value));
    OnPlayerEpicVoucherChanged.Raise();
    profiles.SaveProfile();
}

void Wallet::UseLegendaryVoucher(float value) {
    auto* profile = profiles.Profile();
    if (!profile || !(value > 0.0f)) return;
    profile->SetLegendaryVoucher(profile->LegendaryVoucher() - Big(value));
    OnPlayerLegendaryVoucherChanged.Raise();
    profiles.SaveProfile();
}

void Wallet::UseMedal(const Big& value) {
    auto* profile = profiles.Profile();
    if (!profile || value <= Big::Zero) return;
    profile->SetMedal(profile->Medal() - value);
    OnPlayerMedalChanged.Raise();
    profiles.SaveProfile();
}

bool Wallet::IsEnoughEpicVoucher(float value) const {
    const auto* profile = profiles.Profile();
    return profile && profile->EpicVoucher() >= Big(value);
}

bool Wallet::IsEnoughLegendaryVoucher(float value) const {
    const auto* profile = profiles.Profile();
    return profile && profile->LegendaryVoucher() >= Big(value);
}

void Wallet::UpgradeTower(const Big& cost, std::int32_t times) {
    auto* profile = profiles.Profile();
    if (!profile || cost <= Big::Zero) return;
    profile->SetGold(profile->Gold() - cost);
    OnPlayerGoldChanged.Raise();
    // Counts levels, not purchases: one payment for 10 levels adds 10.
    profiles.CountAchievement(AchievementType::UpgradeTowers, Big(static_cast<float>(times)));
    // Gold has its own part in saving, so a purchase paid in gold uses this call; EnhanceTower
    // touches only medals and uses SaveProfile.
    profiles.SaveProfileAndGold();
}

void Wallet::EnhanceTower(const Big& cost, std::int32_t times) {
    auto* profile = profiles.Profile();
    if (!profile || cost <= Big::Zero) return;
    profile->SetMedal(profile->Medal() - cost);
    OnPlayerMedalChanged.Raise();
    profiles.CountAchievement(AchievementType::EnhanceTowers, Big(static_cast<float>(times)));
    profiles.SaveProfile();
}

void Wallet::ResetData(std::int32_t waveIndex, std::int32_t resetGem, bool isDouble, bool isKeepWave) {
    auto* profile = profiles.Profile();
    if (!profile) return;
    // The medal bonus is handed in here, so the result is set directly below; sending it through
    // ReceiveMedal would apply the bonus again.
    const Big medals = ResetReward::Medals(waveIndex, modifiers.MedalBonus());
    // One write: the reward, the emptied purse and the refilled mana land together or not at all.
    const auto batch = context.store.BatchFlushes();
    profile->SetMedal(profile->Medal() + medals);
    // The reward joins the balance before the price is taken, so it can help pay: 5 held plus 10
    // gained minus a price of 12 leaves 3.
    Big gems = profile->Gem() + Big(static_cast<float>(resetGem));
    if (isDouble || isKeepWave) {
        // One price covers whichever options are chosen, worked out from both flags together.
        gems = gems - Big(static_cast<float>(ResetReward::GemPrice(waveIndex, isDouble, isKeepWave)));
        // Doubling adds the same medals a second time: 40 held and 30 earned become 70, then 100.
        // The gained gems are not doubled.
        if (isDouble) profile->SetMedal(profile->Medal() + medals);
    }
    profile->SetGem(gems);
    profile->SetGold(Big::Zero);
    // Counted up to the counter's top, never round to a negative count.
    if (profile->ResetTime() < std::numeric_limits<std::int32_t>::max()) profile->SetResetTime(profile->ResetTime() + 1);
    profile->SetMana(profile->MaxMana());
    // The profile is read back right after a reset, mana entry included, so the full bar is stored.
    profiles.SaveMana();
    profiles.SaveProfileAndGold();
}

}  // namespace Tavrel::K590::Player
