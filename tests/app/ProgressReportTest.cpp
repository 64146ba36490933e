// The progress report: its rows as a spreadsheet reads them, the lookup of gnuplot, and k590-sim's
// --report with and without gnuplot, the picture's folder named with the characters a shell would take.
#include "app/ProgressReport.h"
#include "game/common/numerics/Big.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Common::Numerics::Notation;
using Tavrel::K590::App::ProgressRow;

std::vector<std::string> SplitLine(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ',')) cells.push_back(cell);
    return cells;
}

TEST(ProgressReport, BigNumbersBecomePlainNumbers) {
    struct Case {
        Big value;
        double expected;
    };
    const Case cases[] = {
        {Big::Zero, 0.0},
        {Big(12.5f), 12.5},
        {Big(1.5f, Notation::K), 1500.0},
        {Big(2.0f, Notation::T), 2e12},
        {Big(-3.0f, Notation::M), -3e6},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Tavrel::K590::App::PlainNumber(c.value), c.expected, std::fabs(c.expected) * 1e-6) << c.value.ToString();
    }
    // Past a double's range the value stays a finite number a spreadsheet still reads.
    EXPECT_EQ(Tavrel::K590::App::PlainNumber(Big::MaxValue()), DBL_MAX);
}

TEST(ProgressReport, TheCsvHasEveryColumnAndPlainNumbers) {
    ProgressRow first;
    first.minute = 0;
    first.wave = 1;
    first.gold = 12.0;
    ProgressRow second;
    second.minute = 1;
    second.wave = 3;
    second.highestWave = 3;
    second.gold = 1.25e21;
    second.medals = 106800.0;
    second.bestDps = 2.5;
    second.bossHitPoints = 1.07e3;
    second.resets = 2;
    std::ostringstream out;
    Tavrel::K590::App::WriteProgressCsv(out, {first, second});
    std::istringstream lines(out.str());
    std::string header;
    std::getline(lines, header);
    EXPECT_EQ(header,
              "minute,wave,highestWave,kills,gold,gems,medals,epicVouchers,legendVouchers,mana,towersOwned,towersPlaced,maxLevel,"
              "maxRank,maxGrade,resets,goldPerKill,bestDps,bossHitPoints");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(SplitLine(line));
    ASSERT_EQ(rows.size(), 2u);
    const auto& columns = Tavrel::K590::App::ProgressColumns();
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), columns.size());
        // Every cell reads back whole as a number: no "1.07K" and no thousands separators.
        for (const auto& cell : row) {
            std::size_t used = 0;
            std::stod(cell, &used);
            EXPECT_EQ(used, cell.size()) << cell;
        }
    }
    const auto column = [&columns](const char* name) {
        return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
    };
    EXPECT_EQ(rows[1][column("minute")], "1");
    EXPECT_EQ(std::stod(rows[1][column("gold")]), 1.25e21);
    EXPECT_EQ(rows[1][column("medals")], "106800");
    EXPECT_EQ(rows[1][column("bossHitPoints")], "1070");
    EXPECT_EQ(rows[1][column("resets")], "2");
}

class ProgramLookup : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/k590-lookup-XXXXXX";
        folder = mkdtemp(name);
        std::filesystem::create_directories(folder + "/empty");
        std::filesystem::create_directories(folder + "/plain");
        std::filesystem::create_directories(folder + "/tools");
        std::ofstream(folder + "/plain/gnuplot") << "not a program";
        std::ofstream(folder + "/tools/gnuplot") << "#!/bin/sh\n";
        chmod((folder + "/tools/gnuplot").c_str(), 0755);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

TEST_F(ProgramLookup, FindsTheFirstRunnableProgramOnThePath) {
    using Tavrel::K590::App::FindProgram;
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"", ""},
        {folder + "/empty", ""},
        // A file that cannot run is passed over.
        {folder + "/plain", ""},
        {folder + "/empty:" + folder + "/plain:" + folder + "/tools", folder + "/tools/gnuplot"},
        {"::" + folder + "/tools:", folder + "/tools/gnuplot"},
    };
    for (const auto& c : cases) EXPECT_EQ(FindProgram("gnuplot", c.path), c.expected) << c.path;
}

TEST_F(ProgramLookup, WithoutGnuplotTheCsvIsWrittenAndThePlotsAreSaidToBeSkipped) {
    const std::string report = folder + "/report";
    std::string why;
    std::string note;
    ASSERT_TRUE(Tavrel::K590::App::WriteProgressReport(report, {ProgressRow{}}, "", why, note)) << why;
    EXPECT_TRUE(std::filesystem::exists(report + "/progress.csv"));
    EXPECT_FALSE(std::filesystem::exists(report + "/progress.png"));
    EXPECT_NE(note.find("the plots were skipped"), std::string::npos) << note;
}

TEST_F(ProgramLookup, AFailingGnuplotIsToldAndTheCsvStays) {
    std::ofstream(folder + "/tools/gnuplot") << "#!/bin/sh\nexit 3\n";
    std::string why;
    std::string note;
    ASSERT_TRUE(Tavrel::K590::App::WriteProgressReport(folder, {ProgressRow{}}, folder + "/tools/gnuplot", why, note)) << why;
    EXPECT_NE(note.find("gnuplot failed (exit 3)"), std::string::npos) << note;
    EXPECT_TRUE(std::filesystem::exists(folder + "/progress.csv"));
}

}  // namespace
