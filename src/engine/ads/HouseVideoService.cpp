// The house video at work: ready after initialisation, the countdown, the skip, and the one answer
// given when the video closes.
#include "engine/ads/HouseVideoService.h"

#include <algorithm>
#include <utility>

namespace Tavrel::Engine {

void HouseVideoService::Initialize(const std::string& id, bool test) {
    gameId = id;
    testMode = test;
    initialized = true;
}

void HouseVideoService::Show(std::function<void(ShowResult)> onResult) {
    if (!IsReady()) {
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    showing = true;
    startedAt = clock.Time();
    pending = std::move(onResult);
}

void HouseVideoService::Update() {
    if (initialized) ready = true;
    if (showing && Remaining() <= 0.0f) Close(ShowResult::Finished);
}

void HouseVideoService::Skip() {
    if (showing) Close(ShowResult::Skipped);
}

float HouseVideoService::Remaining() const {
    if (!showing) return 0.0f;
    return std::max(0.0f, length - static_cast<float>(clock.Time() - startedAt));
}

void HouseVideoService::Close(ShowResult result) {
    showing = false;
    // Taken out first: the answer may start the next video.
    auto answer = std::exchange(pending, nullptr);
    if (answer) answer(result);
}

}  // namespace Tavrel::Engine
