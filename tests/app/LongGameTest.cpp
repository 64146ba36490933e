// The long game through k590-sim's --report: the picture drawn or skipped, the built-in player's ways
// of playing, a report going on across processes on one save, the economy's rules over a few game
// hours of each way and seed (no currency below zero or past a number, the counters only growing, the
// same seed giving the same end, a run split across two processes ending alike), and the resetter's
// first runs each going further.
#include "app/ProgressReport.h"
#include "engine/json/Json.h"
#include "support/FileText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/wait.h>

namespace {

struct LongSimRun {
    int exitCode;
    std::string output;
};

// `prefix` goes before the program, as "env PATH=/nowhere".
LongSimRun RunLongSim(const std::string& arguments, const std::string& prefix = "") {
    const std::string command = prefix + " " + std::string(K590_SIM_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

// A folder name the shell would split, quote and expand, in single quotes for the command line.
constexpr const char* kAwkwardName = "report dir \"$HOME\" `x` ;";

using Table = std::vector<std::map<std::string, double>>;

Table ReadCsv(const std::string& file) {
    std::ifstream input(file);
    std::string line;
    std::getline(input, line);
    std::vector<std::string> columns;
    std::stringstream header(line);
    for (std::string cell; std::getline(header, cell, ',');) columns.push_back(cell);
    Table table;
    while (std::getline(input, line)) {
        std::stringstream cells(line);
        std::map<std::string, double> row;
        std::size_t index = 0;
        for (std::string cell; std::getline(cells, cell, ',') && index < columns.size(); ++index) row[columns[index]] = std::stod(cell);
        table.push_back(std::move(row));
    }
    return table;
}

class LongGame : public testing::Test {
protected:
    std::string Folder() {
        char name[] = "/tmp/k590-long-XXXXXX";
        folders.push_back(mkdtemp(name));
        return folders.back();
    }
    void TearDown() override {
        for (const auto& folder : folders) std::filesystem::remove_all(folder);
    }
    // The run's summary; the plots are skipped (gnuplot is looked for on an empty path).
    Tavrel::Engine::Json Play(const std::string& arguments) {
        const LongSimRun run = RunLongSim(arguments + " --json", "env PATH=");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto at = run.output.find("{\"wave\"");
        if (at == std::string::npos) {
            ADD_FAILURE() << run.output;
            return Tavrel::Engine::Json::object();
        }
        return Tavrel::Engine::ParseJson(run.output.substr(at));
    }
    std::vector<std::string> folders;
};

TEST_F(LongGame, TheReportWithoutGnuplotWritesTheTableAndSaysThePlotsWereSkipped) {
    const std::string report = Folder() + "/" + kAwkwardName;
    const LongSimRun run = RunLongSim("--data-dir " + Folder() + " --auto --seconds 300 --report '" + report + "'", "env PATH=/nowhere");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("gnuplot is not installed: the plots were skipped"), std::string::npos) << run.output;
    const auto table = ReadCsv(report + "/progress.csv");
    // A row for each whole minute from the start: 0 to 5.
    ASSERT_EQ(table.size(), 6u);
    for (std::size_t minute = 0; minute < table.size(); ++minute) EXPECT_EQ(table[minute].at("minute"), minute);
    EXPECT_EQ(table.front().size(), Tavrel::K590::App::ProgressColumns().size());
    EXPECT_GE(table.back().at("towersPlaced"), 1.0);
    EXPECT_GT(table.back().at("bestDps"), 0.0);
    EXPECT_GT(table.back().at("bossHitPoints"), 0.0);
    EXPECT_FALSE(std::filesystem::exists(report + "/progress.png"));
}

TEST_F(LongGame, TheReportDrawsItsPlotsWithGnuplot) {
    const char* path = std::getenv("PATH");
    if (Tavrel::K590::App::FindProgram("gnuplot", path ? path : "").empty()) GTEST_SKIP() << "gnuplot is not installed";
    const std::string parent = Folder();
    const std::string report = parent + "/" + kAwkwardName;
    const LongSimRun run = RunLongSim("--data-dir " + Folder() + " --strategy resetter --seconds 120 --report '" + report + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream picture(report + "/progress.png", std::ios::binary);
    std::array<char, 8> magic{};
    picture.read(magic.data(), magic.size());
    EXPECT_EQ(std::string(magic.data(), 8), "\x89PNG\r\n\x1a\n") << run.output;
    // Nothing was made where the shell would have cut the name.
    std::size_t made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(parent)) made += entry.path().filename() == kAwkwardName ? 0 : 1;
    EXPECT_EQ(made, 0u);
}

TEST_F(LongGame, TheStrategiesSpendWhatTheirWayAllows) {
    const std::string report = Folder();
    const auto idle = Play("--data-dir " + Folder() + " --strategy idle --seconds 1200 --report " + report + "/idle");
    const auto active = Play("--data-dir " + Folder() + " --strategy active --seconds 1200 --report " + report + "/active");
    // Idle leaves the skill slots, the summons, the shop and the ranks alone.
    EXPECT_FALSE(idle["slots"][1]["unlocked"].get<bool>());
    EXPECT_EQ(ReadCsv(report + "/idle/progress.csv").back().at("maxRank"), ReadCsv(report + "/idle/progress.csv").front().at("maxRank"));
    EXPECT_TRUE(active["slots"][1]["unlocked"].get<bool>());
    EXPECT_GT(active["owned"].size(), idle["owned"].size());
    // Active claims every reward that waits.
    for (const auto& achievement : active["achievements"]) EXPECT_FALSE(achievement["claimable"].get<bool>()) << achievement.dump();
    EXPECT_TRUE(std::any_of(idle["achievements"].begin(), idle["achievements"].end(),
                            [](const Tavrel::Engine::Json& achievement) { return achievement["claimable"].get<bool>(); }));
}

// Every row of a report holds its rules: no currency below zero, NaN or infinite, and the counters
// never going back.
void ExpectSoundTable(const Table& table, std::size_t minutes) {
    ASSERT_EQ(table.size(), minutes + 1);
    const std::vector<std::string> counters{"minute", "kills", "highestWave", "resets", "towersOwned"};
    for (std::size_t minute = 0; minute < table.size(); ++minute) {
        for (const auto& [column, value] : table[minute]) {
            ASSERT_TRUE(std::isfinite(value) && value >= 0.0) << column << " at minute " << minute << ": " << value;
        }
        if (minute == 0) continue;
        for (const auto& counter : counters) {
            ASSERT_GE(table[minute].at(counter), table[minute - 1].at(counter)) << counter << " at minute " << minute;
        }
    }
}

// Two minutes in one process, and a minute each in two on one save: the report of the two counts on
// where the first left, keeps its rows, and keeps the highest wave though the second pushed the run back.
TEST_F(LongGame, AReportGoesOnAcrossProcessesOnTheSameSave) {
    const std::string play = " --strategy active --go-to-wave 30 --seconds ";
    const std::string whole = Folder();
    Play("--data-dir " + Folder() + play + "120 --report " + whole);
    const std::string data = Folder();
    const std::string split = Folder();
    Play("--data-dir " + data + play + "60 --report " + split);
    const std::string firstRun = K590Test::FileText(split + "/progress.csv");
    Play("--data-dir " + data + " --strategy active --go-to-wave 5 --seconds 60 --report " + split);
    const std::string both = K590Test::FileText(split + "/progress.csv");
    // The first run's rows stay as they were, and are those of the run in one process.
    EXPECT_EQ(both.substr(0, firstRun.size()), firstRun);
    EXPECT_EQ(K590Test::FileText(whole + "/progress.csv").substr(0, firstRun.size()), firstRun);
    const auto table = ReadCsv(split + "/progress.csv");
    ExpectSoundTable(table, 2);
    ASSERT_EQ(ReadCsv(whole + "/progress.csv").size(), table.size());
    EXPECT_LT(table[2].at("wave"), 30.0);
    EXPECT_GE(table[2].at("highestWave"), 30.0);
}

// A report that is not one of ours, or one of another save, stops the run before it plays and stays as it was.
TEST_F(LongGame, AReportThatCannotGoOnIsLeftAsItIs) {
    const std::string report = Folder();
    Play("--data-dir " + Folder() + " --auto --seconds 60 --report " + report);
    const std::string written = K590Test::FileText(report + "/progress.csv");
    const LongSimRun other = RunLongSim("--data-dir " + Folder() + " --auto --seconds 60 --report " + report, "env PATH=");
    EXPECT_EQ(other.exitCode, 2) << other.output;
    EXPECT_NE(other.output.find("progress.csv is the report of another save: its last row (minute 1) has kills"), std::string::npos)
        << other.output;
    EXPECT_EQ(K590Test::FileText(report + "/progress.csv"), written);
    // The last row cut in half, as a disk that filled up would leave it.
    const std::size_t lastRow = written.rfind('\n', written.size() - 2) + 1;
    const std::string broken = written.substr(0, lastRow + (written.size() - lastRow) / 2) + "\n";
    std::ofstream(report + "/progress.csv", std::ios::binary) << broken;
    const LongSimRun damaged = RunLongSim("--data-dir " + Folder() + " --auto --seconds 60 --report " + report, "env PATH=");
    EXPECT_EQ(damaged.exitCode, 2) << damaged.output;
    EXPECT_NE(damaged.output.find("progress.csv line 3: "), std::string::npos) << damaged.output;
    EXPECT_EQ(K590Test::FileText(report + "/progress.csv"), broken);
}

class Economy : public LongGame, public testing::WithParamInterface<const char*> {};

// An hour and a half of each seed, the whole run through --report. The first seed's run is saved halfway
// and played on by a new process, twice over: both halves of both replays end alike.
TEST_P(Economy, KeepsItsRulesForEverySeedAndAcrossARestart) {
    constexpr int kMinutes = 90;
    const std::string play = std::string(" --strategy ") + GetParam();
    for (const char* seed : {"2", "3"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        const std::string report = Folder();
        Play("--data-dir " + Folder() + play + " --seed " + seed + " --seconds " + std::to_string(kMinutes * 60) + " --report " + report);
        ExpectSoundTable(ReadCsv(report + "/progress.csv"), kMinutes);
    }
    std::vector<std::string> halves;
    std::vector<std::string> ends;
    for (int replay = 0; replay < 2; ++replay) {
        const std::string data = Folder();
        const std::string half = play + " --seed 1 --seconds " + std::to_string(kMinutes * 30) + " --report ";
        const std::string first = Folder();
        halves.push_back(Play("--data-dir " + data + half + first)["stateHash"]);
        const std::string second = Folder();
        ends.push_back(Play("--data-dir " + data + half + second)["stateHash"]);
        ExpectSoundTable(ReadCsv(first + "/progress.csv"), kMinutes / 2);
        ExpectSoundTable(ReadCsv(second + "/progress.csv"), kMinutes / 2);
    }
    // The same seed gives the same game; the restart changes nothing of what follows.
    EXPECT_EQ(halves[0], halves[1]);
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_NE(halves[0], ends[0]);
}

INSTANTIATE_TEST_SUITE_P(EachStrategy, Economy, testing::Values("idle", "active", "resetter"));

class ResetterRuns : public LongGame, public testing::WithParamInterface<const char*> {};

// A new player's first hours as the resetter plays them: a second tower within a quarter of an hour,
// the first reset within two hours, and each of the first five runs reaching a higher wave than the
// one before (the medals of a reset buy the ranks that carry the next run further).
TEST_P(ResetterRuns, EachOfTheFirstFiveGoesFurther) {
    constexpr int kMinutes = 480;
    const std::string report = Folder();
    Play("--data-dir " + Folder() + " --strategy resetter --seed " + GetParam() + " --seconds " + std::to_string(kMinutes * 60) +
         " --report " + report);
    const auto table = ReadCsv(report + "/progress.csv");
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kMinutes + 1));
    const auto first = [&table](const std::function<bool(const std::map<std::string, double>&)>& holds) {
        const auto found = std::find_if(table.begin(), table.end(), holds);
        return found == table.end() ? -1.0 : found->at("minute");
    };
    const double secondTower = first([](const auto& row) { return row.at("towersPlaced") >= 2.0; });
    EXPECT_GE(secondTower, 0.0);
    EXPECT_LE(secondTower, 15.0);
    const double firstReset = first([](const auto& row) { return row.at("resets") >= 1.0; });
    EXPECT_GE(firstReset, 0.0);
    EXPECT_LE(firstReset, 120.0);
    // The highest wave of each run, by the minutes' rows.
    std::vector<double> highest;
    for (const auto& row : table) {
        const auto run = static_cast<std::size_t>(row.at("resets"));
        if (run >= highest.size()) highest.resize(run + 1, 0.0);
        highest[run] = std::max(highest[run], row.at("wave"));
    }
    ASSERT_GT(highest.size(), 5u) << "fewer than five resets in " << kMinutes << " minutes";
    for (std::size_t run = 1; run < 5; ++run) EXPECT_GT(highest[run], highest[run - 1]) << "run " << run + 1;
}

INSTANTIATE_TEST_SUITE_P(EachSeed, ResetterRuns, testing::Values("1", "2", "3", "7"));

}  // namespace

namespace {

// A run reset while a far wave's enemies walk starts again at wave 1 with wave 1's enemies: what was
// left of the old wave, far too strong for a fresh tower, must not walk on and hold the run.
TEST_F(LongGame, AResetInTheMiddleOfAFarWaveLetsTheNextRunGoOn) {
    const std::string folder = Folder();
    // The idle player places and starts again after the reset, on whichever pedestals the new run has.
    std::ofstream(folder + "/script.json") << R"([{"at": 0, "do": "goToWave", "wave": 60}, {"at": 40, "do": "reset"}])";
    const auto summary = Play("--data-dir " + folder + " --script " + folder + "/script.json --strategy idle --seconds 400");
    EXPECT_EQ(summary["resets"].get<int>(), 1);
    EXPECT_GE(summary["wave"].get<int>(), 3) << summary["enemies"].dump();
}

}  // namespace
