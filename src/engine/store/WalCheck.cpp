// The write-ahead log's layout: a 32-byte header (magic, version, page size, checkpoint, two salts,
// checksum) and frames of a 24-byte header (page, size after commit, the salts, a running checksum)
// and one page each.
#include "engine/store/WalCheck.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace Tavrel::Engine {

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

void PutBigEndian(unsigned char* bytes, std::uint32_t value) {
    bytes[0] = static_cast<unsigned char>(value >> 24);
    bytes[1] = static_cast<unsigned char>(value >> 16);
    bytes[2] = static_cast<unsigned char>(value >> 8);
    bytes[3] = static_cast<unsigned char>(value);
}

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool operator==(const Checksum& other) const { return first == other.first && second == other.second; }
};

// SQLite's running checksum over 8-byte steps, its words read in the byte order the magic names.
Checksum Sum(const unsigned char* bytes, std::size_t size, bool bigEndianWords, Checksum sum) {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        std::uint32_t x0 = BigEndian(bytes + at);
        std::uint32_t x1 = BigEndian(bytes + at + 4);
        if (!bigEndianWords) {
            x0 = __builtin_bswap32(x0);
            x1 = __builtin_bswap32(x1);
        }
        sum.first += x0 + sum.second;
        sum.second += x1 + sum.first;
    }
    return sum;
}

struct WriteAheadLog {
    std::vector<unsigned char> bytes;
    bool bigEndianWords = false;
    std::size_t pageSize = 0;
    std::size_t frames = 0;

    unsigned char* Frame(std::size_t index) { return bytes.data() + kHeaderSize + index * (kFrameHeaderSize + pageSize); }
    bool SameGeneration(std::size_t index) {
        return BigEndian(Frame(index) + 8) == BigEndian(bytes.data() + 16) &&
               BigEndian(Frame(index) + 12) == BigEndian(bytes.data() + 20);
    }
    Checksum Stored(const unsigned char* at) { return {BigEndian(at), BigEndian(at + 4)}; }
    Checksum FrameSum(std::size_t index, Checksum seed) {
        unsigned char* frame = Frame(index);
        return Sum(frame + kFrameHeaderSize, pageSize, bigEndianWords, Sum(frame, 8, bigEndianWords, seed));
    }
};

// False when there is no log, or its header is not one SQLite would replay (then it replays nothing,
// and nothing in it can be told apart from an old log).
bool Read(const std::string& walPath, WriteAheadLog& log) {
    std::ifstream file(walPath, std::ios::binary);
    if (!file) return false;
    log.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (log.bytes.size() < kHeaderSize) return false;
    const std::uint32_t magic = BigEndian(log.bytes.data());
    if (magic != 0x377f0682u && magic != 0x377f0683u) return false;
    log.bigEndianWords = (magic & 1u) != 0;
    log.pageSize = BigEndian(log.bytes.data() + 8);
    if (log.pageSize < 512 || log.pageSize > 65536 || (log.pageSize & (log.pageSize - 1)) != 0) return false;
    if (!(Sum(log.bytes.data(), 24, log.bigEndianWords, {}) == log.Stored(log.bytes.data() + 24))) return false;
    log.frames = (log.bytes.size() - kHeaderSize) / (kFrameHeaderSize + log.pageSize);
    return true;
}

// The check, and the running checksum just before the first break.
WalCheck Check(WriteAheadLog& log, Checksum& beforeBreak) {
    WalCheck result;
    result.frames = log.frames;
    Checksum sum = log.Stored(log.bytes.data() + 24);
    std::size_t index = 0;
    for (; index < log.frames; ++index) {
        const Checksum next = log.FrameSum(index, sum);
        if (!log.SameGeneration(index) || !(next == log.Stored(log.Frame(index) + 16))) break;
        sum = next;
    }
    result.validFrames = index;
    beforeBreak = sum;
    if (index == log.frames) return result;
    // The frames after the break that still chain from the checksum each predecessor holds, in this
    // generation: a killed writer leaves none, so these mean damage.
    std::size_t whole = 0;
    for (std::size_t later = index + 1; later < log.frames; ++later) {
        if (!log.SameGeneration(later)) break;
        if (!(log.FrameSum(later, log.Stored(log.Frame(later - 1) + 16)) == log.Stored(log.Frame(later) + 16))) break;
        ++whole;
    }
    if (whole > 0) {
        result.damagedFrame = index + 1;
        result.framesAfterDamage = whole;
    }
    return result;
}

}  // namespace

WalCheck CheckWriteAheadLog(const std::string& walPath) {
    WriteAheadLog log;
    if (!Read(walPath, log)) return {};
    Checksum ignored;
    return Check(log, ignored);
}

bool RechainWriteAheadLog(const std::string& walPath) {
    WriteAheadLog log;
    if (!Read(walPath, log)) return false;
    Checksum sum;
    const WalCheck check = Check(log, sum);
    if (check.damagedFrame == 0) return false;
    const std::size_t first = check.damagedFrame - 1;
    // The damaged frame's header may hold the damage; its salts at least must name this generation.
    PutBigEndian(log.Frame(first) + 8, BigEndian(log.bytes.data() + 16));
    PutBigEndian(log.Frame(first) + 12, BigEndian(log.bytes.data() + 20));
    for (std::size_t index = first; index <= first + check.framesAfterDamage; ++index) {
        sum = log.FrameSum(index, sum);
        PutBigEndian(log.Frame(index) + 16, sum.first);
        PutBigEndian(log.Frame(index) + 20, sum.second);
    }
    std::ofstream file(walPath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(log.bytes.data()), static_cast<std::streamsize>(log.bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace Tavrel::Engine
