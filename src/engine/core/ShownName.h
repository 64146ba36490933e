// A name that came from outside the game (a file, a tower name in a script, a tap name, a word on
// the command line) as a message shows it: cut to a length that fits a line, so that a pasted
// essay or a runaway file name does not flood the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tavrel::Engine {

// The most characters (code points) of a name a message shows before it is cut.
constexpr std::size_t kShownNameLength = 80;

// `name` as it is when it has at most `length` characters, else its first `length` characters and
// "…". A character written in several UTF-8 bytes is kept whole.
inline std::string ShownName(std::string_view name, std::size_t length = kShownNameLength) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) continue;
        if (characters == length) return std::string(name.substr(0, at)) + "\xE2\x80\xA6";
        ++characters;
    }
    return std::string(name);
}

}  // namespace Tavrel::Engine
