// The dialog a damage crate opens: the crate's damage boost for its plain duration, or for three
// times as long for a gem or a watched video. Closing it draws the next damage crate's time.
#pragma once

#include "game/data/boosters/DamageBoostData.h"
#include "game/ui/main/BaseBoostDialog.h"

namespace Tavrel::K590::UI::Main {

class DamageBoostDialog final : public BaseBoostDialog {
public:
    static constexpr const char* DialogName = "Damage Boost Dialog";

    DamageBoostDialog(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                      const Tavrel::Engine::StringTable& strings, Data::Ads::IAdvertisementBroker* ads = nullptr)
        : BaseBoostDialog(DialogName, "boost.damageTitle", manager, player, dialogs, strings, ads) {}

    // Shows the dialog for `boost` (authored data that outlives it).
    void Initialize(const Data::Boosters::DamageBoostData& boost) { Open(boost, boost.Duration()); }

protected:
    void Use(const Data::Boosters::BaseBoostData& asset, bool isTripleDuration) override {
        manager.UseDamageBoost(static_cast<const Data::Boosters::DamageBoostData*>(&asset), isTripleDuration);
    }
    void ResetCounter() override { manager.AirDrops().ResetDamageBoostCounter(); }
};

}  // namespace Tavrel::K590::UI::Main
