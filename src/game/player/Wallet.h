// The player's purse: gold, gems, medals and the two vouchers (never below zero), paid in by kills, claims and resets
// and paid out for tower levels and ranks. Kill gold waits for the next write of changes; every
// other payment is written with the profile at once.
#pragma once

#include "engine/core/Event.h"
#include "game/common/numerics/Big.h"
#include "game/data/common/IWallet.h"
#include "game/player/PlayerWideModifiers.h"
#include "game/player/ProfileStore.h"

#include <cstdint>

namespace Tavrel::K590::Player {

class Wallet final : public Data::IWallet {
public:
    using Big = Tavrel::Common::Numerics::Big;

    Wallet(ProfileStore& profiles, const PlayerWideModifiers& modifiers, GameContext& context)
        : profiles(profiles), modifiers(modifiers), context(context) {}
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    // Adds the gold (multiplied while Gamble runs) and counts the amount before the gamble as gold
    // earned; both wait for the next write of changes. A zero amount still goes through every step.
    void ReceiveGold(const Big& value) override;
    // Nothing for zero.
    void ReceiveGem(const Big& value) override;
    // Nothing for zero; the medal bonuses multiply the amount.
    void ReceiveMedal(const Big& value) override;
    // Nothing for zero or less; callers check IsEnoughGem first.
    void UseGem(float value);
    bool IsEnoughGem(float value) const;
    bool IsEnoughMedal(const Big& value) const;
    // Vouchers come from summons and offers; each change raises its event and writes the profile.
    // Nothing for zero; a use below zero is ignored, and the purse never goes below zero.
    void ReceiveEpicVoucher(const Big& value);
    void ReceiveLegendaryVoucher(const Big& value);
    void UseEpicVoucher(float value);
    void UseLegendaryVoucher(float value);
    void UseMedal(const Big& value);
    bool IsEnoughEpicVoucher(float value) const;
    bool IsEnoughLegendaryVoucher(float value) const;
    // Pays for `times` tower levels with gold, or for `times` ranks with medals, and writes the
    // profile; nothing for a cost of zero or less.
    void UpgradeTower(const Big& cost, std::int32_t times);
    void EnhanceTower(const Big& cost, std::int32_t times);
    // The end of a run reached `waveIndex` and gained `resetGem` gems: pays the medals and gems,
    // charges the options' gem price, empties the purse, refills the mana and writes it all in one
    // commit. Raises no change event: the main screen is shown anew after a reset.
    void ResetData(std::int32_t waveIndex, std::int32_t resetGem, bool isDouble, bool isKeepWave);

    Tavrel::Engine::Event<> OnPlayerGoldChanged;
    Tavrel::Engine::Event<> OnPlayerGemChanged;
    Tavrel::Engine::Event<> OnPlayerMedalChanged;
    Tavrel::Engine::Event<> OnPlayerEpicVoucherChanged;
    Tavrel::Engine::Event<> OnPlayerLegendaryVoucherChanged;

private:
    ProfileStore& profiles;
    const PlayerWideModifiers& modifiers;
    GameContext& context;
};

}  // namespace Tavrel::K590::Player
