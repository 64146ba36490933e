// The damage boost's indicator under the top bar.
#pragma once

#include "game/data/boosters/DamageBoostData.h"
#include "game/ui/main/status/RunningBoostIcon.h"

namespace Tavrel::K590::UI::Main::Status {

class DamageBoostIcon final : public RunningBoostIcon<Data::Boosters::DamageBoostData> {
public:
    using RunningBoostIcon::RunningBoostIcon;
};

}  // namespace Tavrel::K590::UI::Main::Status
