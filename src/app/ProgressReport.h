// The long game's progress for `k590-sim --report`: one row of plain numbers a game minute, read from
// the running game, written as CSV (and read back when a later run on the same save goes on with
// it), and drawn by gnuplot into a picture when gnuplot is there.
#pragma once

#include "game/Game.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Tavrel::K590::App {

// One game minute of a run. The currencies are doubles: a spreadsheet reads them, and a value past
// a double's range is written as its largest one.
struct ProgressRow {
    std::int64_t minute = 0;
    std::int32_t wave = 0;
    std::int32_t highestWave = 0;
    double kills = 0.0;
    double gold = 0.0;
    double gems = 0.0;
    double medals = 0.0;
    double epicVouchers = 0.0;
    double legendVouchers = 0.0;
    double mana = 0.0;
    std::int32_t towersOwned = 0;
    std::int32_t towersPlaced = 0;
    std::int32_t maxLevel = 0;
    std::int32_t maxRank = 0;
    std::int32_t maxGrade = 0;
    std::int32_t resets = 0;
    double goldPerKill = 0.0;
    double bestDps = 0.0;
    double bossHitPoints = 0.0;
};

// The columns of progress.csv, in their order.
const std::vector<std::string>& ProgressColumns();

// A big number as a double (the largest finite one past the range).
double PlainNumber(const Common::Numerics::Big& value);

// The game as it is now, as a row of minute 0 whose highest wave is the current one.
ProgressRow ReadProgressRow(Game& game);

// Takes a row from the game each game minute; keeps the highest wave seen.
class ProgressRecorder {
public:
    // `earlier` holds the rows of the report this run goes on with (none for a new report): its
    // minutes and highest wave go on from its last row, which was taken as the run before ended.
    ProgressRecorder(Game& game, std::vector<ProgressRow> earlier);
    // Takes the next minute's row once `played` (the game seconds of this run) reaches it.
    void Update(double played);
    const std::vector<ProgressRow>& Rows() const { return rows; }

private:
    Game& game;
    std::vector<ProgressRow> rows;
    std::int32_t highestWave = 0;
    // The minute this run's start stands for, and the next one to take.
    std::int64_t startMinute = 0;
    std::int64_t nextMinute = 0;
};

// The header line and one line a row, comma separated, numbers in C notation ("1.25e+21").
void WriteProgressCsv(std::ostream& out, const std::vector<ProgressRow>& rows);

// The rows of a progress.csv written before: our header, then each line a full row of numbers (the
// whole columns whole) whose minutes count 0, 1, 2, ... A broken file is a std::runtime_error naming
// `shownName` and the line.
std::vector<ProgressRow> ReadProgressCsv(std::istream& in, const std::string& shownName);

// The rows of `folder`/progress.csv, none when there is no such file; broken, as ReadProgressCsv.
std::vector<ProgressRow> ReadProgressReport(const std::string& folder);

// Why a save whose game reads as `now` is not the one whose report ends with `last`: the profile's
// counters (kills, resets, towers owned) never go back. Empty when it may be.
std::string ContinuationProblem(const ProgressRow& last, const ProgressRow& now);

// The gnuplot script that draws progress.csv into progress.png, both in the folder it runs in.
std::string ProgressPlotScript();

// The program `name` on the ':'-separated `searchPath`, or "" when none is there.
std::string FindProgram(const std::string& name, const std::string& searchPath);

// Writes progress.csv into `folder` (made when missing; the old file is replaced only once the new
// one is whole) and, with `gnuplot` not empty, runs it there to draw progress.png. False with the
// reason when the CSV could not be written; `plotNote` tells what became of the picture.
bool WriteProgressReport(const std::string& folder, const std::vector<ProgressRow>& rows, const std::string& gnuplot,
                         std::string& why, std::string& plotNote);

}  // namespace Tavrel::K590::App
