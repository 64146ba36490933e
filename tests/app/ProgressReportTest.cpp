// The progress report: its rows as a spreadsheet reads them and as a later run reads them back, the
// check that a save is the one a report followed, the lookup of gnuplot, and k590-sim's --report with
// and without gnuplot, the picture's folder named with the characters a shell would take.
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

// Empty cells in the middle are kept, but getline gives nothing after a final comma: "a,,b" makes
// three cells and "a,b," only two. The cell count checked below would therefore fail on a row
// whose last value is missing.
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
        // The tolerance is a millionth of the expected value, since the cases start from floats:
        // 1500 may be off by 0.0015. For zero it is 0, so that case must match exactly.
        EXPECT_NEAR(Tavrel::K590::App::PlainNumber(c.value), c.expected, std::fabs(c.expected) * 1e-6) << c.value.ToString();
    }
    // Past a double's range the value stays a finite number a spreadsheet still reads.
    EXPECT_EQ(Tavrel::K590::App::PlainNumber(Big::MaxValue()), DBL_MAX);
}

// Only some fields are set, so the untouched ones must come out as full numeric cells too. The
// header is compared as literal text, which makes a renamed, moved or added column fail here.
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
    // This has to stop the test, because rows[1] is indexed further down.
    ASSERT_EQ(rows.size(), 2u);
    const auto& columns = Tavrel::K590::App::ProgressColumns();
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), columns.size());
        // Every cell reads back whole as a number: no "1.07K" and no thousands separators.
        for (const auto& cell : row) {
            std::size_t used = 0;
            // stod stops at the first character that does not belong to the number and stores how
            // many it took. "1.07K" would give 4 for a cell of 5 characters, while a cell with no
            // number at all makes it throw, which also fails the test.
            std::stod(cell, &used);
            EXPECT_EQ(used, cell.size()) << cell;
        }
    }
    const auto column = [&columns](const char* name) {
        // An unknown name yields columns.size(), one past the end of a row, so callers must pass a
        // name that ProgressColumns lists.
        return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
    };
    EXPECT_EQ(rows[1][column("minute")], "1");
    // Gold is compared as a value because its text may carry an exponent in more than one
    // spelling; the smaller numbers around it are compared as the exact text written.
    EXPECT_EQ(std::stod(rows[1][column("gold")]), 1.25e21);
    EXPECT_EQ(rows[1][column("medals")], "106800");
    EXPECT_EQ(rows[1][column("bossHitPoints")], "1070");
    EXPECT_EQ(rows[1][column("resets")], "2");
}

TEST(ProgressReport, TheCsvReadsBackAsTheRowsWritten) {
    std::vector<ProgressRow> rows(3);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The reader refuses minutes that do not count up from 0 one by one, so the index serves
        // as the minute.
        rows[i].minute = static_cast<std::int64_t>(i);
        rows[i].wave = 40 + static_cast<std::int32_t>(i);
        rows[i].highestWave = 60;
        rows[i].kills = 1133.0 + static_cast<double>(i);
        rows[i].gold = 1.25e21;
        // Nine significant digits that must survive exactly, which fixes the least precision the
        // writer may print.
        rows[i].mana = 0.396060944;
        rows[i].maxGrade = 2;
        rows[i].resets = 3;
        rows[i].bossHitPoints = DBL_MAX;
    }
    std::stringstream csv;
    Tavrel::K590::App::WriteProgressCsv(csv, rows);
    const auto read = Tavrel::K590::App::ReadProgressCsv(csv, "progress.csv");
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].minute, rows[i].minute);
        EXPECT_EQ(read[i].wave, rows[i].wave);
        EXPECT_EQ(read[i].highestWave, 60);
        EXPECT_EQ(read[i].kills, rows[i].kills);
        EXPECT_EQ(read[i].gold, 1.25e21);
        EXPECT_EQ(read[i].mana, 0.396060944);
        EXPECT_EQ(read[i].maxGrade, 2);
        EXPECT_EQ(read[i].resets, 3);
        // DBL_MAX has more digits than the text need keep. Cut to nine it would be 1.79769313e308,
        // about 3e-9 of its size too low and still inside this 1e-8 margin. Rounding upwards
        // instead could pass the range of a double.
        EXPECT_NEAR(read[i].bossHitPoints, DBL_MAX, DBL_MAX * 1e-8);
    }
    // Written again, the rows read back are the same text: a run that goes on rewrites them as they were.
    std::ostringstream again;
    Tavrel::K590::App::WriteProgressCsv(again, read);
    // str() returns the whole buffer however far it has been read, so csv still holds the first
    // text after ReadProgressCsv consumed it.
    EXPECT_EQ(again.str(), csv.str());
    // A header alone is a report without rows yet.
    std::stringstream header(csv.str().substr(0, csv.str().find('\n') + 1));
    EXPECT_TRUE(Tavrel::K590::App::ReadProgressCsv(header, "progress.csv").empty());
}

TEST(ProgressReport, ABrokenCsvIsRefusedNamingItsLine) {
    std::stringstream good;
    ProgressRow first;
    ProgressRow second;
    second.minute = 1;
    Tavrel::K590::App::WriteProgressCsv(good, {first, second});
    const std::string text = good.str();
    // Taken from the writer, newline included, so the cases below get past the header check and
    // fail on their rows.
    const std::string header = text.substr(0, text.find('\n') + 1);
    // A sound row for minute 0 with all 19 cells in header order: wave 1, gold 700, gems 130, and
    // so on to 300 boss hit points. The broken rows are mostly this one with a single cell
    // changed.
    const std::string row0 = "0,1,1,0,700,130,0,0,0,10,6,6,1,1,1,0,1.5,2,300\n";
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"", "progress.csv line 1: not the header"},
        {"minute,wave\n0,1\n", "progress.csv line 1: not the header"},
        {header + "0,1,1\n", "line 2: 3 cells where a row has 19"},
        {header + row0 + "1,2,2,34,1.2,0,0,0,0,10,6,6,1,1,1,0,1.5,2,300,7\n", "line 3: 20 cells where a row has 19"},
        {header + "0,1,1,many,700,130,0,0,0,10,6,6,1,1,1,0,1.5,2,300\n", "line 2: \"many\" is not a number"},
        {header + "0,1,1,0,nan,130,0,0,0,10,6,6,1,1,1,0,1.5,2,300\n", "line 2: \"nan\" is not a number"},
        {header + "0,1,1,0,700,,0,0,0,10,6,6,1,1,1,0,1.5,2,300\n", "line 2: \"\" is not a number"},
        {header + "0,1.5,1,0,700,130,0,0,0,10,6,6,1,1,1,0,1.5,2,300\n", "line 2: \"1.5\" is not a whole number"},
        {header + "0,1,1,0,700,130,0,0,0,10,6,6,1,1,1,9e99,1.5,2,300\n", "line 2: \"9e99\" is not a whole number"},
        // The minutes count from 0 without a gap: a row lost or doubled is a broken report.
        {header + "1,1,1,0,700,130,0,0,0,10,6,6,1,1,1,0,1.5,2,300\n", "line 2: minute 1 where minute 0 follows"},
        {header + row0 + row0, "line 3: minute 0 where minute 1 follows"},
    };
    for (const auto& c : cases) {
        std::stringstream in(c.text);
        try {
            Tavrel::K590::App::ReadProgressCsv(in, "progress.csv");
            ADD_FAILURE() << "read without a complaint: " << c.text;
        } catch (const std::runtime_error& error) {
            // The expected text is only a part of the message, so wording around it may change. An
            // exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

// Kills, resets and towers owned may stay equal or grow, and an empty string means the save fits.
// In the third case all three fell, and kills is the one that must be named.
TEST(ProgressReport, ASaveWhoseCountersWentBackIsNotTheOneTheReportFollowed) {
    ProgressRow last;
    last.minute = 60;
    last.kills = 1133.0;
    last.resets = 2;
    last.towersOwned = 6;
    last.gold = 5000.0;
    last.wave = 54;
    struct Case {
        double kills;
        std::int32_t resets;
        std::int32_t towersOwned;
        std::string expected;
    };
    const Case cases[] = {
        {1133.0, 2, 6, ""},
        {1200.0, 3, 7, ""},
        {0.0, 0, 1, "its last row (minute 60) has kills 1133 where this save has 0"},
        {1133.0, 1, 6, "has resets 2 where this save has 1"},
        {1133.0, 2, 5, "has towersOwned 6 where this save has 5"},
    };
    for (const auto& c : cases) {
        ProgressRow now;
        now.kills = c.kills;
        now.resets = c.resets;
        now.towersOwned = c.towersOwned;
        // Gold is spent and the wave pushed back: neither tells one save from another.
        now.gold = 10.0;
        now.wave = 3;
        const std::string problem = Tavrel::K590::App::ContinuationProblem(last, now);
        if (c.expected.empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
        }
    }
}

class ProgramLookup : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char name[] = "/tmp/k590-lookup-XXXXXX";
        folder = mkdtemp(name);
        std::filesystem::create_directories(folder + "/empty");
        std::filesystem::create_directories(folder + "/plain");
        std::filesystem::create_directories(folder + "/tools");
        // The stream is a temporary, closed and flushed at the end of the statement. A file
        // created this way gets no execute permission, which is what makes this one unfit to run.
        std::ofstream(folder + "/plain/gnuplot") << "not a program";
        std::ofstream(folder + "/tools/gnuplot") << "#!/bin/sh\n";
        chmod((folder + "/tools/gnuplot").c_str(), 0755);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

// Folders are tried from left to right and empty entries between colons are skipped. With empty,
// plain and tools on the path, the first has no such file and the second cannot run it, so tools
// supplies the answer.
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
    // Not created by SetUp, so the report must make its own folder.
    const std::string report = folder + "/report";
    std::string why;
    std::string note;
    // An empty program path stands for no gnuplot. That still counts as success: the skipped plots
    // are told in note, while why is printed only if the call returns false.
    ASSERT_TRUE(Tavrel::K590::App::WriteProgressReport(report, {ProgressRow{}}, "", why, note)) << why;
    EXPECT_TRUE(std::filesystem::exists(report + "/progress.csv"));
    EXPECT_FALSE(std::filesystem::exists(report + "/progress.png"));
    EXPECT_NE(note.find("the plots were skipped"), std::string::npos) << note;
}

TEST_F(ProgramLookup, AFailingGnuplotIsToldAndTheCsvStays) {
    // Opening the existing file again replaces its text but keeps the 0755 mode from SetUp, so the
    // new script can run without another chmod.
    std::ofstream(folder + "/tools/gnuplot") << "#!/bin/sh\nexit 3\n";
    std::string why;
    std::string note;
    ASSERT_TRUE(Tavrel::K590::App::WriteProgressReport(folder, {ProgressRow{}}, folder + "/tools/gnuplot", why, note)) << why;
    EXPECT_NE(note.find("gnuplot failed (exit 3)"), std::string::npos) << note;
    EXPECT_TRUE(std::filesystem::exists(folder + "/progress.csv"));
}

}  // namespace
