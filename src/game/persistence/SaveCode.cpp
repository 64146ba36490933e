// Writing and reading the save code: base64, CRC-32, and the contents as JSON
// {"format", "made", "records": [{"key", "text" | "number"}]}.
#include "game/persistence/SaveCode.h"

#include "engine/json/Json.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace Tavrel::K590::Persistence {

using Tavrel::Engine::Json;

namespace {

// Turns a save's records into one line of text and back. Writing goes from JSON to base64, puts
// the header in front, and ends with a checksum taken over all of that text. Reading undoes this
// in the opposite order, testing size, header, format number and checksum before it decodes
// anything, so ReadContents sees only text whose checksum matched. Each failure leaves as a
// SaveCodeError with its own message. The alphabet below serves both directions: a character's
// position in it is its six-bit value.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits them as four six-bit digits. A short last group is
// filled with '=': for the single byte 0x41, left is 1 and chunk is 0x410000, so digits 0 and 1
// are both 16 ('Q') and the text is "QQ==".
std::string ToBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        // The cast to unsigned char matters: a negative char would sign-extend and set bits
        // outside its own byte.
        std::uint32_t chunk = static_cast<unsigned char>(bytes[at]) << 16;
        if (left > 1) chunk |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (left > 2) chunk |= static_cast<unsigned char>(bytes[at + 2]);
        for (std::size_t i = 0; i < 4; ++i) text += i <= left ? kAlphabet[(chunk >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

// Nothing when the text is not canonical base64.
bool FromBase64(std::string_view text, std::string& bytes) {
    // ToBase64 emits whole groups of four, so any other length means characters are missing. Empty
    // text passes and yields no bytes.
    if (text.size() % 4 != 0) return false;
    std::array<int, 256> value;
    // Characters outside the alphabet keep -1, and so does '=', which is how padding anywhere but
    // at the end gets refused.
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = i;
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        // Only the last group may be padded. "QQ==" has padding 2, so its last two digits count as
        // 0 and one byte comes out.
        const int padding = last ? (text[at + 3] == '=') + (text[at + 2] == '=') : 0;
        std::uint32_t chunk = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const int digit = i >= 4 - static_cast<std::size_t>(padding) ? 0 : value[static_cast<unsigned char>(text[at + i])];
            if (digit < 0) return false;
            chunk = chunk << 6 | static_cast<std::uint32_t>(digit);
        }
        if (padding == 2 && text[at + 2] != '=') return false;
        // Bytes are appended group by group, so after a later failure the output holds a partial
        // result that the caller must not use.
        for (int i = 0; i < 3 - padding; ++i) bytes += static_cast<char>((chunk >> (16 - 8 * i)) & 0xff);
    }
    return true;
}

// Always eight digits, zero-padded, because ReadHex accepts no other length; the ninth char is the
// terminator.
std::string Hex(std::uint32_t number) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(number));
    return text;
}

// Accepts just what Hex writes, so upper-case digits are refused. The number may be half built
// when this returns false.
bool ReadHex(std::string_view text, std::uint32_t& number) {
    if (text.size() != 8) return false;
    number = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        number = number << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Builds the records in a local value, so a fault halfway through hands the caller nothing. JSON
// errors are rethrown as SaveCodeError, leaving callers one type to catch.
SaveCodeContents ReadContents(const std::string& text) {
    SaveCodeContents contents;
    try {
        const Json document = Tavrel::Engine::ParseJson(text);
        const Tavrel::Engine::JsonReader reader(document);
        contents.made = reader["made"].AsInt64();
        for (const auto& record : reader["records"].Elements()) {
            const std::string key = record["key"].AsString();
            if (key.empty()) record.Fail("a record's key is empty");
            Tavrel::Engine::KeyValueStore::Value value;
            // A record with "text" is taken as text even if it also has "number"; with neither,
            // the number read decides what happens.
            if (record.Has("text")) {
                value = record["text"].AsString();
            } else {
                value = record["number"].AsFloat();
            }
            // emplace does not replace an existing key, so a repeated record is reported instead
            // of one value silently winning.
            if (!contents.records.emplace(key, std::move(value)).second) {
                throw SaveCodeError("the code holds the record \"" + key + "\" twice");
            }
        }
    } catch (const Tavrel::Engine::JsonError& error) {
        throw SaveCodeError(std::string("the code's contents cannot be read (") + error.what() + ")");
    }
    return contents;
}

}  // namespace

// The usual reflected CRC-32, one table lookup per byte; "123456789" gives cbf43926 and empty
// input gives 0. The table is built on the first call and reused. Changing the polynomial, the
// starting value or the final inversion would make existing codes fail their check.
std::uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[i] = c;
        }
        return made;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char c : bytes) crc = table[(crc ^ c) & 0xff] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string WriteSaveCode(const SaveCodeContents& contents) {
    Json records = Json::array();
    for (const auto& [key, value] : contents.records) {
        // The type held decides the member name, "text" or "number", and ReadContents uses that
        // name to restore the same type.
        if (const auto* text = std::get_if<std::string>(&value)) {
            records.push_back({{"key", key}, {"text", *text}});
        } else {
            records.push_back({{"key", key}, {"number", std::get<float>(value)}});
        }
    }
    const Json document = {{"format", kSaveCodeFormat}, {"made", contents.made}, {"records", std::move(records)}};
    const std::string body =
        kSaveCodePrefix + std::to_string(kSaveCodeFormat) + "." + ToBase64(Tavrel::Engine::DumpJson(document));
    // The sum covers the header too, so a changed format digit is noticed as well as changed
    // contents.
    std::string code = body + "." + Hex(Crc32(body));
    if (code.size() > kMaxSaveCodeSize) {
        throw SaveCodeError("the save is too large for a code (" + std::to_string(code.size()) + " characters, at most " +
                            std::to_string(kMaxSaveCodeSize) + ")");
    }
    return code;
}

SaveCodeContents ReadSaveCode(std::string_view pasted) {
    // Measured before whitespace is removed, so line breaks added by a paste count towards the
    // limit.
    if (pasted.size() > kMaxSaveCodeSize) {
        // A file is read only this far, so its length is not told.
        throw SaveCodeError("the code is too long (more than " + std::to_string(kMaxSaveCodeSize) +
                            " characters, the most a save code has)");
    }
    std::string code;
    // Whitespace must go before the checksum is computed, since the sum was taken over text
    // without any.
    for (const char c : pasted) {
        if (!std::isspace(static_cast<unsigned char>(c))) code += c;
    }
    if (code.empty()) throw SaveCodeError("the code is empty");
    const std::string prefix = kSaveCodePrefix;
    if (code.compare(0, prefix.size(), prefix) != 0) {
        throw SaveCodeError("this is not a K590 save code (a save code begins with \"" + prefix + "\")");
    }
    const auto formatEnd = code.find('.', prefix.size());
    if (formatEnd == std::string::npos) throw SaveCodeError("the code is cut short");
    const std::string format = code.substr(prefix.size(), formatEnd - prefix.size());
    // Nine digits at most keeps std::stoi in range: 999999999 still fits a 32-bit int.
    if (format.empty() || format.size() > 9 || format.find_first_not_of("0123456789") != std::string::npos) {
        throw SaveCodeError("this is not a K590 save code (its format number is \"" + format + "\")");
    }
    if (std::stoi(format) != kSaveCodeFormat) {
        throw SaveCodeError("the code is of save format " + format + ", and this game reads format " +
                            std::to_string(kSaveCodeFormat) + " only");
    }
    // Base64 has no dot, so the last dot is the one before the checksum. In "K590-1.QQ==" the only
    // dot after the prefix is at 6, so sumStart equals formatEnd and the code is reported as cut
    // short.
    const auto sumStart = code.rfind('.');
    std::uint32_t sum = 0;
    if (sumStart == formatEnd || !ReadHex(std::string_view(code).substr(sumStart + 1), sum)) {
        throw SaveCodeError("the code is cut short (its checksum at the end is missing)");
    }
    // Compared before decoding, so a mistyped character is reported as damage and not as a
    // puzzling JSON error.
    if (Crc32(std::string_view(code).substr(0, sumStart)) != sum) {
        throw SaveCodeError("the code is damaged: its checksum does not match (a character was changed, lost or added)");
    }
    std::string text;
    if (!FromBase64(std::string_view(code).substr(formatEnd + 1, sumStart - formatEnd - 1), text)) {
        throw SaveCodeError("the code is damaged: its contents are not base64");
    }
    return ReadContents(text);
}

}  // namespace Tavrel::K590::Persistence
