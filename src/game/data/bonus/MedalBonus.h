// The medal bonus: a few medals, offered once the run has been pushed back a number of waves since
// the game last came to the foreground, limited per calendar day and spaced by some minutes; it can
// be doubled. It holds its authored settings, its stored record (read on first use) and the stay's
// count of lost waves.
#pragma once

#include "game/common/GameContext.h"
#include "game/data/common/IWallet.h"
#include "game/data/bonus/MedalBonusData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tavrel::K590::Data::Bonus {

class MedalBonus {
public:
    static constexpr const char* DefaultKey = "Tavrel.K590.Data.Bonus.MedalBonus";

    // Authored in "bonus/medalBonus.json".
    struct Settings {
        std::string key = DefaultKey;
        std::int32_t maximumPerDay = 20;
        std::int32_t decreaseInWaveIndex = 3;
        std::int32_t amount = 2;
        // Minutes between claims; the same number in seconds is the delay before the icon shows.
        float minimumTimeBetweenClaim = 10.0f;
    };

    explicit MedalBonus(GameContext& context) : context(context) {}
    MedalBonus(GameContext& context, Settings settings) : context(context), settings(std::move(settings)) {}

    const Settings& GetSettings() const { return settings; }
    // New settings drop the record read so far, so the next use reads it under the new key.
    void SetSettings(Settings value);

    // The day's medals below the limit, the run pushed back at least `decreaseInWaveIndex` times in
    // this stay, and the last claim more than `minimumTimeBetweenClaim` minutes ago. A new calendar
    // day first clears the record.
    bool IsEligible();
    // Pays `amount` medals (the player's medal bonus applies), counts them for the day, saves.
    void Claim(IWallet& player);
    // Pays twice `amount`, but counts `amount` for the day.
    void ClaimDouble(IWallet& player);
    float MinimumTimeBetweenClaim() const { return settings.minimumTimeBetweenClaim; }
    std::int32_t Amount() const { return settings.amount; }
    std::int32_t DecreaseInWaveIndex() const { return settings.decreaseInWaveIndex; }
    // Back in the foreground: the lost waves are forgiven.
    void IncreaseWave() { totalDecreasedInSession = 0; }
    // The run was pushed back one wave.
    void DecreaseWave() { ++totalDecreasedInSession; }
    std::int32_t TotalDecreasedInSession() const { return totalDecreasedInSession; }

    void LoadData();
    void SaveData();
    // The record, once read.
    const MedalBonusData* Data() const { return data ? &*data : nullptr; }

private:
    void Pay(IWallet& player, std::int32_t medals);

    GameContext& context;
    Settings settings;
    std::optional<MedalBonusData> data;
    std::int32_t totalDecreasedInSession = 0;
};

}  // namespace Tavrel::K590::Data::Bonus
