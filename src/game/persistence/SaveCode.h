// The whole save as one text code, to move a game to another device or keep a copy: the code's
// format, the moment it was made and every record of the store, as base64 between a header and a
// CRC-32 checksum, so that it survives a clipboard and a character changed or lost is noticed.
#pragma once

#include "engine/store/KeyValueStore.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tavrel::K590::Persistence {

// The code reads "K590-<format>." + base64 of the contents + "." + eight hex digits of the CRC-32 of
// everything before the last dot. Spaces and line breaks a paste adds are ignored.
inline constexpr int kSaveCodeFormat = 1;
inline constexpr const char* kSaveCodePrefix = "K590-";
// The longest code written or read, in characters: 1 MiB.
inline constexpr std::size_t kMaxSaveCodeSize = 1048576;

struct SaveCodeContents {
    // The moment the code was made, as a binary time stamp.
    std::int64_t made = 0;
    Tavrel::Engine::KeyValueStore::Records records;
};

// Says, for the player, what is wrong with a code.
class SaveCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SaveCodeError when the code would be longer than kMaxSaveCodeSize.
std::string WriteSaveCode(const SaveCodeContents& contents);
// Throws SaveCodeError naming the first fault: empty, too long, not a save code, cut short, of
// another format, damaged (the checksum does not match), or contents that are not records.
SaveCodeContents ReadSaveCode(std::string_view code);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace Tavrel::K590::Persistence
