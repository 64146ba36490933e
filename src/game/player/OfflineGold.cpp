// Taking the offline gold, saved with its gem price.
#include "game/player/OfflineGold.h"

namespace Tavrel::K590::Player {

void OfflineGold::Receive(const Big& value) {
    const auto batch = profiles.BatchWrites();
    wallet.ReceiveGold(value);
    // A night's gold is worth more than the second the changes wait for.
    profiles.SaveProfileAndGold();
}

void OfflineGold::Receive(const Big& value, float gem) {
    const auto batch = profiles.BatchWrites();
    wallet.UseGem(gem);
    wallet.ReceiveGold(value * 2.0f);
    profiles.SaveProfileAndGold();
}

}  // namespace Tavrel::K590::Player
