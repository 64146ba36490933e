// The progress report's rows read from the game, its CSV, and the gnuplot run that draws it: the
// program is started in the report's folder with fixed file names, so no folder name reaches a shell.
#include "app/ProgressReport.h"

#include "engine/core/ShownName.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavrel::K590::App {

using Common::Numerics::Big;

const std::vector<std::string>& ProgressColumns() {
    static const std::vector<std::string> columns{
        "minute",      "wave",  "highestWave", "kills",         "gold",   "gems",     "medals",
        "epicVouchers", "legendVouchers", "mana", "towersOwned", "towersPlaced", "maxLevel", "maxRank",
        "maxGrade",    "resets", "goldPerKill", "bestDps",       "bossHitPoints"};
    return columns;
}

double PlainNumber(const Big& value) {
    const double numeral = value.Numeral();
    if (!std::isfinite(numeral)) return numeral < 0.0 ? -DBL_MAX : DBL_MAX;
    // Each notation step is a factor of a thousand.
    const double exponent = 3.0 * value.NotationValue();
    if (numeral != 0.0 && exponent + std::log10(std::fabs(numeral)) >= DBL_MAX_10_EXP) return numeral < 0.0 ? -DBL_MAX : DBL_MAX;
    return numeral * std::pow(10.0, exponent);
}

void ProgressRecorder::Record(std::int64_t minute) {
    ProgressRow row;
    row.minute = minute;
    auto& manager = game.Manager();
    row.wave = manager.CurrentWaveIndex();
    highestWave = std::max(highestWave, row.wave);
    row.highestWave = highestWave;
    const auto& player = game.Player();
    // The counter is a big number in floats; a kill count is whole.
    if (const auto* kills = player[Data::Achievements::AchievementType::KillMonsters]) row.kills = std::round(PlainNumber(kills->Count()));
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
    for (const auto* tower : owned) {
        row.maxLevel = std::max(row.maxLevel, tower->Level());
        row.maxRank = std::max(row.maxRank, tower->Rank());
        row.maxGrade = std::max(row.maxGrade, tower->Grade());
    }
    Big bestDps = Big::Zero;
    for (const auto* pedestal : game.MapController().SessionPedestals()) {
        const auto* tower = pedestal->Tower() ? pedestal->Tower()->TowerData() : nullptr;
        if (tower == nullptr) continue;
        ++row.towersPlaced;
        if (tower->DPS() > bestDps) bestDps = tower->DPS();
    }
    row.bestDps = PlainNumber(bestDps);
    row.goldPerKill = PlainNumber(manager.KillGold());
    // The toughest boss the wave's table can send, whichever one the draw picks.
    const auto& waves = game.MapController().WaveTables();
    if (row.wave >= 1) {
        Big boss = Big::Zero;
        for (const auto& config : waves.GetWaveConfig(row.wave).BossConfigs()) {
            if (config.BaseEnemyData() == nullptr) continue;
            const Big hitPoints = waves.HitPoints(config.BaseEnemyData()->HitPoints(), row.wave);
            if (hitPoints > boss) boss = hitPoints;
        }
        row.bossHitPoints = PlainNumber(boss);
    }
    rows.push_back(row);
}

namespace {

void WriteNumber(std::ostream& out, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    out << text;
}

}  // namespace

void WriteProgressCsv(std::ostream& out, const std::vector<ProgressRow>& rows) {
    const auto& columns = ProgressColumns();
    for (std::size_t index = 0; index < columns.size(); ++index) out << (index ? "," : "") << columns[index];
    out << "\n";
    for (const auto& row : rows) {
        out << row.minute << ',' << row.wave << ',' << row.highestWave << ',';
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
        const std::size_t end = std::min(searchPath.find(':', begin), searchPath.size());
        const std::string folder = searchPath.substr(begin, end - begin);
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
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        std::freopen("/dev/null", "w", stdout);
        const char* const argv[] = {program.c_str(), script.c_str(), nullptr};
        execv(program.c_str(), const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool WriteProgressReport(const std::string& folder, const std::vector<ProgressRow>& rows, const std::string& gnuplot,
                         std::string& why, std::string& plotNote) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string csv = folder + "/progress.csv";
    {
        std::ofstream out(csv, std::ios::binary);
        WriteProgressCsv(out, rows);
        if (!out) {
            why = "cannot write " + Engine::ShownName(csv);
            return false;
        }
    }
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
    const int code = RunIn(folder, gnuplot, "progress.gp");
    plotNote = code == 0 ? "the plots are in " + Engine::ShownName(folder + "/progress.png")
                         : "gnuplot failed (exit " + std::to_string(code) + "): the plots were skipped";
    return true;
}

}  // namespace Tavrel::K590::App
