// The messages the player should read about their save, kept until a screen takes them: a log sink
// that passes every message on and keeps the Player-level ones, cut to a length a phone shows.
// Messages raised before any window exists wait here until one shows them.
#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace Tavrel::Engine {

class PlayerNotices {
public:
    // Characters a message keeps on screen; a longer one is cut at a space and ends in "...".
    static constexpr std::size_t kMaxLength = 160;
    // Messages kept at most; more are counted and summed up in one last message.
    static constexpr std::size_t kCapacity = 12;

    PlayerNotices() = default;
    PlayerNotices(const PlayerNotices&) = delete;
    PlayerNotices& operator=(const PlayerNotices&) = delete;

    // A sink that hands every message to `next` (when set) and keeps the Player-level ones here.
    // The notices must outlive the sink.
    Log::Sink Collecting(Log::Sink next);

    // Keeps `message` for the screen: shortened, with its first letter capitalised. An empty message
    // is not kept.
    void Add(const std::string& message);
    // The oldest message waiting, taken off the queue; none when nothing waits.
    std::optional<std::string> Take();
    // How many messages wait, the summing-up one included.
    std::size_t Waiting() const { return pending.size() + (dropped > 0 ? 1 : 0); }

    // `message` as the screen shows it: runs of white space made one space, cut to `length`
    // characters at the last space (inside a word when there is none) with "..." added, never
    // splitting a UTF-8 character, and its first letter capitalised.
    static std::string Shorten(const std::string& message, std::size_t length = kMaxLength);

private:
    std::deque<std::string> pending;
    // Messages that did not fit, said as one at the end.
    std::size_t dropped = 0;
};

}  // namespace Tavrel::Engine
