// The player's notices: only the Player-level messages of a log are kept, every message still reaches
// the next sink, the queue gives them back oldest first, a flood is summed up, and long texts are cut.
#include "engine/ui/PlayerNotices.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Tavrel::Engine::Log;
using Tavrel::Engine::LogLevel;
using Tavrel::Engine::PlayerNotices;

// Checks the queue between the log and the player's screen. A log writes through the sink that
// Collecting returns, which queues player messages and forwards each line to the next sink; Add
// queues a message directly. Queued texts are tidied and shortened, and Take removes them one at a
// time, so draining the queue also resets it for the next check.
std::vector<std::string> TakeAll(PlayerNotices& notices) {
    std::vector<std::string> taken;
    while (auto next = notices.Take()) taken.push_back(*next);
    return taken;
}

TEST(PlayerNoticesTest, KeepsOnlyThePlayerLevelAndPassesEverythingOn) {
    PlayerNotices notices;
    std::vector<std::pair<LogLevel, std::string>> passed;
    // The sink feeds the queue, so the queue is declared first and outlives the log.
    const Log log(notices.Collecting([&](LogLevel level, const std::string& line) { passed.emplace_back(level, line); }));
    log.Info("loaded the data");
    log.Warning("no sound: no device");
    log.Player("kept the stored settings as \"settings.bad\"");
    log.Error("Map: a frame threw");
    log.Player("a new store was started");

    ASSERT_EQ(passed.size(), 5u);
    // The next sink gets the text as written; the capital letter appears just in the queued copy.
    EXPECT_EQ(passed[2], std::make_pair(LogLevel::Player, std::string("kept the stored settings as \"settings.bad\"")));
    EXPECT_EQ(notices.Waiting(), 2u);
    EXPECT_EQ(TakeAll(notices), (std::vector<std::string>{"Kept the stored settings as \"settings.bad\"", "A new store was started"}));
    EXPECT_EQ(notices.Waiting(), 0u);
    EXPECT_FALSE(notices.Take().has_value());
}

TEST(PlayerNoticesTest, WorksWithoutANextSinkAndSkipsEmptyMessages) {
    PlayerNotices notices;
    // A null next sink is allowed: lines are then collected and forwarded nowhere.
    const Log log(notices.Collecting(nullptr));
    log.Player("   ");
    log.Player("");
    log.Player("the save folder is read-only");
    EXPECT_EQ(TakeAll(notices), std::vector<std::string>{"The save folder is read-only"});
}

TEST(PlayerNoticesTest, AFloodIsSummedUpInOneLastMessage) {
    PlayerNotices notices;
    const std::size_t extra = 3;
    for (std::size_t i = 0; i < PlayerNotices::kCapacity + extra; ++i) notices.Add("message " + std::to_string(i));
    // The three messages over capacity are counted, not stored, and their summary waits as one
    // more entry.
    EXPECT_EQ(notices.Waiting(), PlayerNotices::kCapacity + 1);
    const auto taken = TakeAll(notices);
    ASSERT_EQ(taken.size(), PlayerNotices::kCapacity + 1);
    EXPECT_EQ(taken.front(), "Message 0");
    EXPECT_EQ(taken[PlayerNotices::kCapacity - 1], "Message " + std::to_string(PlayerNotices::kCapacity - 1));
    EXPECT_EQ(taken.back(), "3 more messages about the save went to the log");
    // Once said, the count starts again.
    notices.Add("later");
    // Taking the summary cleared the count, so no second summary follows.
    EXPECT_EQ(TakeAll(notices), std::vector<std::string>{"Later"});
}

TEST(PlayerNoticesTest, ShortensToAReadableLength) {
    struct Case {
        const char* name;
        std::string message;
        std::size_t length;
        std::string shown;
    };
    const std::string word(40, 'x');
    // The limit counts bytes and includes the three dots. At 20, 17 bytes remain for text: "the
    // stored sessio" backs up to the last space, giving "The stored...". At 14, "kept it; th"
    // backs up to "kept it;" and then loses the semicolon. The 40-letter word has no space to back
    // up to, so 7 letters stay.
    const std::vector<Case> cases = {
        {"short text stays", "kept it", 20, "Kept it"},
        {"white space folds", "  one\n\ttwo   three  ", 40, "One two three"},
        {"exact length stays", "abcdefghij", 10, "Abcdefghij"},
        {"cut at the last space", "the stored session could not be read", 20, "The stored..."},
        {"trailing punctuation goes", "kept it; then more words follow here", 14, "Kept it..."},
        {"one long word is cut inside", word, 10, "Xxxxxxx..."},
        {"capital only for a letter", "\"settings\" was kept aside again", 14, "\"settings\"..."},
        // "é" is two bytes; the cut backs up before it rather than splitting it.
        {"never splits a character", "abcéfgh", 7, "Abc..."},
    };
    for (const auto& c : cases) {
        const std::string shown = PlayerNotices::Shorten(c.message, c.length);
        EXPECT_EQ(shown, c.shown) << c.name;
        // Checks the dots too: a cut text must not exceed the limit by adding them.
        EXPECT_LE(shown.size(), c.length) << c.name;
    }
}

TEST(PlayerNoticesTest, KeptMessagesAreCutToTheScreensLength) {
    PlayerNotices notices;
    std::string longMessage;
    // 300 bytes of short words, so the cut can fall at a space.
    for (int i = 0; i < 60; ++i) longMessage += "word ";
    notices.Add(longMessage);
    const auto shown = notices.Take();
    // Stops the test here if nothing was queued, since the lines below dereference the result.
    ASSERT_TRUE(shown.has_value());
    EXPECT_LE(shown->size(), PlayerNotices::kMaxLength);
    EXPECT_EQ(shown->substr(shown->size() - 3), "...");
    // The start is kept and capitalised; the cut takes from the end.
    EXPECT_EQ(shown->substr(0, 5), "Word ");
}

}  // namespace
