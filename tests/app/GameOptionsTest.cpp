// The window's options parsed on their own, and the messages and exit code of a command line k590
// does not understand.
#include "app/GameOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using Tavrel::K590::App::ParseGameOptions;

// Parses `arguments` as they would follow "k590" on the command line.
Tavrel::K590::App::ParsedGameOptions Parse(const std::vector<std::string>& arguments) {
    // The program's name fills place 0, as in main's argv. The parser does not read that place as
    // an argument, so without the name the first real argument would be lost.
    std::vector<const char*> argv{"k590"};
    // The pointers borrow the strings of `arguments`, which live until Parse returns. The loop
    // goes by reference for that reason: a copy would die at the end of its turn and leave a
    // dangling pointer.
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    // The count includes the name, so one argument gives 2. No null pointer ends this argv, unlike
    // main's, so the count alone bounds the reading.
    return ParseGameOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(GameOptions, ParsesEveryOption) {
    const char* argv[] = {"k590", "--data-dir", "/tmp/x", "--frames", "5", "--screenshot", "a.png",
                          "--script", "s.json", "--software", "--seed", "7", "--size", "720x1280", "--assets", "/tmp/a", "--state", "s.json",
                          "--away", "28800.5"};
    // 20 is the name, nine options with a value each and --software alone: 1 + 18 + 1. A longer
    // argv needs a higher count, or its last entries go unread.
    const auto parsed = Tavrel::K590::App::ParseGameOptions(20, argv);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const auto& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.stateFile, "s.json");
    // An empty optional is unequal to 5, so this also fails when the option was not taken, with no
    // has_value() needed first.
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.script, "s.json");
    EXPECT_TRUE(o.software);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    // 28800.5 is exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(o.awaySeconds, 28800.5);
    EXPECT_FALSE(o.help);
    const char* none[] = {"k590"};
    // With no options, frames and safeArea stay empty, which tells "not given" from a given
    // number; awaySeconds is a plain 0 instead.
    EXPECT_FALSE(Tavrel::K590::App::ParseGameOptions(1, none).options.frames.has_value());
    EXPECT_FALSE(Tavrel::K590::App::ParseGameOptions(1, none).options.safeArea.has_value());
    EXPECT_FALSE(Tavrel::K590::App::ParseGameOptions(1, none).options.software);
    EXPECT_EQ(Tavrel::K590::App::ParseGameOptions(1, none).options.awaySeconds, 0.0);
}

TEST(GameOptions, TheSafeAreaTakesFourInsets) {
    // The four numbers differ, so two insets swapped would show: 88 top, 4 right, 68 bottom, 0
    // left, clockwise from the top.
    const char* good[] = {"k590", "--safe-area", "88,4,68,0"};
    const auto parsed = Tavrel::K590::App::ParseGameOptions(3, good);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // Reading through an empty optional is undefined, so the test must stop here when no insets
    // came back.
    ASSERT_TRUE(parsed.options.safeArea.has_value());
    EXPECT_EQ(parsed.options.safeArea->top, 88);
    EXPECT_EQ(parsed.options.safeArea->right, 4);
    EXPECT_EQ(parsed.options.safeArea->bottom, 68);
    EXPECT_EQ(parsed.options.safeArea->left, 0);
    // In turn: three counts, five, an empty one, a negative one, letters, and 5000, which is above
    // the limit of 4096.
    for (const char* bad : {"88,0,68", "88,0,68,0,1", "88,,68,0", "-1,0,0,0", "a,b,c,d", "88,0,68,5000"}) {
        const char* argv[] = {"k590", "--safe-area", bad};
        const auto result = Tavrel::K590::App::ParseGameOptions(3, argv);
        // Only the start of the message is compared, as its end quotes the bad value;
        // BadCommandLines() holds whole messages for this option.
        EXPECT_NE(result.error.find("--safe-area takes four pixel counts"), std::string::npos) << bad << ": " << result.error;
    }
}

// How a value may be written: after "=", given twice (the last one counts), and --help or -h alone.
TEST(GameOptions, ValuesAfterAnEqualsSignAndTheLastOfTwo) {
    // Both spellings are mixed on one line, and the repeats cover a number (3, then 4) and a text
    // ("a", then "b").
    const auto parsed = Parse({"--frames=12", "--seed", "3", "--seed", "4", "--size=800x600", "--data-dir", "a", "--data-dir", "b"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.options.frames, 12);
    EXPECT_EQ(parsed.options.seed, 4u);
    EXPECT_EQ(parsed.options.width, 800);
    EXPECT_EQ(parsed.options.height, 600);
    EXPECT_EQ(parsed.options.dataDir, "b");
    for (const char* help : {"--help", "-h"}) {
        // The switch comes after another option, so help must be recognised at the end of a line
        // too, and asking for it is no error.
        const auto asked = Parse({"--frames", "3", help});
        EXPECT_TRUE(asked.error.empty()) << help << ": " << asked.error;
        EXPECT_TRUE(asked.options.help) << help;
    }
}

// What k590 says of a command line it does not understand: the one option at fault and why.
struct BadCommandLine {
    // Without the program's name: Parse puts it in front, and the test that runs k590 has the path
    // there.
    std::vector<std::string> arguments;
    // The parser's whole error text; the program itself prints it behind "k590: ".
    std::string message;
};

// Both tests below walk this one list, so the parser and the program are held to the same wording.
// It is built at the first call and lives until the program ends, which keeps the returned
// reference valid.
const std::vector<BadCommandLine>& BadCommandLines() {
    // A leading "-" is judged by the option. Numeric ones take "-" and a digit as a value and
    // refuse it for its form or range (--frames -5), while --5 or -x counts as a missing value.
    // Text and folder options refuse any leading "-", even after "=". The cut counts the dashes:
    // "--" and 78 letters make the 80 characters, and the ellipsis comes on top.
    static const std::vector<BadCommandLine> cases = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--bogus=3"}, "unknown option \"--bogus\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"extra"}, "unexpected argument \"extra\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--software"}, "--frames needs a value"},
        {{"--frames", "abc"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"abc\""},
        {{"--frames", "0"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"0\""},
        {{"--frames", "2147483648"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"2147483648\""},
        {{"--frames=5x"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"5x\""},
        // Decimal digits only: no hexadecimal, spaces, sign or exponent that the C readers would take.
        {{"--frames", "0x10"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"0x10\""},
        {{"--frames", " 5"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \" 5\""},
        {{"--frames", "5 "}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"5 \""},
        {{"--frames", "+5"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"+5\""},
        {{"--frames", "1e3"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"1e3\""},
        {{"--frames", "-5"}, "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"-5\""},
        {{"--size", "0x5"}, "--size takes a width and a height from 160 to 8192, as 540x960, not \"0x5\""},
        {{"--size", "540"}, "--size takes a width and a height from 160 to 8192, as 540x960, not \"540\""},
        {{"--size", "540x960x2"}, "--size takes a width and a height from 160 to 8192, as 540x960, not \"540x960x2\""},
        {{"--size", " 540x960"}, "--size takes a width and a height from 160 to 8192, as 540x960, not \" 540x960\""},
        {{"--safe-area", "1,2,3"},
         "--safe-area takes four pixel counts from 0 to 4096 for the top, right, bottom and left, as 88,0,68,0, not \"1,2,3\""},
        {{"--safe-area", "88, 0,68,0"},
         "--safe-area takes four pixel counts from 0 to 4096 for the top, right, bottom and left, as 88,0,68,0, not \"88, 0,68,0\""},
        {{"--seed", "-1"}, "--seed takes a whole number of 0 or more in decimal digits, not \"-1\""},
        // The clock moves on only: a clock set back is the device's own doing.
        {{"--away", "-5"}, "--away takes a number of seconds from 0 to 1000000000 in decimal digits, as 12 or 2.5, not \"-5\""},
        {{"--seed", "99999999999999999999"}, "--seed takes a whole number of 0 or more in decimal digits, not \"99999999999999999999\""},
        {{"--seed", "0x1"}, "--seed takes a whole number of 0 or more in decimal digits, not \"0x1\""},
        {{"--seed", "1e3"}, "--seed takes a whole number of 0 or more in decimal digits, not \"1e3\""},
        // A value that starts with "-" is another option, not the value this one forgot.
        {{"--data-dir", "--software"}, "--data-dir needs a folder"},
        {{"--data-dir=--software"}, "--data-dir needs a folder"},
        {{"--data-dir", "--bogus"}, "--data-dir needs a folder"},
        {{"--assets", "-x"}, "--assets needs a folder"},
        {{"--screenshot", "-"}, "--screenshot needs a value"},
        {{"--state", "--software"}, "--state needs a value"},
        {{"--script", "-5"}, "--script needs a value"},
        {{"--frames", "--5"}, "--frames needs a value"},
        {{"--seed", "-x"}, "--seed needs a value"},
        {{"--size", "-540x960"}, "--size takes a width and a height from 160 to 8192, as 540x960, not \"-540x960\""},
        // What the line said is quoted cut to 80 characters.
        {{"--" + std::string(300, 'b')}, "unknown option \"--" + std::string(78, 'b') + "\u2026\""},
        {{std::string(300, 'c')}, "unexpected argument \"" + std::string(80, 'c') + "\u2026\""},
        {{"--frames", std::string(300, '9')},
         "--frames takes a number of frames from 1 to 2147483647 in decimal digits, not \"" + std::string(80, '9') + "\u2026\""},
        {{"--software=" + std::string(100, 'y')}, "--software takes no value, not \"" + std::string(80, 'y') + "\u2026\""},
        {{"--software=yes"}, "--software takes no value, not \"yes\""},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--assets", ""}, "--assets needs a folder"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--state", ""}, "--state needs a value"},
        {{"--script", ""}, "--script needs a value"},
        {{"--size", ""}, "--size needs a value"},
        {{"--safe-area="}, "--safe-area needs a value"},
    };
    return cases;
}

// Writes the arguments for a shell and for failure messages. Single quotes keep spaces and empty
// arguments whole: "--frames" and " 5" become '--frames' ' 5', with a space before each. An
// argument holding a single quote would end the quoting early, so the cases must have none.
std::string Shown(const std::vector<std::string>& arguments) {
    std::string text;
    for (const auto& argument : arguments) text += " '" + argument + "'";
    return text;
}

TEST(GameOptions, ABadCommandLineNamesTheOptionAndWhatIsWrong) {
    for (const auto& c : BadCommandLines()) {
        const auto parsed = Parse(c.arguments);
        // The whole text is compared, so a second complaint added to the first would fail. EXPECT
        // lets the remaining cases run after a mismatch.
        EXPECT_EQ(parsed.error, c.message) << Shown(c.arguments);
    }
}

#ifdef K590_GAME_PATH
// The same command lines given to k590 itself: the message on standard error, then the usage, and
// exit code 2, before any window opens.
TEST(GameOptions, K590RefusesABadCommandLineWithExitCodeTwo) {
    for (const auto& c : BadCommandLines()) {
        // SDL's dummy drivers let the program run without a display or sound device. popen reads
        // standard output only, so 2>&1 brings the messages into the same pipe.
        const std::string command =
            "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(K590_GAME_PATH) + Shown(c.arguments) + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        // fgets stops at a newline or after 4095 characters; the pieces are joined, so the
        // buffer's size does not limit the output.
        std::array<char, 4096> buffer;
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
        // pclose waits for the command to end and gives its status. It comes after the reading has
        // reached the end, since a pipe closed early could break the program's writing and change
        // that status.
        const int status = pclose(pipe);
        // WEXITSTATUS has a meaning only for a process that exited by itself, so this is checked
        // first.
        ASSERT_TRUE(WIFEXITED(status)) << command;
        // A program the shell cannot find gives 127, so a wrong path fails here too.
        EXPECT_EQ(WEXITSTATUS(status), 2) << command;
        // The first line alone, without its newline; if there is none, find gives npos and the
        // whole output is compared.
        EXPECT_EQ(output.substr(0, output.find('\n')), "k590: " + c.message) << command;
        // The newline in front means the usage starts a line of its own after the message and
        // cannot be the first thing printed.
        EXPECT_NE(output.find("\nusage: k590 [options]\n"), std::string::npos) << output;
    }
}
#endif

}  // namespace
