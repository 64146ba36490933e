// The two boost dialogs of the main screen, as the game manager opens them when a crate is tapped.
#pragma once

#include "game/managers/IBoostDialogs.h"
#include "game/ui/main/DamageBoostDialog.h"
#include "game/ui/main/SpeedBoostDialog.h"

namespace Tavrel::K590::UI::Main {

class BoostDialogs final : public Managers::IBoostDialogs {
public:
    BoostDialogs(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                 const Tavrel::Engine::StringTable& strings, Data::Ads::IAdvertisementBroker* ads = nullptr)
        : damage(manager, player, dialogs, strings, ads), speed(manager, player, dialogs, strings, ads) {}

    void OpenSpeedBoostDialog(const Data::Boosters::SpeedBoostData& boost) override { speed.Initialize(boost); }
    void OpenDamageBoostDialog(const Data::Boosters::DamageBoostData& boost) override { damage.Initialize(boost); }
    void SetAdvertisementBroker(Data::Ads::IAdvertisementBroker* ads) {
        damage.SetAdvertisementBroker(ads);
        speed.SetAdvertisementBroker(ads);
    }

    DamageBoostDialog damage;
    SpeedBoostDialog speed;
};

}  // namespace Tavrel::K590::UI::Main
