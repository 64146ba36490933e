// The names of how a rewarded video closed, for logs and messages.
#include "engine/ads/RewardedVideoService.h"

namespace Tavrel::Engine {

std::string ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return std::to_string(static_cast<int>(result));
}

}  // namespace Tavrel::Engine
