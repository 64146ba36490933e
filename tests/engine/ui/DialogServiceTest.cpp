// Dialogs by name and timed notices: idempotent showing, on-hide actions that run exactly once even
// when they re-enter the service, and lifetimes counted on the given clock.
#include "engine/ui/DialogService.h"
#include "engine/ui/NoticeBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Tavrel::Engine::Clock;
using Tavrel::Engine::DialogRequest;
using Tavrel::Engine::DialogService;
using Tavrel::Engine::NoticeBoard;

// Exercises named dialogs and short notices against clocks the tests move by hand, so lifetimes
// need no real waiting. Advancing a clock changes the time the service or board reads, but expired
// entries go at the next Update, so the fixtures' Advance does both in that order. Hiding, whether
// asked for or by expiry, runs the dialog's on-hide action, and that action may call back into the
// service.
class DialogServiceTest : public testing::Test {
protected:
    void Advance(float seconds) {
        clock.Advance(seconds);
        dialogs.Update();
    }
    // Declared before the service that is built on it, so it is constructed first and destroyed
    // last.
    Clock clock{"Real", nullptr};
    DialogService dialogs{clock};
    std::vector<std::string> hidden;
};

TEST_F(DialogServiceTest, ShowingTwiceKeepsTheFirstShowing) {
    int onHideRuns = 0;
    ASSERT_TRUE(dialogs.Show("Reset Dialog", {"Reset", "Start again?", 0.0f, [&] { ++onHideRuns; }}));
    // A refused show must drop its whole request; the 100 would expose its action in the final
    // count.
    EXPECT_FALSE(dialogs.Show("Reset Dialog", {"Other", "Replaced?", 1.0f, [&] { onHideRuns += 100; }}));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Find("Reset Dialog")->message, "Start again?");
    Advance(5.0f);
    EXPECT_TRUE(dialogs.IsShown("Reset Dialog")) << "the second show must not give it a lifetime";
    EXPECT_TRUE(dialogs.Hide("Reset Dialog"));
    EXPECT_FALSE(dialogs.Hide("Reset Dialog"));
    EXPECT_EQ(onHideRuns, 1);
}

TEST_F(DialogServiceTest, OnHideMayShowAndHideDialogs) {
    // The action shows the same name again: the fresh showing stays, and its own action is kept.
    int secondRuns = 0;
    // The old showing has to be gone before its action runs, or showing the same name here would
    // be refused as a duplicate.
    dialogs.Show("Gem Bonus Dialog", {"", "", 0.0f, [&] {
                                          dialogs.Show("Gem Bonus Dialog", {"", "again", 0.0f, [&] { ++secondRuns; }});
                                          dialogs.Hide("Tutorial Dialog");
                                      }});
    dialogs.Show("Tutorial Dialog");
    auto subscription = dialogs.OnHidden.Subscribe([&](const std::string& name) { hidden.push_back(name); });
    ASSERT_TRUE(dialogs.Hide("Gem Bonus Dialog"));
    // The nested hide finishes inside the action, so its event comes first; the outer dialog's
    // event follows its action.
    EXPECT_EQ(hidden, (std::vector<std::string>{"Tutorial Dialog", "Gem Bonus Dialog"}));
    ASSERT_TRUE(dialogs.IsShown("Gem Bonus Dialog"));
    EXPECT_EQ(dialogs.Find("Gem Bonus Dialog")->message, "again");
    // This hides the fresh showing, so the action stored during the callback gets its one run.
    dialogs.HideAll();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(DialogServiceTest, LifetimesRunOnTheGivenClock) {
    struct Case {
        float lifetime;
        float after;
        bool shown;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A lifetime ends at exactly its length, 2.0 after 2.0, while zero, negative and NaN lifetimes
    // mean the dialog stays until hidden.
    for (const Case c : {Case{2.0f, 1.9f, true}, Case{2.0f, 2.0f, false}, Case{0.0f, 1000.0f, true},
                         Case{-1.0f, 1000.0f, true}, Case{nan, 1000.0f, true}}) {
        Clock local{"Real", nullptr};
        DialogService service{local};
        int runs = 0;
        service.Show("Notice", {"", "", c.lifetime, [&] { ++runs; }});
        local.Advance(c.after);
        service.Update();
        // A second update at the same time must not run the action again.
        service.Update();
        EXPECT_EQ(service.IsShown("Notice"), c.shown) << c.lifetime << " after " << c.after;
        EXPECT_EQ(runs, c.shown ? 0 : 1);
    }
}

TEST_F(DialogServiceTest, AnExpiringOnHideThatHidesAnotherExpiringDialogRunsEachOnce) {
    int firstRuns = 0;
    int secondRuns = 0;
    dialogs.Show("First", {"", "", 1.0f, [&] {
                               ++firstRuns;
                               dialogs.Hide("Second");
                           }});
    dialogs.Show("Second", {"", "", 1.0f, [&] { ++secondRuns; }});
    // Both dialogs are due in one update. The first action hides the second while the expiry is
    // still in progress, so the second must not be hidden again by the expiry itself.
    Advance(1.5f);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(DialogServiceTest, TheLastShownIsOnTopAndRemainingCountsDown) {
    dialogs.Show("Shop");
    dialogs.Show("Summon", {"Summon", "", 3.0f, {}});
    ASSERT_NE(dialogs.Top(), nullptr);
    EXPECT_EQ(dialogs.Top()->name, "Summon");
    Advance(1.0f);
    EXPECT_FLOAT_EQ(dialogs.Remaining(*dialogs.Top()), 2.0f);
    // Zero here means no lifetime, not a dialog about to expire.
    EXPECT_FLOAT_EQ(dialogs.Remaining(*dialogs.Find("Shop")), 0.0f);
}

class NoticeBoardTest : public testing::Test {
protected:
    // Lists the texts in the board's own order, oldest first, so the tests check order as well as
    // presence.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& notice : board.Notices()) texts.push_back(notice.text);
        return texts;
    }
    void Advance(float seconds) {
        clock.Advance(seconds);
        board.Update();
    }
    Clock clock{"Real", nullptr};
    // Room for three notices; the capacity test relies on this number.
    NoticeBoard board{clock, 3};
};

TEST_F(NoticeBoardTest, NoticesGoWhenTheirLifetimeEnds) {
    board.Post("Not enough gems", 1.0f);
    board.Post("Saved", 3.0f);
    board.Post("Bad lifetime", -2.0f);  // the default, 2 s
    Advance(1.0f);
    // A notice goes at exactly its lifetime. The negative one runs to 2 s and so outlasts this
    // step.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Saved", "Bad lifetime"}));
    Advance(1.0f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Saved"}));
    Advance(1.0f);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(NoticeBoardTest, ARepeatedTextRestartsInsteadOfStacking) {
    board.Post("Not enough gold", 1.0f);
    board.Post("Saved", 1.0f);
    Advance(0.8f);
    // The repeat moves to the back and now ends at 1.8 s. "Saved" still ends at 1.0 s, so at 1.3 s
    // the repeated text is alone.
    board.Post("Not enough gold", 1.0f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Saved", "Not enough gold"}));
    Advance(0.5f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Not enough gold"}));
}

TEST_F(NoticeBoardTest, TheOldestGivesWayAtCapacity) {
    for (const char* text : {"a", "b", "c", "d"}) board.Post(text);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(NoticeBoardTest, OpacityFadesInAndOut) {
    board.Post("Hello", 1.0f);
    // A copy, so its opacity can still be asked for after its lifetime.
    const auto notice = board.Notices().front();
    EXPECT_FLOAT_EQ(board.Opacity(notice), 0.0f);
    // Moves the clock without Update: opacity follows from the time alone, and the board removes
    // nothing meanwhile.
    clock.Advance(0.5f);
    EXPECT_FLOAT_EQ(board.Opacity(notice), 1.0f);
    clock.Advance(0.35f);
    // At 0.85 s, with 0.15 s left, the fade-out is halfway.
    EXPECT_NEAR(board.Opacity(notice), 0.5f, 1e-4f);
    clock.Advance(0.5f);
    // Past the end the opacity stays at zero instead of turning negative.
    EXPECT_FLOAT_EQ(board.Opacity(notice), 0.0f);
}

}  // namespace
