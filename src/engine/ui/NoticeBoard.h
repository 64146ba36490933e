// Timed notices: short texts ("Not enough gems") that show for a while and then go by themselves.
// Lifetimes count on the clock the board is given; the newest notice is last.
#pragma once

#include "engine/time/Clock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::Engine {

class NoticeBoard {
public:
    static constexpr float kDefaultLifetime = 2.0f;
    // Seconds a notice takes to fade in and out, for the front end's drawing.
    static constexpr float kFadeIn = 0.15f;
    static constexpr float kFadeOut = 0.3f;

    struct Notice {
        std::uint64_t id;
        std::string text;
        float lifetime;
        double postedAt;
    };

    // At most `capacity` notices show at once (at least one); posting more drops the oldest.
    explicit NoticeBoard(const Clock& clock, std::size_t capacity = 3)
        : clock(clock), capacity(capacity == 0 ? 1 : capacity) {}

    // Posts `text` for `lifetime` seconds (anything not above 0 takes the default). A text that is
    // already showing is not doubled: it moves to the newest place and its lifetime starts again.
    void Post(std::string text, float lifetime = kDefaultLifetime);
    // Drops the notices whose lifetime has run out.
    void Update();
    void Clear() { notices.clear(); }

    const std::vector<Notice>& Notices() const { return notices; }
    // 0 to 1: how opaque the notice is drawn now (fading in, shown, fading out).
    float Opacity(const Notice& notice) const;

private:
    const Clock& clock;
    std::size_t capacity;
    std::vector<Notice> notices;
    std::uint64_t nextId = 1;
};

}  // namespace Tavrel::Engine
