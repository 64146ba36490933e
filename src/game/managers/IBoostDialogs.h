// The two boost dialogs as the game manager opens them when a crate is tapped: shown by name and
// set up with the boost the crate holds. The screens implement it; without one a crate opens nothing.
#pragma once

namespace Tavrel::K590::Data::Boosters {
class DamageBoostData;
class SpeedBoostData;
}  // namespace Tavrel::K590::Data::Boosters

namespace Tavrel::K590::Managers {

class IBoostDialogs {
public:
    virtual ~IBoostDialogs() = default;

    // `boost` is authored data and outlives the dialog.
    virtual void OpenSpeedBoostDialog(const Data::Boosters::SpeedBoostData& boost) = 0;
    virtual void OpenDamageBoostDialog(const Data::Boosters::DamageBoostData& boost) = 0;
};

}  // namespace Tavrel::K590::Managers
