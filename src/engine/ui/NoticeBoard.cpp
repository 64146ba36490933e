// The notice board at work: posting without doubles, dropping the notices that ran out, and the fade.
#include "engine/ui/NoticeBoard.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::Engine {

// Keeps the list in posting order, so trimming to capacity takes from the front. Expiry by time
// happens only when Update runs; until then a notice past its lifetime stays listed, but its
// opacity is 0. A lifetime that is NaN or infinite gets the default too.
void NoticeBoard::Post(std::string text, float lifetime) {
    if (!(std::isfinite(lifetime) && lifetime > 0.0f)) lifetime = kDefaultLifetime;
    notices.erase(std::remove_if(notices.begin(), notices.end(), [&](const Notice& n) { return n.text == text; }),
                  notices.end());
    notices.push_back({nextId++, std::move(text), lifetime, clock.Time()});
    if (notices.size() > capacity) notices.erase(notices.begin(), notices.end() - static_cast<std::ptrdiff_t>(capacity));
}

void NoticeBoard::Update() {
    const double now = clock.Time();
    notices.erase(std::remove_if(notices.begin(), notices.end(),
                                 [&](const Notice& n) { return now - n.postedAt >= n.lifetime; }),
                  notices.end());
}

float NoticeBoard::Opacity(const Notice& notice) const {
    const float age = static_cast<float>(clock.Time() - notice.postedAt);
    const float left = notice.lifetime - age;
    if (left <= 0.0f) return 0.0f;
    // The lower ramp wins, so a short notice never turns fully opaque: with a 0.2 s lifetime, age
    // 0.1 gives min(0.67, 0.33).
    const float in = std::min(1.0f, age / kFadeIn);
    const float out = std::min(1.0f, left / kFadeOut);
    return std::clamp(std::min(in, out), 0.0f, 1.0f);
}

}  // namespace Tavrel::Engine
