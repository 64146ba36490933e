// The player's notices at work: keeping the Player-level messages of a log, shortening them, and
// the queue the screen takes them from.
#include "engine/ui/PlayerNotices.h"

#include <cctype>

namespace Tavrel::Engine {

// Feeds messages from a log to the screen through a bounded queue. The returned sink passes each
// message to the next sink first, whatever its level, then queues the player ones in shortened
// form. It holds a pointer to this object, which must outlive it. Taking empties the queue oldest
// first, then reports once how many messages found it full.
Log::Sink PlayerNotices::Collecting(Log::Sink next) {
    return [this, next = std::move(next)](LogLevel level, const std::string& message) {
        if (next) next(level, message);
        if (level == LogLevel::Player) Add(message);
    };
}

void PlayerNotices::Add(const std::string& message) {
    std::string shown = Shorten(message);
    if (shown.empty()) return;
    // A full queue keeps what it has and only counts the newcomer.
    if (pending.size() >= kCapacity) {
        ++dropped;
        return;
    }
    pending.push_back(std::move(shown));
}

std::optional<std::string> PlayerNotices::Take() {
    if (!pending.empty()) {
        std::string next = std::move(pending.front());
        pending.pop_front();
        return next;
    }
    if (dropped == 0) return std::nullopt;
    const std::string summary = std::to_string(dropped) + (dropped == 1 ? " more message" : " more messages") +
                                " about the save went to the log";
    dropped = 0;
    return summary;
}

std::string PlayerNotices::Shorten(const std::string& message, std::size_t length) {
    std::string text;
    for (const char c : message) {
        // isspace needs a non-negative value, and bytes of UTF-8 text can be negative as plain
        // char.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!text.empty() && text.back() != ' ') text += ' ';
        } else {
            text += c;
        }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    if (text.size() <= length) return text;

    const std::string ellipsis = "...";
    const std::size_t room = length > ellipsis.size() ? length - ellipsis.size() : 0;
    std::size_t cut = room;
    // Never inside a UTF-8 character: back up over its continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    const std::size_t space = text.rfind(' ', cut);
    // Cutting at a space in the first half would lose too much text. With length 10, "Save file is
    // broken" has room 7; its space at 4 is past 3, giving "Save...".
    if (space != std::string::npos && space > room / 2) cut = space;
    std::string shown = text.substr(0, cut);
    while (!shown.empty() && (shown.back() == ' ' || shown.back() == ';' || shown.back() == ',')) shown.pop_back();
    return shown + ellipsis;
}

}  // namespace Tavrel::Engine
