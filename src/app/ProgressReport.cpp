// The progress report's rows read from the game, its CSV, and the gnuplot run that draws it: the
// program is started in the report's folder with fixed file names, so no folder name reaches a shell.
#include "app/ProgressReport.h"

#include "engine/core/ShownName.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavrel::K590::App {

using Common::Numerics::Big;

// The order of the names is the format of progress.csv. WriteProgressCsv and ReadProgressCsv go
// through the fields by position, so a column added or moved here has to be added or moved in
// both. ReadProgressCsv compares the whole header, so a report written with other columns is then
// refused.
const std::vector<std::string>& ProgressColumns() {
    static const std::vector<std::string> columns{
        "minute",      "wave",  "highestWave", "kills",         "gold",   "gems",     "medals",
        "epicVouchers", "legendVouchers", "mana", "towersOwned", "towersPlaced", "maxLevel", "maxRank",
        "maxGrade",    "resets", "goldPerKill", "bestDps",       "bossHitPoints"};
    return columns;
}

double PlainNumber(const Big& value) {
    const double numeral = value.Numeral();
    // An infinite numeral becomes the largest double of its sign. NaN is not below zero, so it
    // becomes the positive one.
    if (!std::isfinite(numeral)) return numeral < 0.0 ? -DBL_MAX : DBL_MAX;
    // Each notation step is a factor of a thousand.
    const double exponent = 3.0 * value.NotationValue();
    // The size is judged by its logarithm before the power is computed, as that could overflow to
    // infinity. DBL_MAX_10_EXP is 308, so values from 1e308 on are already written as the largest
    // double. Zero has no logarithm and skips the test.
    if (numeral != 0.0 && exponent + std::log10(std::fabs(numeral)) >= DBL_MAX_10_EXP) return numeral < 0.0 ? -DBL_MAX : DBL_MAX;
    return numeral * std::pow(10.0, exponent);
}

ProgressRow ReadProgressRow(Game& game) {
    ProgressRow row;
    auto& manager = game.Manager();
    row.wave = manager.CurrentWaveIndex();
    // One reading knows nothing of earlier waves; ProgressRecorder::Update overwrites this with
    // the highest wave of the run, and the minute too.
    row.highestWave = row.wave;
    const auto& player = game.Player();
    // The counter is a big number in floats; a kill count is whole.
    if (const auto* kills = player[Data::Achievements::AchievementType::KillMonsters]) row.kills = std::round(PlainNumber(kills->Count()));
    // Without a profile these fields keep their zeros, and the row still has a value for each
    // column.
    if (const auto* profile = player.PlayerData()) {
        row.gold = PlainNumber(profile->Gold());
        row.gems = PlainNumber(profile->Gem());
        row.medals = PlainNumber(profile->Medal());
        row.epicVouchers = PlainNumber(profile->EpicVoucher());
        row.legendVouchers = PlainNumber(profile->LegendaryVoucher());
        row.mana = profile->Mana();
        row.resets = profile->ResetTime();
    }
    const auto owned = player.Towers().OwnedTowers();
    row.towersOwned = static_cast<std::int32_t>(owned.size());
    // The three maxima are taken independently and may come from different towers: one at level
    // 10, rank 1 and one at level 3, rank 4 give 10 and 4.
    for (const auto* tower : owned) {
        row.maxLevel = std::max(row.maxLevel, tower->Level());
        row.maxRank = std::max(row.maxRank, tower->Rank());
        row.maxGrade = std::max(row.maxGrade, tower->Grade());
    }
    Big bestDps = Big::Zero;
    for (const auto* pedestal : game.MapController().SessionPedestals()) {
        // A pedestal without a tower, or whose tower has no data, counts neither as placed nor for
        // the best damage.
        const auto* tower = pedestal->Tower() ? pedestal->Tower()->TowerData() : nullptr;
        if (tower == nullptr) continue;
        ++row.towersPlaced;
        // The comparison stays in Big, so values past a double's range are still told apart; the
        // winner is converted once, after the loop.
        if (tower->DPS() > bestDps) bestDps = tower->DPS();
    }
    row.bestDps = PlainNumber(bestDps);
    row.goldPerKill = PlainNumber(manager.KillGold());
    // The toughest boss the wave's table can send, whichever one the draw picks.
    const auto& waves = game.MapController().WaveTables();
    // Below wave 1 no wave table is looked up and the boss's hit points stay 0. A wave without a
    // usable boss also gives 0, which the plot leaves out.
    if (row.wave >= 1) {
        Big boss = Big::Zero;
        for (const auto& config : waves.GetWaveConfig(row.wave).BossConfigs()) {
            if (config.BaseEnemyData() == nullptr) continue;
            // The base hit points are scaled to the wave before the comparison, since the row
            // tells what the boss has at this wave.
            const Big hitPoints = waves.HitPoints(config.BaseEnemyData()->HitPoints(), row.wave);
            if (hitPoints > boss) boss = hitPoints;
        }
        row.bossHitPoints = PlainNumber(boss);
    }
    return row;
}

// `earlier` is moved into `rows` before the body runs, so the body reads `rows`. With a last row
// of minute 120, this run starts at 120 and its first new row is minute 121, due after 60 played
// seconds. Without earlier rows both minutes stay 0, and the first Update takes minute 0 at once.
ProgressRecorder::ProgressRecorder(Game& game, std::vector<ProgressRow> earlier) : game(game), rows(std::move(earlier)) {
    if (rows.empty()) return;
    highestWave = rows.back().highestWave;
    startMinute = rows.back().minute;
    nextMinute = startMinute + 1;
}

void ProgressRecorder::Update(double played) {
    // `played` counts from the start of this run, while `nextMinute` counts from the start of the
    // report; the difference brings them together. A call takes at most one row, so after a jump
    // of several minutes the following calls catch up one by one, with the game as it is at those
    // calls.
    if (played < 60.0 * static_cast<double>(nextMinute - startMinute)) return;
    ProgressRow row = ReadProgressRow(game);
    // The old value goes into the row and the counter moves on, so the minutes have no gaps or
    // repeats. ReadProgressCsv refuses a report that breaks this.
    row.minute = nextMinute++;
    // The current wave can fall, as after a reset, so the maximum is kept in the recorder and
    // copied into the row.
    highestWave = std::max(highestWave, row.wave);
    row.highestWave = highestWave;
    rows.push_back(row);
}

namespace {

// The writer and the reader both use this line, so a report is accepted back when its header is
// exactly the one written now.
std::string HeaderLine() {
    std::string header;
    for (const auto& column : ProgressColumns()) header += (header.empty() ? "" : ",") + column;
    return header;
}

void WriteNumber(std::ostream& out, double value) {
    char text[32];
    // Nine significant digits are kept, so 1234567891 is written as 1.23456789e+09 and read back
    // slightly smaller. The largest double becomes 1.79769313e+308, which is rounded down and
    // therefore still finite when read. The longest such text is well within the 32 characters.
    std::snprintf(text, sizeof text, "%.9g", value);
    out << text;
}

}  // namespace

void WriteProgressCsv(std::ostream& out, const std::vector<ProgressRow>& rows) {
    out << HeaderLine() << "\n";
    for (const auto& row : rows) {
        out << row.minute << ',' << row.wave << ',' << row.highestWave << ',';
        // These fields follow the names from "kills" to "mana" in ProgressColumns; the reader
        // lists them in the same order.
        for (const double value : {row.kills, row.gold, row.gems, row.medals, row.epicVouchers, row.legendVouchers, row.mana}) {
            WriteNumber(out, value);
            out << ',';
        }
        out << row.towersOwned << ',' << row.towersPlaced << ',' << row.maxLevel << ',' << row.maxRank << ',' << row.maxGrade << ','
            << row.resets << ',';
        WriteNumber(out, row.goldPerKill);
        out << ',';
        WriteNumber(out, row.bestDps);
        out << ',';
        WriteNumber(out, row.bossHitPoints);
        out << "\n";
    }
}

namespace {

// One cell of a row read back: a finite number, whole and within an int32 for a whole column.
double ReadCell(const std::string& cell, bool whole, const std::string& where) {
    const char* const begin = cell.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older ERANGE
    // would condemn a good cell.
    errno = 0;
    // For an empty cell strtod would give 0 without reading anything, so the cell is kept from it
    // and refused below.
    const double value = cell.empty() ? 0.0 : std::strtod(begin, &end);
    // strtod would pass over leading spaces; a cell of ours has none.
    const bool number = !cell.empty() && !std::isspace(static_cast<unsigned char>(cell[0])) && end == begin + cell.size();
    if (!number || errno == ERANGE || !std::isfinite(value)) {
        throw std::runtime_error(where + ": \"" + Engine::ShownName(cell) + "\" is not a number");
    }
    // The range is checked while the value is still a double, because casting one that does not
    // fit an int32 is undefined. 2147483647 passes and 2147483648 is refused.
    if (whole && (value != std::floor(value) || value < INT32_MIN || value > INT32_MAX)) {
        throw std::runtime_error(where + ": \"" + Engine::ShownName(cell) + "\" is not a whole number");
    }
    return value;
}

}  // namespace

std::vector<ProgressRow> ReadProgressCsv(std::istream& in, const std::string& shownName) {
    std::string line;
    // An empty file is refused here too. One with the header alone is accepted and gives no rows,
    // so the recorder begins at minute 0.
    if (!std::getline(in, line) || line != HeaderLine()) {
        throw std::runtime_error(shownName + " line 1: not the header of a k590-sim progress report");
    }
    const auto& columns = ProgressColumns();
    std::vector<ProgressRow> rows;
    for (std::int64_t number = 2; std::getline(in, line); ++number) {
        const std::string where = shownName + " line " + std::to_string(number);
        std::vector<std::string> cells;
        std::size_t begin = 0;
        for (std::size_t comma; (comma = line.find(',', begin)) != std::string::npos; begin = comma + 1) {
            cells.push_back(line.substr(begin, comma - begin));
        }
        // What follows the last comma is a cell as well, even when empty, so a comma at the end of
        // a line adds a cell and the count below does not match.
        cells.push_back(line.substr(begin));
        // This has to come before the cells are read: the two lambdas below index `cells` without
        // checking the bounds.
        if (cells.size() != columns.size()) {
            throw std::runtime_error(where + ": " + std::to_string(cells.size()) + " cells where a row has " +
                                     std::to_string(columns.size()));
        }
        // Both lambdas move this one index on, a cell a call. The reads must therefore run in the
        // order of ProgressColumns; swapping two of them would put values into the wrong fields.
        std::size_t at = 0;
        const auto whole = [&] { return static_cast<std::int32_t>(ReadCell(cells[at++], true, where)); };
        const auto plain = [&] { return ReadCell(cells[at++], false, where); };
        ProgressRow row;
        row.minute = whole();
        row.wave = whole();
        row.highestWave = whole();
        for (double* value : {&row.kills, &row.gold, &row.gems, &row.medals, &row.epicVouchers, &row.legendVouchers, &row.mana}) {
            *value = plain();
        }
        for (std::int32_t* value : {&row.towersOwned, &row.towersPlaced, &row.maxLevel, &row.maxRank, &row.maxGrade, &row.resets}) {
            *value = whole();
        }
        row.goldPerKill = plain();
        row.bestDps = plain();
        row.bossHitPoints = plain();
        // The number of rows read so far is the minute that must come next, so the first row is
        // minute 0, and a missing, repeated or reordered row is caught at its line.
        const auto expected = static_cast<std::int64_t>(rows.size());
        if (row.minute != expected) {
            throw std::runtime_error(where + ": minute " + std::to_string(row.minute) + " where minute " + std::to_string(expected) +
                                     " follows");
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<ProgressRow> ReadProgressReport(const std::string& folder) {
    const std::string csv = folder + "/progress.csv";
    std::error_code error;
    // A folder without a report is the normal start of a new one and gives no rows, while a file
    // that is there but does not open is an error.
    if (!std::filesystem::exists(csv, error)) return {};
    std::ifstream in(csv, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + Engine::ShownName(csv));
    return ReadProgressCsv(in, Engine::ShownName(csv));
}

std::string ContinuationProblem(const ProgressRow& last, const ProgressRow& now) {
    struct Counter {
        const char* name;
        double last;
        double now;
    };
    const Counter counters[] = {{"kills", last.kills, now.kills},
                                {"resets", static_cast<double>(last.resets), static_cast<double>(now.resets)},
                                {"towersOwned", static_cast<double>(last.towersOwned), static_cast<double>(now.towersOwned)}};
    for (const auto& counter : counters) {
        // An equal counter is fine, as nothing need have happened since the last row. If the
        // report ends with 500 kills and the save has 480, the text names kills; the first counter
        // that fell is the one told.
        if (counter.now >= counter.last) continue;
        char text[160];
        std::snprintf(text, sizeof text, "its last row (minute %lld) has %s %.9g where this save has %.9g",
                      static_cast<long long>(last.minute), counter.name, counter.last, counter.now);
        return text;
    }
    return {};
}

// gnuplot skips a point whose value is 1/0. This leaves out the minutes without a reset in the
// first plot, and in the other two the zeros, which a logarithmic axis cannot show. The first
// column is divided by 60, so minute 90 is drawn at 1.5 hours. The log scale set for the
// currencies stays on for the last plot. The file names are relative, so the script has to run in
// the report's folder.
std::string ProgressPlotScript() {
    // Columns by name; a reset is a rise of the resets column, drawn as a grey bar at its hour.
    return R"gp(set datafile separator ","
set terminal pngcairo size 1200,1500 font "DejaVu Sans,10"
set output "progress.png"
set key autotitle columnhead
set key top left
set grid
set xlabel "game hours"
set multiplot layout 3,1 title "K590 progress"
set title "waves (grey bars: a reset)"
set ylabel "wave"
previous = 0
plot "progress.csv" using ($1/60.0):(now = column("resets"), rose = now > previous, previous = now, rose ? column("highestWave") : 1/0) with impulses lw 2 lc rgb "#999999" title "reset", \
     "" using ($1/60.0):"wave" with lines lw 2 title "wave", \
     "" using ($1/60.0):"highestWave" with lines lw 1 title "highest wave"
set title "currencies"
set ylabel "held (log scale)"
set logscale y
plot "progress.csv" using ($1/60.0):(column("gold") > 0 ? column("gold") : 1/0) with lines title "gold", \
     "" using ($1/60.0):(column("gems") > 0 ? column("gems") : 1/0) with lines title "gems", \
     "" using ($1/60.0):(column("medals") > 0 ? column("medals") : 1/0) with lines title "medals", \
     "" using ($1/60.0):(column("epicVouchers") > 0 ? column("epicVouchers") : 1/0) with lines title "epic vouchers", \
     "" using ($1/60.0):(column("legendVouchers") > 0 ? column("legendVouchers") : 1/0) with lines title "legend vouchers"
set title "the strongest tower's damage per second against the boss's hit points"
set ylabel "log scale"
plot "progress.csv" using ($1/60.0):(column("bestDps") > 0 ? column("bestDps") : 1/0) with lines lw 2 title "best DPS", \
     "" using ($1/60.0):(column("bossHitPoints") > 0 ? column("bossHitPoints") : 1/0) with lines lw 2 title "boss hit points"
unset multiplot
)gp";
}

std::string FindProgram(const std::string& name, const std::string& searchPath) {
    std::size_t begin = 0;
    while (begin <= searchPath.size()) {
        // After the last ':' find returns npos, which min turns into the length of the path.
        // `begin` then becomes one more than that length and the loop ends.
        const std::size_t end = std::min(searchPath.find(':', begin), searchPath.size());
        const std::string folder = searchPath.substr(begin, end - begin);
        // Empty entries, as in "/bin::/usr/bin", are passed over rather than read as the current
        // folder. An empty search path is one such entry and gives "".
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        begin = end + 1;
    }
    return {};
}

namespace {

// Runs `program script` in `folder`, its output thrown away; its exit code, or -1 when it could not start.
int RunIn(const std::string& folder, const std::string& program, const std::string& script) {
    // The folder is changed in the child alone, so relative paths used later by this process keep
    // their meaning.
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // _exit leaves without flushing the stdio buffers copied from the parent, whose pending
        // output would otherwise appear twice. The parent sees 127 both when the folder cannot be
        // entered and when the program cannot be run.
        if (chdir(folder.c_str()) != 0) _exit(127);
        // Standard error is not redirected, so gnuplot's own messages still reach the terminal.
        std::freopen("/dev/null", "w", stdout);
        const char* const argv[] = {program.c_str(), script.c_str(), nullptr};
        execv(program.c_str(), const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs; the wait is then taken up
        // again.
        if (errno != EINTR) return -1;
    }
    // A child ended by a signal has no exit code and is told as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool WriteProgressReport(const std::string& folder, const std::vector<ProgressRow>& rows, const std::string& gnuplot,
                         std::string& why, std::string& plotNote) {
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, opening the file in it
    // fails and is told below.
    std::filesystem::create_directories(folder, error);
    const std::string csv = folder + "/progress.csv";
    const std::string part = csv + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        WriteProgressCsv(out, rows);
        // Closing flushes the last buffered rows, so a full disk shows in the stream's state
        // before the rename puts this file in the old one's place.
        out.close();
        if (!out) {
            why = "cannot write " + Engine::ShownName(csv);
            return false;
        }
    }
    // The rows of an earlier run stay in the old file until the new one holds them all.
    std::filesystem::rename(part, csv, error);
    if (error) {
        why = "cannot write " + Engine::ShownName(csv) + ": " + error.message();
        return false;
    }
    // The CSV is the report itself and the picture an extra, so from here a missing or failing
    // gnuplot is told in `plotNote` and the result stays true.
    if (gnuplot.empty()) {
        plotNote = "gnuplot is not installed: the plots were skipped (" + Engine::ShownName(csv) + " is written)";
        return true;
    }
    {
        std::ofstream out(folder + "/progress.gp", std::ios::binary);
        out << ProgressPlotScript();
        if (!out) {
            why = "cannot write " + Engine::ShownName(folder + "/progress.gp");
            return false;
        }
    }
    // The script is named without its folder because RunIn enters the folder first.
    const int code = RunIn(folder, gnuplot, "progress.gp");
    plotNote = code == 0 ? "the plots are in " + Engine::ShownName(folder + "/progress.png")
                         : "gnuplot failed (exit " + std::to_string(code) + "): the plots were skipped";
    return true;
}

}  // namespace Tavrel::K590::App
