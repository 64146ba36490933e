// Reading SQLite's write-ahead log frame by frame: where its chain of checksums breaks, whether saves
// written after that point are still whole, and rewriting the checksums so that those saves replay.
#pragma once

#include <cstddef>
#include <string>

namespace Tavrel::Engine {

struct WalCheck {
    std::size_t frames = 0;        // whole frames in the file, of every generation
    std::size_t validFrames = 0;   // frames SQLite replays: the chain from the header up to its first break
    // The first frame (1-based) whose checksum fails while frames after it, of the same generation,
    // are whole: damage in the middle of the log. 0 when the log is sound or only its tail is torn,
    // which is how a killed game leaves it.
    std::size_t damagedFrame = 0;
    std::size_t framesAfterDamage = 0;  // whole frames of the same generation after the damaged one
};

// A missing or empty log is sound.
WalCheck CheckWriteAheadLog(const std::string& walPath);

// Rewrites the checksums from the damaged frame on, so that SQLite replays every frame of the log with
// whatever the damaged frame holds; the pages it wrote are then checked like any other. Only for a
// copy of a damaged log. True when the log was changed.
bool RechainWriteAheadLog(const std::string& walPath);

}  // namespace Tavrel::Engine
