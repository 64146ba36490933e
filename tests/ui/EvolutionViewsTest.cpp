// The evolution detail and the evolve dialog on the shipped game: the grade stars, the pages with
// their buttons, dots, points and models, and the evolution with its grow-in, which keeps the dialog
// open until it ends and changes nothing in the profile without the points.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/ui/tower/TowerViews.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::UI::Tower::EvolutionDetail;
using K590::UI::Tower::EvolveDialog;
using K590::UI::Tower::GradeStars;
using K590::UI::Tower::TowerViews;

// The star is repeated once per grade, held between one and six. Grade 0 still shows one star, and
// grade 9 shows six followed by the rest, 9 - 6 = 3, in the suffix format.
TEST(GradeStarsTest, OneToSixStarsThenTheGradesBeyond) {
    struct Case {
        std::int32_t grade;
        const char* text;
    };
    const Case cases[] = {{0, "<cspace=-2em>*</cspace>"},
                          {1, "<cspace=-2em>*</cspace>"},
                          {3, "<cspace=-2em>***</cspace>"},
                          {6, "<cspace=-2em>******</cspace>"},
                          {9, "<cspace=-2em>******</cspace> +3"}};
    for (const Case& c : cases) EXPECT_EQ(GradeStars(c.grade, "*", " +{0}"), c.text) << c.grade;
}

// Gives each test a new game and its tower views, with the Gattling Gun as the tower under test.
// The views use the game, the dialog service and the clock, so they are declared last of these and
// destroyed first.
class EvolutionViewsTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frame();
        views = std::make_unique<TowerViews>(game->Manager(), game->Player(), dialogs, K590Test::ShippedStrings());
        // The tower collection is indexed in two ways: by name it yields the tower's data, and by
        // that data, as in Points(), the evolution points held.
        gun = game->Player().Towers()["Gattling Gun"];
    }
    std::int32_t Points() const { return game->Player().Towers()[gun]; }
    // Adding a tower the player already owns adds to its points and does not replace them, so
    // callers wanting an exact total subtract Points() first.
    void GivePoints(std::int32_t points) { game->Player().Towers().AddTower("Gattling Gun", points); }
    EvolutionDetail& Evolution() { return views->Evolution(); }
    EvolveDialog& Evolve() { return views->Evolve(); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::Clock realClock{"Real", nullptr};
    Engine::DialogService dialogs{realClock};
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<TowerViews> views;
    K590::Data::Tower::TowerData* gun = nullptr;
};

TEST_F(EvolutionViewsTest, PagesThroughTheGradesWithTheEvolveButtonOnTheTowersOwn) {
    // The grade is set before the points are asked for, because the number required depends on the
    // current grade.
    gun->SetGrade(3);
    GivePoints(gun->RequiredEvolutionPoints());
    game->Manager().ShowEvolutionDetail(gun);
    ASSERT_TRUE(dialogs.IsShown(EvolutionDetail::DialogName));
    EXPECT_EQ(Evolution().NameText(), gun->DisplayName());

    // What the detail must show after the step with the same index. The evolve flag also stands
    // for the arrows and for the button taking taps, since the points suffice.
    struct Page {
        std::int32_t page;
        bool previous;
        bool next;
        bool evolve;
        const char* model;
        const char* nextModel;
    };
    // Opens on page 3, then forward past the end and back past the start.
    const Page pages[] = {{3, true, true, true, "gattling-gun-g3", "gattling-gun-g4"},
                          {4, true, true, false, "gattling-gun-g4", "gattling-gun-g5"},
                          {5, true, false, false, "gattling-gun-g5", "gattling-gun-g5"},
                          {5, true, false, false, "gattling-gun-g5", "gattling-gun-g5"},
                          {4, true, true, false, "gattling-gun-g4", "gattling-gun-g5"},
                          {3, true, true, true, "gattling-gun-g3", "gattling-gun-g4"},
                          {2, true, true, false, "gattling-gun-g2", "gattling-gun-g3"},
                          {1, false, true, false, "gattling-gun-g1", "gattling-gun-g2"},
                          {1, false, true, false, "gattling-gun-g1", "gattling-gun-g2"}};
    // Runs in parallel with pages: entry i is called before row i is checked, so both lists need
    // the same length. The null first entry checks the page the view opens on, and the steps that
    // overrun either end must leave the page where it is.
    const auto steps = std::vector<void (EvolutionDetail::*)()>{nullptr,
                                                                 &EvolutionDetail::NextPage,
                                                                 &EvolutionDetail::NextPage,
                                                                 &EvolutionDetail::NextPage,
                                                                 &EvolutionDetail::PreviousPage,
                                                                 &EvolutionDetail::PreviousPage,
                                                                 &EvolutionDetail::PreviousPage,
                                                                 &EvolutionDetail::PreviousPage,
                                                                 &EvolutionDetail::PreviousPage};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        if (steps[i] != nullptr) (Evolution().*steps[i])();
        const Page& p = pages[i];
        EXPECT_EQ(Evolution().CurrentPage(), p.page) << i;
        EXPECT_EQ(Evolution().IsPreviousVisible(), p.previous) << i;
        EXPECT_EQ(Evolution().IsNextVisible(), p.next) << i;
        EXPECT_EQ(Evolution().IsEvolveVisible(), p.evolve) << i;
        EXPECT_EQ(Evolution().AreArrowsActive(), p.evolve) << i;
        EXPECT_EQ(Evolution().IsEvolveInteractable(), p.evolve) << i;
        EXPECT_EQ(Evolution().Model().modelId, p.model) << i;
        // On the last page there is no further model, so page 5 shows the grade 5 model on both
        // sides.
        EXPECT_EQ(Evolution().NextModel().modelId, p.nextModel) << i;
        EXPECT_EQ(Evolution().GradeText(), GradeStars(p.page, Evolution().startSpriteName, " +{0}")) << i;
        // Unlike the model, the next grade's stars do not stop at the last page: page 5 still
        // announces six.
        EXPECT_EQ(Evolution().NextGradeText(), GradeStars(p.page + 1, Evolution().startSpriteName, " +{0}")) << i;
        // The points held against what the page's grade needs (10, 20, 40, 80, 160).
        const std::int32_t required = gun->BaseData()->GetEvolutionPointRequired(p.page);
        EXPECT_EQ(Evolution().PointsText(), "<sprite name=icon_piece> " + std::to_string(Points()) + "/" + std::to_string(required)) << i;
        for (std::int32_t dot = 0; dot < 5; ++dot) {
            // Dots count from 0 and pages from 1, so page 3 lights dot 2 and enlarges it to 1.1.
            EXPECT_EQ(Evolution().IsDotActive(dot), dot == p.page - 1) << i << " dot " << dot;
            EXPECT_FLOAT_EQ(Evolution().DotScale(dot), dot == p.page - 1 ? 1.1f : 1.0f) << i << " dot " << dot;
        }
    }
}

// Without enough points the button on the tower's own page is visible but takes no tap and is not
// highlighted.
TEST_F(EvolutionViewsTest, TheEvolveButtonWaitsForThePoints) {
    game->Manager().ShowEvolutionDetail(gun);
    EXPECT_EQ(Evolution().CurrentPage(), 1);
    EXPECT_TRUE(Evolution().IsEvolveVisible());
    EXPECT_FALSE(Evolution().IsEvolveInteractable());
    EXPECT_FALSE(Evolution().IsEvolveHighlighted());
    // Asking for another tower's view replaces the shown one.
    game->Player().Towers().AddTower("Cannon");
    auto* cannon = game->Player().Towers()["Cannon"];
    game->Manager().ShowEvolutionDetail(cannon);
    EXPECT_EQ(Evolution().Tower(), cannon);
    // One dialog remains: the second request reuses the view and does not stack another on top.
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// Follows a paid evolution from the detail to the closed dialog. Grade, points and save change at
// once, while the new model takes two seconds to grow and holds the dialog open for that time.
TEST_F(EvolutionViewsTest, EvolvingRaisesTheGradeAndTheDialogStaysUntilTheNewModelHasGrown) {
    // Tops the total up to three more than required, whatever was held before. Grade 1 needs 10,
    // so 13 are held and 3 remain after the evolution.
    GivePoints(gun->RequiredEvolutionPoints() + 3 - Points());
    game->Manager().ShowEvolutionDetail(gun);
    Evolution().OnEvolveTower();
    EXPECT_FALSE(dialogs.IsShown(EvolutionDetail::DialogName));
    // The manager must let go of the detail as well, not just have its dialog hidden.
    EXPECT_EQ(game->Manager().ShownEvolutionDetail(), nullptr);
    ASSERT_TRUE(dialogs.IsShown(EvolveDialog::DialogName));
    EXPECT_FALSE(Evolve().IsClosable());
    EXPECT_EQ(Evolve().NameText(), gun->DisplayName());
    EXPECT_EQ(Evolve().LevelText(), "Lv 1");
    EXPECT_EQ(Evolve().BarMaximum(), 10);
    EXPECT_EQ(Evolve().BarValue(), 13);
    EXPECT_EQ(Evolve().Model().modelId, "gattling-gun-g1");

    Evolve().Evolve();
    EXPECT_EQ(gun->Grade(), 2);
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(Evolve().EvolveEffectPlays(), 1u);
    EXPECT_EQ(Evolve().GradeText(), GradeStars(2, Evolve().starSpriteName, " +{0}"));
    // The bar now measures the new grade: 3 points left of the 20 that grade 2 needs.
    EXPECT_EQ(Evolve().BarMaximum(), 20);
    EXPECT_EQ(Evolve().BarValue(), 3);
    EXPECT_EQ(Evolve().Model().modelId, "gattling-gun-g2");
    // The new model starts at scale 0 and reaches 100 in two seconds, so it stands at 50 after the
    // first.
    EXPECT_FLOAT_EQ(Evolve().Model().scale.x, 0.0f);
    // The grade change was saved at once.
    EXPECT_NE(store.GetString("Tavrel.K590.PlayerData").value_or("").find("\"grade\":2"), std::string::npos);

    // Closing is refused while the model grows; a second tap does not evolve again.
    Evolve().Close();
    // Were this second tap accepted, it would restart the growth or try to evolve again with the 3
    // points left.
    Evolve().Evolve();
    EXPECT_TRUE(dialogs.IsShown(EvolveDialog::DialogName));
    EXPECT_EQ(gun->Grade(), 2);
    Evolve().Tick(1.0f);
    EXPECT_FLOAT_EQ(Evolve().Model().scale.x, 50.0f);
    EXPECT_FALSE(Evolve().IsClosable());
    Evolve().Tick(1.0f);
    EXPECT_FLOAT_EQ(Evolve().Model().scale.x, 100.0f);
    // The dialog may be closed from the moment the growth is complete.
    EXPECT_TRUE(Evolve().IsClosable());
    Evolve().Close();
    EXPECT_FALSE(dialogs.IsShown(EvolveDialog::DialogName));
    EXPECT_FALSE(Evolve().IsShown());
}

// The points counter that paid for an evolution counts down from what was held to what is left.
TEST_F(EvolutionViewsTest, ThePointsCounterCountsDownAfterAnEvolution) {
    GivePoints(gun->RequiredEvolutionPoints() + 3 - Points());
    game->Manager().ShowEvolutionDetail(gun);
    Evolution().OnEvolveTower();
    EXPECT_EQ(Evolve().BarCounterValue(), 13);
    Evolve().Evolve();
    EXPECT_EQ(Evolve().BarValue(), 3);
    // Sampled before any tick: the bar already holds 3 while the counter still shows the old 13.
    std::vector<std::int32_t> shown{Evolve().BarCounterValue()};
    float widest = 1.0f;
    // 14 steps of 0.05 s are 0.7 s, enough for the count and the pulse of its text to finish.
    for (int frame = 0; frame < 14; ++frame) {
        Evolve().Tick(0.05f);
        shown.push_back(Evolve().BarCounterValue());
        widest = std::max(widest, Evolve().PointsScale());
    }
    EXPECT_EQ(shown.front(), 13);
    EXPECT_EQ(shown.back(), 3);
    // Walking backwards, the values must not fall, which means that forwards they never rise;
    // equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "the count only goes down";
    // At least one value between 13 and 3 must have been shown, so a plain jump to the end would
    // fail.
    EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](std::int32_t v) { return v > 3 && v < 13; }), 0);
    // The text has to swell while counting and be back at its normal size at the end.
    EXPECT_GT(widest, 1.1f);
    EXPECT_FLOAT_EQ(Evolve().PointsScale(), 1.0f);
}

// Evolving without enough points leaves the grade and the stored profile as they were, yet the
// model is set again and grows in.
TEST_F(EvolutionViewsTest, EvolvingWithoutThePointsChangesNothingButStillAnimates) {
    const std::string profile = store.GetString("Tavrel.K590.PlayerData").value_or("");
    // Opened directly by name and then given its tower, since the detail's evolve button takes no
    // tap without the points.
    dialogs.Show(EvolveDialog::DialogName);
    Evolve().Initialize(gun);
    // The grade stays 1, so the model's id cannot show that it was replaced; a changed serial can.
    const auto serial = Evolve().Model().serial;
    Evolve().Evolve();
    EXPECT_EQ(gun->Grade(), 1);
    EXPECT_EQ(store.GetString("Tavrel.K590.PlayerData").value_or(""), profile);
    EXPECT_NE(Evolve().Model().serial, serial);
    EXPECT_TRUE(Evolve().IsGrowing());
    EXPECT_EQ(Evolve().GradeText(), GradeStars(1, Evolve().starSpriteName, " +{0}"));
}

}  // namespace
