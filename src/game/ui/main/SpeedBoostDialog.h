// The dialog a speed crate opens: the crate's speed boost for its plain duration, or for three
// times as long for a gem or a watched video. Closing it draws the next speed crate's time.
#pragma once

#include "game/data/boosters/SpeedBoostData.h"
#include "game/ui/main/BaseBoostDialog.h"

namespace Tavrel::K590::UI::Main {

class SpeedBoostDialog final : public BaseBoostDialog {
public:
    static constexpr const char* DialogName = "Speed Boost Dialog";

    SpeedBoostDialog(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                     const Tavrel::Engine::StringTable& strings, Data::Ads::IAdvertisementBroker* ads = nullptr)
        : BaseBoostDialog(DialogName, "boost.speedTitle", manager, player, dialogs, strings, ads) {}

    // Shows the dialog for `boost` (authored data that outlives it).
    void Initialize(const Data::Boosters::SpeedBoostData& boost) { Open(boost, boost.Duration()); }

protected:
    void Use(const Data::Boosters::BaseBoostData& asset, bool isTripleDuration) override {
        manager.UseSpeedBoost(static_cast<const Data::Boosters::SpeedBoostData*>(&asset), isTripleDuration);
    }
    void ResetCounter() override { manager.AirDrops().ResetSpeedBoostCounter(); }
};

}  // namespace Tavrel::K590::UI::Main
