// The three timed bonuses the main screen offers as icons: gems for a watched video, gold that grows
// with the wave and the resets, and medals as a consolation after the run was pushed back.
#pragma once

namespace Tavrel::K590::Data::Bonus {

enum class BonusKind { Gem, Gold, Medal };

}  // namespace Tavrel::K590::Data::Bonus
