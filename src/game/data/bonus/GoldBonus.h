// The gold bonus: gold that grows with the wave and with the resets done, offered once every few
// hours. It holds its authored settings, its stored record (read on first use) and the amount last
// shown, which is what a claim pays.
#pragma once

#include "game/common/GameContext.h"
#include "game/data/common/IWallet.h"
#include "game/common/numerics/Big.h"
#include "game/data/bonus/GoldBonusData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tavrel::K590::Data::Bonus {

class GoldBonus {
public:
    static constexpr const char* DefaultKey = "Tavrel.K590.Data.Bonus.GoldBonus";

    // Authored in "bonus/goldBonus.json".
    struct Settings {
        std::string key = DefaultKey;
        // Hours between claims; the same number in seconds is the delay before the icon shows.
        float minimumTimeBetweenClaim = 10.0f;
        Tavrel::Common::Numerics::Big amount = Tavrel::Common::Numerics::Big::One;
        // Weights of the resets done and of the wave, as fractions (1 is 100 %).
        float resetMultiplier = 1.0f;
        float waveMultiplier = 1.0f;
    };

    explicit GoldBonus(GameContext& context) : context(context) {}
    GoldBonus(GameContext& context, Settings settings) : context(context), settings(std::move(settings)) {}

    const Settings& GetSettings() const { return settings; }
    // New settings drop the record read so far, so the next use reads it under the new key.
    void SetSettings(Settings value);

    // The last claim more than `minimumTimeBetweenClaim` hours ago; a new calendar day first saves a
    // fresh day in the record.
    bool IsEligible();
    // `amount` on waves 1 and 2; beyond, `amount` × (wave × waveMultiplier + resetMultiplier × resets).
    // Remembered as the amount a claim pays.
    Tavrel::Common::Numerics::Big GoldAmount(std::int32_t wave, std::int32_t resetTime);
    // Pays the amount last shown (or, when none was shown, the amount `wave` and `resetTime` give
    // now) and saves.
    void Claim(IWallet& player, std::int32_t wave, std::int32_t resetTime);
    float MinimumTimeBetweenClaim() const { return settings.minimumTimeBetweenClaim; }
    // The weights as percentages, as a designer edits them.
    float ResetMultiplier() const { return settings.resetMultiplier * 100.0f; }
    void SetResetMultiplier(float percent) { settings.resetMultiplier = percent / 100.0f; }
    float WaveMultiplier() const { return settings.waveMultiplier * 100.0f; }
    void SetWaveMultiplier(float percent) { settings.waveMultiplier = percent / 100.0f; }

    void LoadData();
    void SaveData();
    // The record, once read.
    const GoldBonusData* Data() const { return data ? &*data : nullptr; }

private:
    GameContext& context;
    Settings settings;
    std::optional<GoldBonusData> data;
    std::optional<Tavrel::Common::Numerics::Big> goldAmount;
};

}  // namespace Tavrel::K590::Data::Bonus
