// The salvage: the table walked by rowid from both ends, past damaged pages by seeking further on,
// the key index walked the same way for the rows the table walk missed, then each row read alone.
#include "engine/store/StoreSalvage.h"

#include "engine/store/SqliteValueKinds.h"
#include "engine/store/WalCheck.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

namespace Tavrel::Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "SQLite format 3";

void RemoveScratch(const std::string& scratch) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(scratch + suffix, ignored);
}

// Puts back the header fields that hold the same bytes in every store of ours; the page size, if it is
// not one at all, is read off the file's length. Fields that vary are left as they are.
void RepairHeader(const std::string& file) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    unsigned char header[100];
    if (!stream.read(reinterpret_cast<char*>(header), sizeof header)) return;
    std::memcpy(header, kMagic, 16);
    const unsigned pageSize = (unsigned{header[16]} << 8) | header[17];
    const bool validSize = pageSize == 1 || (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0);
    if (!validSize) {
        // Ours are made with SQLite's default.
        header[16] = 0x10;
        header[17] = 0x00;
    }
    header[18] = 2;  // WAL
    header[19] = 2;
    header[21] = 64;
    header[22] = 32;
    header[23] = 32;
    stream.seekp(0);
    stream.write(reinterpret_cast<const char*>(header), sizeof header);
}

struct Row {
    std::optional<std::string> key;
};

class Reader {
public:
    explicit Reader(sqlite3* database) : database(database) {}

    // Walks rowid and key (the key lies in the leaf cell, before any overflow page) up from `after`.
    // Returns the last rowid seen; `broke` tells whether the walk hit damage.
    std::int64_t WalkUp(std::int64_t after, bool& broke) {
        return Walk("SELECT rowid, key FROM entries NOT INDEXED WHERE rowid > ?1 ORDER BY rowid", after, broke);
    }
    std::int64_t WalkDown(std::int64_t before, bool& broke) {
        return Walk("SELECT rowid, key FROM entries NOT INDEXED WHERE rowid < ?1 ORDER BY rowid DESC", before, broke);
    }

    // The key index, from either end, for rows whose table pages the walk could not reach.
    void WalkIndex(bool descending, bool& broke) {
        sqlite3_stmt* walk = nullptr;
        const char* sql = descending
                              ? "SELECT key, rowid FROM entries INDEXED BY sqlite_autoindex_entries_1 ORDER BY key DESC"
                              : "SELECT key, rowid FROM entries INDEXED BY sqlite_autoindex_entries_1 ORDER BY key";
        broke = true;
        if (sqlite3_prepare_v2(database, sql, -1, &walk, nullptr) != SQLITE_OK) return;
        int step;
        while ((step = sqlite3_step(walk)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(walk, 0));
            indexed.emplace(sqlite3_column_int64(walk, 1), key ? std::string(key) : std::string());
        }
        broke = step != SQLITE_DONE;
        sqlite3_finalize(walk);
    }

    std::map<std::int64_t, Row> rows;
    std::map<std::int64_t, std::string> indexed;

private:
    std::int64_t Walk(const char* sql, std::int64_t from, bool& broke) {
        sqlite3_stmt* walk = nullptr;
        broke = true;
        if (sqlite3_prepare_v2(database, sql, -1, &walk, nullptr) != SQLITE_OK) return from;
        sqlite3_bind_int64(walk, 1, from);
        std::int64_t last = from;
        int step;
        while ((step = sqlite3_step(walk)) == SQLITE_ROW) {
            last = sqlite3_column_int64(walk, 0);
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(walk, 1));
            auto& row = rows[last];
            if (key != nullptr) row.key = key;
        }
        broke = step != SQLITE_DONE;
        sqlite3_finalize(walk);
        return last;
    }

    sqlite3* database;
};

}  // namespace

std::string SalvageReport::Describe() const {
    if (!failure.empty()) return "no record could be read from it (" + failure + ")";
    std::string text = "saved " + std::to_string(kept) + (kept == 1 ? " record" : " records") + " from it";
    if (!LostAnything()) return text + "; nothing was lost";
    text += "; lost";
    if (!lostKeys.empty()) {
        text += ":";
        for (std::size_t i = 0; i < lostKeys.size(); ++i) text += (i == 0 ? " \"" : ", \"") + lostKeys[i] + "\"";
    }
    if (lostRows > 0) {
        text += (lostKeys.empty() ? " " : " and ") + std::to_string(lostRows) +
                (lostRows == 1 ? " record whose key could not be read" : " records whose keys could not be read");
    }
    if (unknownLoss) {
        text += (lostKeys.empty() && lostRows == 0 ? " " : ", and ") +
                std::string("an unknown number of records on pages that could not be read");
    }
    return text;
}

SalvageReport SalvageStore(const std::string& damagedPath, const std::string& scratchPath, KeyValueStore& into) {
    SalvageReport report;
    RemoveScratch(scratchPath);
    std::error_code error;
    fs::copy_file(damagedPath, scratchPath, error);
    if (error) {
        report.failure = "cannot copy it: " + error.message();
        return report;
    }
    if (fs::exists(damagedPath + "-wal", error)) {
        fs::copy_file(damagedPath + "-wal", scratchPath + "-wal", error);
        if (!error) RechainWriteAheadLog(scratchPath + "-wal");
    }
    RepairHeader(scratchPath);

    sqlite3* database = nullptr;
    if (sqlite3_open_v2(scratchPath.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        report.failure = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        RemoveScratch(scratchPath);
        return report;
    }
    // A file shorter than its header says is read as far as it goes.
    sqlite3_exec(database, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "PRAGMA cell_size_check=ON", nullptr, nullptr, nullptr);

    Reader reader(database);
    // Up from the first row; past damage, seek further on in growing steps until the walk runs again.
    bool broke = false;
    std::int64_t last = reader.WalkUp(0, broke);
    bool tableBroke = broke;
    bool indexBroke = false;
    reader.WalkIndex(false, indexBroke);
    if (indexBroke) reader.WalkIndex(true, indexBroke);
    std::int64_t highest = last;
    if (!reader.indexed.empty()) highest = std::max(highest, reader.indexed.rbegin()->first);
    if (broke) {
        std::int64_t downFrom = INT64_MAX;
        bool downBroke = false;
        const std::int64_t lowestFromTop = reader.WalkDown(downFrom, downBroke);
        if (!reader.rows.empty()) highest = std::max(highest, reader.rows.rbegin()->first);
        // Whatever the downward walk reached, the rows between the two breaks remain to be sought.
        const std::int64_t ceiling = downBroke ? highest + 1024 : lowestFromTop;
        std::int64_t step = 1;
        std::int64_t from = last;
        while (broke && from + step < ceiling) {
            const std::int64_t start = from + step;
            const std::int64_t reached = reader.WalkUp(start, broke);
            if (reached > start) {
                from = reached;
                step = 1;
            } else {
                step *= 2;
            }
        }
    }

    // Each row alone: its kind and value, which may lie on overflow pages of its own.
    std::map<std::int64_t, std::optional<std::string>> candidates;
    for (const auto& [rowid, row] : reader.rows) candidates[rowid] = row.key;
    for (const auto& [rowid, key] : reader.indexed) {
        auto& known = candidates[rowid];
        if (!known) known = key;
    }
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, kind, value FROM entries WHERE rowid = ?1", -1, &read, nullptr) !=
        SQLITE_OK) {
        report.failure = sqlite3_errmsg(database);
        sqlite3_close(database);
        RemoveScratch(scratchPath);
        return report;
    }
    std::map<std::string, bool, std::less<>> saved;
    std::size_t keylessLost = 0;
    for (const auto& [rowid, key] : candidates) {
        sqlite3_reset(read);
        sqlite3_bind_int64(read, 1, rowid);
        const int step = sqlite3_step(read);
        // An index entry for a row the table does not hold: stale, if the whole table could be walked.
        if (step == SQLITE_DONE && !tableBroke) continue;
        const auto* storedKey = step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(read, 0)) : nullptr;
        if (step == SQLITE_ROW && storedKey != nullptr) {
            const std::string name = storedKey;
            const float number = static_cast<float>(sqlite3_column_double(read, 2));
            if (sqlite3_column_int(read, 1) == SqliteValueKind::kFloat && std::isfinite(number)) {
                into.SetFloat(name, number);
            } else if (sqlite3_column_int(read, 1) == SqliteValueKind::kFloat) {
                // No float holds it: its own text goes on, for whoever reads the key to set aside.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, 2));
                into.SetString(name, text ? text : "");
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, 2));
                into.SetString(name, std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(read, 2))));
            }
            saved[name] = true;
        } else if (key && !key->empty()) {
            saved.emplace(*key, false);
        } else {
            ++keylessLost;
        }
    }
    sqlite3_finalize(read);
    sqlite3_close(database);
    RemoveScratch(scratchPath);

    for (const auto& [key, kept] : saved) {
        if (kept) {
            ++report.kept;
        } else {
            report.lostKeys.push_back(key);
        }
    }
    report.lostRows = keylessLost;
    // A broken walk with both the table and the index unreadable there leaves rows nobody listed.
    report.unknownLoss = tableBroke && indexBroke;
    try {
        into.Flush();
    } catch (const StoreError& failed) {
        report.failure = std::string("cannot write what was read: ") + failed.what();
    }
    return report;
}

}  // namespace Tavrel::Engine
