// The gem bonus: a few gems for a watched video, limited per calendar day and per stay in the game
// (between two returns to the foreground), and never sooner than a few seconds after the last claim.
// It holds its authored settings, its stored record (read on first use) and the stay's count.
#pragma once

#include "game/common/GameContext.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/data/common/IWallet.h"
#include "game/data/bonus/GemBonusData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tavrel::K590::Data::Bonus {

class GemBonus {
public:
    static constexpr const char* DefaultKey = "Tavrel.K590.Data.Bonus.GemBonus";

    // Authored in "bonus/gemBonus.json".
    struct Settings {
        std::string key = DefaultKey;
        std::int32_t maximumPerDay = 20;
        std::int32_t maximumPerSession = 3;
        std::int32_t amount = 2;
        // Seconds.
        float minimumTimeBetweenClaim = 10.0f;
    };

    explicit GemBonus(GameContext& context) : context(context) {}
    GemBonus(GameContext& context, Settings settings) : context(context), settings(std::move(settings)) {}

    const Settings& GetSettings() const { return settings; }
    // New settings drop the record read so far, so the next use reads it under the new key.
    void SetSettings(Settings value);

    // A video must be ready, the day's and the stay's gems below their limits, and the last claim
    // more than `minimumTimeBetweenClaim` seconds ago. A new calendar day first clears the record.
    bool IsEligible(const Data::Ads::IAdvertisementBroker* broker);
    // Pays `amount` gems to the player, counts them for the stay and the day, and saves.
    void Claim(IWallet& player);
    float MinimumTimeBetweenClaim() const { return settings.minimumTimeBetweenClaim; }
    std::int32_t Amount() const { return settings.amount; }
    // Back in the foreground: a new stay begins.
    void Online() { totalReceivedInSession = 0; }
    std::int32_t TotalReceivedInSession() const { return totalReceivedInSession; }

    void LoadData();
    void SaveData();
    // The record, once read.
    const GemBonusData* Data() const { return data ? &*data : nullptr; }

private:
    void ResetIfNewDay();

    GameContext& context;
    Settings settings;
    std::optional<GemBonusData> data;
    std::int32_t totalReceivedInSession = 0;
};

}  // namespace Tavrel::K590::Data::Bonus
