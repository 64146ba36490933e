// The player menu's armory and enemy encyclopedia on the shipped game: the cells by rarity and by
// class, owned and locked kinds, purchases whose label, state and charge agree at every step, levels
// that reach the battlefield, evolution, the detail dialog, and the skill table against the draws.
#include "engine/random/Random.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/battle/tower/TowerController.h"
#include "game/data/colors/TowerRarityColor.h"
#include "game/data/tower/TowersDataBank.h"
#include "game/ui/player/PlayerMenu.h"
#include "game/ui/tower/TowerViews.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Common::Upgrade;
using K590::UI::Player::PlayerMenu;
using K590::UI::Player::PlayerMenuTab;
using K590::UI::Player::Armory::ArmoryTowerItem;

// Builds a fresh game for each test on an in-memory store, a hand-driven clock and the fixed seed
// 5, then opens a player menu over it. Tests switch to a tab, find a card by its kind's name
// through Item, act on it, and compare its texts and flags with the player's roster, the profile
// and the shipped catalogue. Menu, detail dialog and battlefield share the game's own towers, so a
// purchase made in one is expected to show in the others. The game must exist before the menu,
// which takes references and pointers into it.
class ArmoryTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frame();
        // The enemy tab gets the addresses of the map controller's own tables, so the menu must
        // not outlive the game.
        menu = std::make_unique<PlayerMenu>(
            game->Manager(), game->Player(), dialogs, K590Test::ShippedStrings(),
            PlayerMenu::EnemyCatalogue{&game->MapController().EnemyKinds(), &game->MapController().WaveTables()});
        menu->Open();
    }
    const K590::Data::Tower::TowersDataBank& Bank() const { return K590Test::ShippedAssets().tower.towersDataBank; }
    // Direct access to the player's record. Tests set gold or medals here, and raise the wallet's
    // event themselves where views already open have to follow.
    K590::Player::PlayerData& Profile() { return *game->Player().PlayerData(); }
    // The item showing the kind of that name in the armory tab.
    ArmoryTowerItem* Item(const std::string& name) {
        // Walks the cells of the current tab, skipping titles. The result points at the menu's own
        // item, so a test can keep it and watch it change; it is nullptr when no armory cell
        // carries the name.
        for (std::int32_t cell = 0; cell < menu->NumberOfCells(); ++cell) {
            if (menu->CellAt(cell) != PlayerMenu::Cell::ArmoryGroup) continue;
            auto& group = menu->ArmoryGroupAt(cell);
            for (std::size_t slot = 0; slot < 2; ++slot) {
                // A group has two slots, and an odd last kind leaves the second one hidden, so
                // visibility is checked before the name.
                if (group.Item(slot).IsShown() && group.Item(slot).KindName() == name) return &group.Item(slot);
            }
        }
        return nullptr;
    }

    // Members are destroyed in reverse order: the menu goes first, then the game, then the
    // dialogs, log, clock and store they were given. Moving a member up or down can leave one of
    // them with a dangling reference.
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::Clock realClock{"Real", nullptr};
    Engine::DialogService dialogs{realClock};
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<PlayerMenu> menu;
};

// Each title is a pair of cell index and group index. A group takes one title cell plus one cell
// per two kinds, rounded up.
TEST(PlayerMenuLayout, TitlesAndCellCountsFollowTheGroupSizes) {
    using K590::UI::Player::LayOutGroups;
    using Titles = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // In the first case 7 kinds take 4 rows, so the next title falls on cell 0 + 1 + 4 = 5; 5
    // kinds take 3 rows, putting the third title on 9, and so on to 19 cells. With keepEmpty an
    // empty group still has its title; without it the group disappears, but the ones after it keep
    // their own index, as in {0, 2}, where the title at cell 0 names group 1.
    const struct Case {
        std::vector<std::size_t> counts;
        bool keepEmpty;
        Titles titles;
        std::int32_t cells;
    } cases[] = {
        {{7, 5, 4, 3, 2, 1}, true, {{0, 0}, {5, 1}, {9, 2}, {12, 3}, {15, 4}, {17, 5}}, 19},
        {{0, 0, 0, 0, 0, 0}, true, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 6},
        {{3, 2}, false, {{0, 0}, {3, 1}}, 5},
        {{0, 2}, false, {{0, 1}}, 2},
        {{3, 0}, false, {{0, 0}}, 3},
        {{}, false, {}, 0},
    };
    for (const auto& c : cases) {
        const auto layout = LayOutGroups(c.counts, c.keepEmpty);
        EXPECT_EQ(layout.titles, c.titles);
        EXPECT_EQ(layout.cells, c.cells);
    }
    // Three kinds make two rows: (first, second) and (third alone); nothing past them.
    const std::vector<int> three{10, 11, 12};
    using K590::UI::Player::RowOf;
    // RowOf yields pointers to at most two neighbours. A row past the end, or a negative one, is
    // empty rather than an error.
    ASSERT_EQ(RowOf(three, 0).size(), 2u);
    EXPECT_EQ(*RowOf(three, 0)[1], 11);
    ASSERT_EQ(RowOf(three, 1).size(), 1u);
    EXPECT_EQ(*RowOf(three, 1)[0], 12);
    EXPECT_TRUE(RowOf(three, 2).empty());
    EXPECT_TRUE(RowOf(three, -1).empty());
}

TEST_F(ArmoryTest, TheArmoryListsEveryKindOfTheCatalogueByRarityOwnedOrLocked) {
    menu->ActiveToggle(PlayerMenuTab::Armory);
    std::int32_t expected = 0;
    for (std::int32_t rarity = 0; rarity < K590::Data::Tower::kTowerRarityCount; ++rarity) {
        // One title plus the kinds in pairs, rounded up: a rarity with 3 kinds adds 1 + (3 + 1) /
        // 2 = 3 cells. A rarity with no kinds would still add its title.
        expected += 1 + static_cast<std::int32_t>((Bank().Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity)).size() + 1) / 2);
    }
    ASSERT_EQ(menu->NumberOfCells(), expected);
    EXPECT_EQ(menu->CellAt(0), PlayerMenu::Cell::GroupTitle);
    const auto& colors = K590Test::ShippedAssets().tower.towerRarityColors;
    EXPECT_EQ(menu->GroupTitleAt(0), colors.ConstructGroupTitle(K590::Data::Tower::TowerRarity::Common, 1, Bank().TotalCommonTowers()));
    EXPECT_EQ(menu->CollectionTitle(), "Turret Collection");
    // A new player owns a single kind, hence the 1 here and in the Common title above.
    EXPECT_EQ(menu->CollectionStatus(), "1/" + std::to_string(Bank().TotalTowers()) + " Unlocked");

    // Every kind shows once, and not all of them alike.
    std::set<std::string> shown;
    std::set<std::uint32_t> looks;
    for (std::int32_t cell = 0; cell < menu->NumberOfCells(); ++cell) {
        if (menu->CellAt(cell) != PlayerMenu::Cell::ArmoryGroup) continue;
        auto& group = menu->ArmoryGroupAt(cell);
        for (std::size_t slot = 0; slot < 2; ++slot) {
            if (group.Item(slot).IsShown()) {
                // insert reports false in second when the name was already there, so a kind listed
                // twice fails at its second card. The size check after the loop then catches kinds
                // left out.
                EXPECT_TRUE(shown.insert(group.Item(slot).KindName()).second);
                // Drawn in its kind's own look, owned or locked.
                EXPECT_EQ(group.Item(slot).Model().copy.look, Bank()[group.Item(slot).KindName()]->Look()) << group.Item(slot).KindName();
                looks.insert(group.Item(slot).Model().copy.look.Key());
            }
        }
    }
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(Bank().TotalTowers()));
    // Guards against each card being drawn alike, which the comparison with the catalogue would
    // not notice if the catalogue's looks were all equal.
    EXPECT_GT(looks.size(), 1u);

    auto* gun = Item("Gattling Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->IsOwned());
    EXPECT_EQ(gun->LevelText(), "Lv 1");
    EXPECT_EQ(gun->GradeText(), "<cspace=-2em><sprite name=star></cspace>");
    // Points and requirement are read from the roster and the tower, so the check holds if the
    // shipped numbers change; just the format is fixed.
    EXPECT_EQ(gun->EvolutionText(), "<sprite name=icon_piece> " + std::to_string(game->Player().Towers()[gun->Tower()]) + "/" +
                                      std::to_string(gun->Tower()->RequiredEvolutionPoints()));
    EXPECT_FALSE(gun->IsEvolveVisible());
    EXPECT_TRUE(gun->IsUpgradeVisible());
    EXPECT_FALSE(gun->IsDeployed());
    EXPECT_FALSE(gun->Model().locked);
    EXPECT_EQ(gun->Model().copy.grade, 1);

    // A kind not owned: coloured name, no level, stars, buttons or ribbon, the grade-6 model locked, no detail.
    const auto& kind = Bank().Towers(K590::Data::Tower::TowerRarity::Mystical).front();
    auto* locked = Item(kind.Name());
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->IsOwned());
    EXPECT_EQ(locked->NameText(), colors.ConstructDisplayString(kind.Name(), kind.Rarity()));
    EXPECT_EQ(locked->LevelText(), "");
    EXPECT_EQ(locked->GradeText(), "");
    EXPECT_FALSE(locked->IsUpgradeVisible() || locked->IsEnhanceVisible() || locked->IsEvolveVisible() || locked->IsDeployed());
    EXPECT_TRUE(locked->Model().locked);
    EXPECT_EQ(locked->Model().copy.grade, 6);
    EXPECT_EQ(locked->Model().copy.modelId, kind.Model(6)->id);
    // The refusals are checked on the item itself, not just on hidden buttons: a locked kind can
    // be neither bought for nor opened, and the dialog service confirms that nothing was shown.
    EXPECT_FALSE(locked->Upgrade());
    EXPECT_FALSE(locked->ShowDetail(menu->ArmoryDetail()));
    EXPECT_FALSE(dialogs.IsShown(K590::UI::Player::Armory::ArmoryDetailDialog::DialogName));

    // The same kind again keeps its model; the kind once owned shows its own grade's model.
    const auto serial = locked->Model().copy.serial;
    locked->Initialize(&kind);
    EXPECT_EQ(locked->Model().copy.serial, serial);
    game->Player().Towers().AddTower(kind.Name());
    // Passing the owned tower instead of the catalogue kind is what turns the card from locked to
    // owned; its model drops from grade 6 to the tower's own grade 1.
    locked->Initialize(game->Player().Towers()[kind.Name()]);
    EXPECT_FALSE(locked->Model().locked);
    EXPECT_EQ(locked->Model().copy.grade, 1);
}

TEST_F(ArmoryTest, AnItemsAndTheDetailsLabelStateAndChargeAgreeAtEveryStep) {
    menu->ActiveToggle(PlayerMenuTab::Armory);
    auto* tower = game->Player().Towers()["Gattling Gun"];
    auto& detail = menu->ArmoryDetail();
    // The steps run on the same tower, so the levels add up: 1 to 2, then to 12, then to 112.
    // Prices are therefore asked anew in each round.
    const struct Case {
        Upgrade step;
        const char* name;
        int levels;
    } cases[] = {{Upgrade::x1, "x1", 1}, {Upgrade::x10, "x10", 10}, {Upgrade::x100, "x100", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The detail is set up before its toggle is switched, and the toggle writes the chosen
        // step to the game's settings. The item has no toggle of its own here, so its matching
        // label shows that it reads the shared setting.
        detail.Initialize(tower);
        if (c.step == Upgrade::x1) detail.ToggledX1(true);
        if (c.step == Upgrade::x10) detail.ToggleX10(true);
        if (c.step == Upgrade::x100) detail.ToggledX100(true);
        EXPECT_EQ(game->Manager().SettingData().Upgrade(), c.step);
        const Big price = K590::UI::Player::Armory::UpgradeCost(*tower, c.step);
        // A little short of the price: both buttons say so and buy nothing.
        Profile().SetGold(price * 0.999f);
        game->Player().Wallet().OnPlayerGoldChanged.Raise();
        menu->Refresh();
        // Looked up again in each round, after the refresh.
        auto* item = Item("Gattling Gun");
        const std::string label = std::string(c.name) + " <sprite name=icon_gold> " + price.ToString();
        EXPECT_EQ(item->UpgradePriceText(), label);
        EXPECT_EQ(detail.UpgradePriceText(), label);
        EXPECT_FALSE(item->IsUpgradeEnabled());
        EXPECT_FALSE(detail.IsUpgradeEnabled());
        const int before = tower->Level();
        // Both refusals are followed by a level check, so a purchase that reports failure but
        // still raises the level is caught.
        EXPECT_FALSE(item->Upgrade());
        EXPECT_FALSE(detail.Upgrade());
        EXPECT_EQ(tower->Level(), before);
        // Exactly the price: the item buys the step and pays all of it.
        Profile().SetGold(price);
        game->Player().Wallet().OnPlayerGoldChanged.Raise();
        EXPECT_TRUE(item->IsUpgradeEnabled());
        EXPECT_TRUE(detail.IsUpgradeEnabled());
        EXPECT_TRUE(item->Upgrade());
        EXPECT_EQ(tower->Level(), before + c.levels);
        // Starting from exactly the price, a balance of zero proves that the amount charged equals
        // the amount on the label.
        EXPECT_EQ(Profile().Gold(), Big::Zero);
        // The labels moved on to the next price.
        EXPECT_EQ(item->LevelText(), "Lv " + std::to_string(before + c.levels));
        // The purchase went through the item, yet the detail must show the new level and price
        // without being initialised again.
        EXPECT_EQ(detail.LevelText(), item->LevelText());
        EXPECT_EQ(detail.UpgradePriceText(), std::string(c.name) + " <sprite name=icon_gold> " +
                                                 K590::UI::Player::Armory::UpgradeCost(*tower, c.step).ToString());
        // Enhancing at the step, paid in medals.
        const Big medals = K590::UI::Player::Armory::EnhanceCost(*tower, c.step);
        const int rank = tower->Rank();
        // The same exact-price check for ranks: the medals are spent to zero, so the button must
        // be disabled right after the purchase.
        Profile().SetMedal(medals);
        game->Player().Wallet().OnPlayerMedalChanged.Raise();
        EXPECT_EQ(detail.EnhancePriceText(), std::string(c.name) + " <sprite name=icon_medal> " + medals.ToString());
        EXPECT_TRUE(detail.Enhance());
        EXPECT_EQ(tower->Rank(), rank + c.levels);
        EXPECT_EQ(Profile().Medal(), Big::Zero);
        EXPECT_FALSE(detail.IsEnhanceEnabled());
    }
    // The step is kept: the settings record was written with it.
    EXPECT_NE(store.GetString(K590::Managers::GameManager::SettingKey).value_or("").find("\"upgrade\":2"), std::string::npos)
        << store.GetString(K590::Managers::GameManager::SettingKey).value_or("");
}

TEST_F(ArmoryTest, ALevelBoughtInTheArmoryShowsOnTheBattlefieldAtOnceOrWhenPlaced) {
    // The tower views are made before any pedestal is selected, so that they are there when the
    // selection opens the detail.
    K590::UI::Tower::TowerViews views(game->Manager(), game->Player(), dialogs, K590Test::ShippedStrings());
    auto& manager = game->Manager();
    auto* pedestal = game->MapController().SessionPedestals().at(0);
    auto* gun = game->Player().Towers()["Gattling Gun"];
    manager.SelectPedestal(pedestal);
    manager.SpawnTower(gun);
    manager.StartGame();
    // The pedestal is selected a second time, now that it holds a tower and the game has started,
    // to bring up the tower's detail.
    manager.SelectPedestal(pedestal);
    ASSERT_TRUE(views.Detail().IsShown());
    // Ample gold for the three upgrades bought below, so none of them can fail on price.
    Profile().SetGold(Big(1e9f));
    menu->ActiveToggle(PlayerMenuTab::Armory);
    auto* item = Item("Gattling Gun");
    EXPECT_TRUE(item->IsDeployed());
    ASSERT_TRUE(item->Upgrade());
    // The tower on the pedestal and its open detail must both show the level bought in the menu,
    // with no new selection in between.
    EXPECT_EQ(pedestal->Tower()->TowerData()->Level(), 2);
    EXPECT_EQ(views.Detail().LevelText(), "Lv 2");

    // A kind not deployed: levelled in the armory, it stands with those levels when placed.
    game->Player().Towers().AddTower("Cannon");
    // Leaves the tab and comes back before looking for the Cannon, so this test does not depend on
    // an open armory noticing a new kind; AKindAddedWhileTheArmoryIsOpenShowsOwnedAtOnce covers
    // that.
    menu->ActiveToggle(PlayerMenuTab::PlayerInfo);
    menu->ActiveToggle(PlayerMenuTab::Armory);
    auto* cannon = Item("Cannon");
    ASSERT_NE(cannon, nullptr);
    EXPECT_FALSE(cannon->IsDeployed());
    ASSERT_TRUE(cannon->Upgrade());
    ASSERT_TRUE(cannon->Upgrade());
    auto* other = game->MapController().SessionPedestals().at(1);
    manager.SelectPedestal(other);
    manager.SpawnTower(game->Player().Towers()["Cannon"]);
    ASSERT_NE(other->Tower(), nullptr);
    // Level 1 when added plus two upgrades makes 3.
    EXPECT_EQ(other->Tower()->TowerData()->Level(), 3);
    const Big before = other->Tower()->TowerData()->Damage();
    EXPECT_EQ(before, game->Player().Towers()["Cannon"]->Damage());
}

TEST_F(ArmoryTest, EnoughPointsShowTheEvolveButtonInsteadOfThePurchasesUntilTheEvolution) {
    menu->ActiveToggle(PlayerMenuTab::Armory);
    auto* tower = game->Player().Towers()["Gattling Gun"];
    auto* item = Item("Gattling Gun");
    // Adding a kind already owned raises its evolution points. The full requirement is added, so
    // the total reaches it whatever the points were before, and the item must change without being
    // initialised again.
    game->Player().Towers().AddTower("Gattling Gun", tower->RequiredEvolutionPoints());
    EXPECT_TRUE(item->IsEvolveVisible());
    EXPECT_FALSE(item->IsUpgradeVisible());
    EXPECT_FALSE(item->IsEnhanceVisible());
    // The purchase is refused while an evolution waits, not merely hidden.
    EXPECT_FALSE(item->Upgrade());
    // The item's call has to succeed, and the roster's evolution follows it. Grade 2 after both
    // means that one step was made in all.
    ASSERT_TRUE(item->EvolveTower());
    game->Player().Towers().EvolveTower(tower);
    EXPECT_EQ(tower->Grade(), 2);
    EXPECT_FALSE(item->IsEvolveVisible());
    EXPECT_TRUE(item->IsUpgradeVisible());
    EXPECT_EQ(item->GradeText(), "<cspace=-2em><sprite name=star><sprite name=star></cspace>");
    EXPECT_EQ(item->Model().copy.grade, 2);
}

// A kind the roster gains while the armory is open (a summon, a shop tower) is no longer shown under
// its lock: its card shows the owned tower, its level and purchases, without reopening the tab.
TEST_F(ArmoryTest, AKindAddedWhileTheArmoryIsOpenShowsOwnedAtOnce) {
    menu->ActiveToggle(PlayerMenuTab::Armory);
    const K590::Data::Tower::BaseTowerData* added = nullptr;
    // The loop does not stop at a match, so the last unowned Common kind is used.
    for (const auto& kind : Bank().Towers(K590::Data::Tower::TowerRarity::Common)) {
        if (game->Player().Towers()[kind.Name()] == nullptr) added = &kind;
    }
    ASSERT_NE(added, nullptr);
    auto* item = Item(added->Name());
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(item->IsOwned());
    EXPECT_TRUE(item->Model().locked);

    // The item pointer was taken before this call and is read after it, with no refresh or tab
    // change: the card itself has to follow the roster.
    game->Player().Towers().AddTower(added->Name(), 1);
    ASSERT_TRUE(item->IsOwned());
    EXPECT_EQ(item->Tower(), game->Player().Towers()[added->Name()]);
    EXPECT_EQ(item->LevelText(), "Lv 1");
    EXPECT_TRUE(item->IsUpgradeVisible());
    EXPECT_FALSE(item->Model().locked);
    // The starting tower and the added one make 2.
    EXPECT_EQ(menu->CollectionStatus(), "2/" + std::to_string(Bank().TotalTowers()) + " Unlocked");

    // Closed, the menu follows the roster no more; opened again it counts the kinds afresh.
    menu->Close();
    EXPECT_FALSE(menu->IsShown());
    const K590::Data::Tower::BaseTowerData* later = nullptr;
    for (const auto& kind : Bank().Towers(K590::Data::Tower::TowerRarity::Uncommon)) {
        if (game->Player().Towers()[kind.Name()] == nullptr) later = &kind;
    }
    ASSERT_NE(later, nullptr);
    // Added while the menu is closed, so the card can be right only if opening the menu reads the
    // roster again.
    game->Player().Towers().AddTower(later->Name(), 1);
    menu->Open();
    menu->ActiveToggle(PlayerMenuTab::Armory);
    ASSERT_NE(Item(later->Name()), nullptr);
    EXPECT_TRUE(Item(later->Name())->IsOwned());
}

TEST_F(ArmoryTest, TheDetailShowsTheStatisticsTheSkillEveryRankBonusAndTheGrade) {
    menu->ActiveToggle(PlayerMenuTab::Armory);
    auto* tower = game->Player().Towers()["Gattling Gun"];
    ASSERT_TRUE(Item("Gattling Gun")->ShowDetail(menu->ArmoryDetail()));
    // The same dialog object that ShowDetail has just filled; the reference stays valid for the
    // grade changes below.
    const auto& detail = menu->ArmoryDetail();
    ASSERT_TRUE(dialogs.IsShown(K590::UI::Player::Armory::ArmoryDetailDialog::DialogName));
    EXPECT_EQ(detail.NameText(), tower->DisplayName());
    EXPECT_EQ(detail.TypeText(), "Type: " + tower->DisplayTypes());
    // Damage and DPS are taken from the tower, but 4/s and 45 are the gun's shipped numbers and
    // must be changed here if its data changes.
    EXPECT_EQ(detail.StatisticText(), "Damage " + tower->Damage().ToString() + "\nAttack speed 4/s\nDPS " + tower->DPS().ToString() + "\nRange 45");
    EXPECT_FALSE(detail.Skill().Name().empty());
    // Every bonus is listed, the last ones too, in the kind's order.
    ASSERT_EQ(detail.RankBonuses().size(), tower->Enhancements().size());
    EXPECT_EQ(detail.RankBonuses().back().rankText, std::to_string(tower->Enhancements().back().Rank()));
    EXPECT_EQ(detail.RankBonuses().front().bonusText, tower->Enhancements().front().Description(K590Test::ShippedStrings()));
    // Up to grade 6 there is a star per grade. Beyond that the stars stay at six and the rest is a
    // number: grade 8 shows six stars and +2.
    const struct Case {
        int grade;
        const char* text;
    } grades[] = {{1, "<cspace=-2em><sprite name=icon_star></cspace>"},
                  {6, "<cspace=-2em><sprite name=icon_star><sprite name=icon_star><sprite name=icon_star><sprite name=icon_star><sprite "
                      "name=icon_star><sprite name=icon_star></cspace>"},
                  {8, "<cspace=-2em><sprite name=icon_star><sprite name=icon_star><sprite name=icon_star><sprite name=icon_star><sprite "
                      "name=icon_star><sprite name=icon_star></cspace> +2"}};
    for (const auto& c : grades) {
        // The grade is set on the tower directly and the detail is not initialised again, so its
        // text has to follow the tower.
        tower->SetGrade(c.grade);
        EXPECT_EQ(detail.GradeText(), c.text) << c.grade;
    }
    menu->Close();
    EXPECT_FALSE(dialogs.IsShown(K590::UI::Player::Armory::ArmoryDetailDialog::DialogName));
    EXPECT_FALSE(detail.IsShown());
}

TEST_F(ArmoryTest, TheEncyclopediaListsRegularKindsThenBossesAndTheirDetail) {
    menu->ActiveToggle(PlayerMenuTab::EnemyInfo);
    const auto& bank = K590Test::ShippedAssets().enemy.enemies;
    // Two kinds to a row, rounded up: 5 kinds take 3 rows.
    const auto rows = [](std::size_t n) { return static_cast<std::int32_t>((n + 1) / 2); };
    ASSERT_EQ(menu->NumberOfCells(), 2 + rows(bank.CommonEnemies().size()) + rows(bank.BossEnemies().size()));
    EXPECT_EQ(menu->GroupTitleAt(0), "Enemy");
    // Cell 0 is the first title and the regular rows follow it. With 5 regular kinds they fill
    // cells 1 to 3 and the boss title is cell 4.
    const std::int32_t bossTitle = 1 + rows(bank.CommonEnemies().size());
    EXPECT_EQ(menu->CellAt(bossTitle), PlayerMenu::Cell::GroupTitle);
    EXPECT_EQ(menu->GroupTitleAt(bossTitle), "<color=#f7941d>Boss</color>");
    const auto& first = menu->EnemyGroupAt(1);
    EXPECT_EQ(first.Item(0).Kind(), &bank.CommonEnemies()[0]);
    EXPECT_FALSE(first.Item(0).IsBoss());
    const auto& boss = menu->EnemyGroupAt(bossTitle + 1);
    EXPECT_EQ(boss.Item(0).Kind(), &bank.BossEnemies()[0]);
    EXPECT_TRUE(boss.Item(0).IsBoss());
    // The same kind again keeps its model.
    auto item = first.Item(0);
    const auto serial = item.Model().serial;
    item.Initialize(&bank.CommonEnemies()[0], false);
    EXPECT_EQ(item.Model().serial, serial);

    auto& detail = menu->EnemyDetail();
    detail.Initialize(boss.Item(0).Kind(), true);
    ASSERT_TRUE(dialogs.IsShown(K590::UI::Player::EnemyInfo::EnemyDetailDialog::DialogName));
    EXPECT_EQ(detail.NameText(), bank.BossEnemies()[0].Name());
    EXPECT_EQ(detail.DescriptionText(), bank.BossEnemies()[0].Description());
    // rfind from position 0 finds a match only at the very start, so this checks the beginning of
    // the text and leaves the rest open.
    EXPECT_EQ(detail.StatisticText().rfind("Hit points " + bank.BossEnemies()[0].HitPoints().ToString(), 0), 0u);
    EXPECT_EQ(detail.SkillRows().size(), K590Test::ShippedAssets().enemy.waves.BossEnemySkills().size());
}

TEST(EnemySkillRows, AWaveAndAChanceShowInTheirFormats) {
    using K590::UI::Player::EnemyInfo::EnemySkillListItem;
    // A table for waves 50 to 99 with a chance of 0.25. The row shows just the first wave, as 50+,
    // and for a boss puts the chance after a fixed 100%.
    const K590::Data::Enemy::SkillConfiguration table(50, 99, 0.25f, {});
    const auto regular = EnemySkillListItem::Initialize(table, 50, false);
    EXPECT_EQ(regular.waveText, "50+");
    EXPECT_EQ(regular.chanceText, "25%");
    EXPECT_EQ(EnemySkillListItem::Initialize(table, 50, true).chanceText, "100% +25%");
}

TEST(EnemySkillRows, NineTablesScrollAndEightDoNot) {
    K590::Data::Enemy::WaveConfiguration waves;
    Engine::Clock clock{"Real", nullptr};
    Engine::DialogService dialogs{clock};
    const K590::Data::Enemy::BaseEnemyData kind;
    // The two counts on either side of the limit: eight rows still fit, the ninth makes the table
    // scroll.
    for (const int count : {8, 9}) {
        std::vector<K590::Data::Enemy::SkillConfiguration> tables;
        // Tables cover ten waves each without gaps: 1 to 10, 11 to 20 and so on. The last of nine
        // starts at 8 * 10 + 1, so its row reads 81+.
        for (int i = 0; i < count; ++i) tables.emplace_back(i * 10 + 1, i * 10 + 10, 0.1f, std::vector<const K590::Data::Enemy::SkillConfiguration::EnemySkill*>{});
        waves.SetBossEnemySkills(tables);
        // Made inside the loop, after the tables are set, so each count gets a new dialog on the
        // same service.
        K590::UI::Player::EnemyInfo::EnemyDetailDialog detail(&waves, dialogs, K590Test::ShippedStrings());
        detail.Initialize(&kind, true);
        EXPECT_EQ(detail.IsSkillTableScrollable(), count == 9);
        EXPECT_EQ(detail.SkillRows().back().waveText, std::to_string((count - 1) * 10 + 1) + "+");
    }
}

// Each row of the table, read from the shipped wave tables, names exactly the skills enemies of that
// class draw from its first wave to the wave before the next row.
TEST_F(ArmoryTest, TheSkillTableNamesWhatTheWaveTablesDraw) {
    const auto& waves = game->MapController().WaveTables();
    const auto& bank = game->MapController().EnemyKinds();
    for (const bool isBoss : {false, true}) {
        SCOPED_TRACE(isBoss ? "boss" : "regular");
        auto& detail = menu->EnemyDetail();
        detail.Initialize(isBoss ? &bank.BossEnemies()[0] : &bank.CommonEnemies()[0], isBoss);
        const auto& rows = detail.SkillRows();
        ASSERT_FALSE(rows.empty());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // A row holds until the next one begins: with rows starting at 1 and 11, the first is
            // tried at waves 1 and 10. The last row has no successor, so it is tried again 100
            // waves on.
            const int last = r + 1 < rows.size() ? rows[r + 1].firstWave - 1 : rows[r].firstWave + 100;
            std::set<std::string> listed;
            std::stringstream names(rows[r].skillText);
            // Splits the text at commas and drops the spaces before each name, so "A, B" gives A
            // and B. An empty text gives an empty set.
            for (std::string name; std::getline(names, name, ',');) listed.insert(name.substr(name.find_first_not_of(' ')));
            for (const int wave : {rows[r].firstWave, last}) {
                // A seed fixed by wave and class makes each run draw the same enemies. Wave 10
                // gives 79190 for a regular enemy and 79191 for a boss.
                Engine::Random random(static_cast<std::uint64_t>(wave) * 7919u + (isBoss ? 1u : 0u));
                std::set<std::string> drawn;
                int withSkill = 0;
                // Must be large enough for each listed skill to turn up at least once, because the
                // sets are compared for equality, and for the measured share to settle. Near a 50%
                // chance, 4000 draws have a standard deviation of about 0.8 points, well inside
                // the 3 allowed below.
                const int draws = 4000;
                for (int i = 0; i < draws; ++i) {
                    const auto skills = waves.GetEnemySkills(wave, isBoss, random);
                    // Counts enemies that carry a skill, not skills: an enemy with two still adds
                    // one.
                    withSkill += skills.empty() ? 0 : 1;
                    for (const auto* skill : skills) drawn.insert(skill->Name());
                }
                // For a row with no chance, the names listed are not compared; what matters is
                // that nothing is drawn.
                if (rows[r].chanceText == "0%") {
                    EXPECT_TRUE(drawn.empty()) << wave;
                } else {
                    EXPECT_EQ(drawn, listed) << "wave " << wave << ": " << rows[r].skillText;
                }
                // A boss always carries one; a regular enemy with about the chance shown.
                if (isBoss) {
                    EXPECT_EQ(withSkill, draws) << wave;
                } else {
                    // stof stops at the percent sign, so "25%" reads as 25, and 1000 of 4000 draws
                    // gives 25 as well. A boss's text would read as 100, which is why bosses are
                    // checked by count instead.
                    EXPECT_NEAR(std::stof(rows[r].chanceText), 100.0f * static_cast<float>(withSkill) / draws, 3.0f) << wave;
                }
            }
        }
    }
}

}  // namespace
