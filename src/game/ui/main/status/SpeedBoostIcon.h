// The speed boost's indicator under the top bar.
#pragma once

#include "game/data/boosters/SpeedBoostData.h"
#include "game/ui/main/status/RunningBoostIcon.h"

namespace Tavrel::K590::UI::Main::Status {

class SpeedBoostIcon final : public RunningBoostIcon<Data::Boosters::SpeedBoostData> {
public:
    using RunningBoostIcon::RunningBoostIcon;
};

}  // namespace Tavrel::K590::UI::Main::Status
