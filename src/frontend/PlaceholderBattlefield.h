// The battlefield drawn until the map's authored layout is loaded: a winding road, an air route and
// twelve free pedestals beside the road, in a 10 x 16 world.
#pragma once

#include "frontend/BattlefieldSnapshot.h"

namespace Tavrel::K590::Frontend {

BattlefieldSnapshot PlaceholderBattlefield(const BattlefieldSnapshot::Area& screen);

}  // namespace Tavrel::K590::Frontend
