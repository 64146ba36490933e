// The player's skills in a whole game on the shipped data: the slots' unlocks, rerolls and draws, the
// mana and its regeneration, firing skills for mana, their countdowns, what each kind does on the
// battlefield, what a reset ends and what a restart brings back; and the skill file's checks.
#include "engine/assets/AssetSource.h"
#include "game/Game.h"
#include "game/skills/player/PlayerSkillCatalogue.h"
#include "game/skills/player/PlayerSkillKinds.h"
#include "game/data/skills/SkillDescription.h"
#include "game/ui/main/PlayerSkillButton.h"
#include "game/ui/player/PlayerMenu.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using namespace Tavrel;
using K590::Player::SkillData;
using K590::Player::SkillSlot;
using Common::Numerics::Big;

// Runs a whole game for each test. The members are destroyed in reverse order, so `game` goes
// first, while the store, clock and log it was given still exist. `messages` stands before `log`
// because the log is built on it.
class PlayerSkills : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // Also serves as a restart in the middle of a test: the store is kept, so the new game finds
    // what the old one left there. The old game is destroyed before the new one is built;
    // assigning alone would construct the second while the first still lived on the same store.
    void Start() {
        game.reset();
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frame();
    }
    K590::Managers::PlayerController& Player() { return game->Player(); }
    K590::Player::SkillDeck& Deck() { return game->Player().Skills(); }
    K590::Player::PlayerData& Profile() { return *game->Player().PlayerData(); }

    // The slot holds a skill of that id from now on (owned when it was not).
    SkillData& Slot(int index, const std::string& id) {
        // The profile owns the skills and a slot only points at one, so references handed out here
        // survive a later change of the slot.
        SkillData* skill = Profile().GetSkill(id);
        if (skill == nullptr) {
            skill = &Profile().AddSkill(std::make_unique<SkillData>(id));
            skill->Initialize(K590Test::ShippedAssets().playerSkills.CreateInstance(id, game->Skills()));
        }
        // Opening the slot directly skips the deck's price and its draw, so no gems are spent and
        // the test picks the skill. It also replaces what an open slot held.
        Deck().GetSkillSlot(index)->Unlock(skill);
        return *skill;
    }
    // The run started with a tower, which then comes off so that the enemies gather on the road.
    void StartRun() {
        // Towers are placed and removed through the selected pedestal, which is why it is selected
        // again before the removal and let go at the end.
        auto* pedestal = game->MapController().SessionPedestals().front();
        game->Manager().SelectPedestal(pedestal);
        game->Manager().SpawnTower(Player().Towers()["Gattling Gun"]);
        game->Manager().StartGame();
        game->Manager().SelectPedestal(pedestal);
        game->Manager().RemoveTower();
        game->Manager().SelectPedestal(nullptr);
        // Waits at most 3,600 frames, a minute of play at 60 frames a second, so a run that sends
        // no enemies fails at the check below instead of looping forever.
        for (int frame = 0; frame < 60 * 60 && game->MapController().ActiveEnemies().size() < 3; ++frame) game->Frame();
        ASSERT_GE(game->MapController().ActiveEnemies().size(), 3u);
    }
    // A tick is the 60 frames that make one second of play. Going through whole frames lets the
    // game itself drive the mana, the countdowns and the battlefield.
    void Ticks(int count) { game->Frames(60 * count); }
    // Gives the catalogue's own record, which the player's upgrades do not touch, so expected
    // values can be worked out from it. The id must exist, since the result of the search is
    // dereferenced.
    const K590::Data::Skills::Player::PlayerSkill& Authored(const std::string& id) {
        return *K590Test::ShippedAssets().playerSkills.Find(id);
    }

    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    std::vector<std::string> messages;
    const Engine::Log log = Engine::Log::Recording(messages);
    std::unique_ptr<K590::Game> game;
};

TEST_F(PlayerSkills, ANewPlayerHoldsTheInitialSkillInTheFirstSlotAndUnlocksTheOthersForNewSkills) {
    ASSERT_EQ(Profile().Skills().size(), 1u);
    EXPECT_EQ(Deck().GetSkillSlot(0)->Skill()->SkillId(), "AirStrike");
    // The index is held to the three slots.
    EXPECT_EQ(Deck().GetSkillSlot(-1), Deck().GetSkillSlot(0));
    EXPECT_EQ(Deck().GetSkillSlot(5), Deck().GetSkillSlot(2));

    // A new player has 100 gems and the middle slot costs 50, which leaves the 50 checked below.
    auto* second = Deck().GetSkillSlot(1);
    ASSERT_TRUE(Deck().CanUnlockSkill(second));
    ASSERT_TRUE(Deck().UnlockSkillSlot(second));
    EXPECT_EQ(Profile().Gem(), Big(50.0f));
    ASSERT_EQ(Profile().Skills().size(), 2u);
    EXPECT_NE(second->SkillId(), "AirStrike");
    // The same object, not an equal one: the slot points at the skill that the profile owns.
    EXPECT_EQ(second->Skill(), Profile().GetSkill(second->SkillId()));
    // Open once: a second unlock is refused and charges nothing; the last slot costs 100.
    EXPECT_FALSE(Deck().UnlockSkillSlot(second));
    EXPECT_EQ(Profile().Gem(), Big(50.0f));
    EXPECT_FALSE(Deck().CanUnlockSkill(Deck().GetSkillSlot(2)));
    // The 50 gems left would cover a reroll at 20, so this refusal comes from the slot still being
    // locked.
    EXPECT_FALSE(Deck().RerollSkillSlot(Deck().GetSkillSlot(2)));
    EXPECT_EQ(Profile().Gem(), Big(50.0f));
}

TEST_F(PlayerSkills, DrawsBringBackAnUnslottedOwnedSkillOrANewOneAndNeverASlottedOne) {
    // Added to the initial 100 this makes 1,200 gems, the price of exactly sixty rerolls. Opening
    // the two slots through the helper costs nothing.
    Player().ReceiveGem(Big(1100.0f));
    std::set<std::string> seen;
    int broughtBack = 0;
    Slot(1, "Morale");
    Slot(2, "Quicken");
    for (int draw = 0; draw < 60; ++draw) {
        const auto owned = Profile().Skills().size();
        // The draws go round the three slots in turn, so each one is rerolled twenty times.
        auto* slot = Deck().GetSkillSlot(draw % 3);
        const std::string before = slot->SkillId();
        ASSERT_TRUE(Deck().RerollSkillSlot(slot));
        // A reroll may not give back the skill that was just in the slot, even though that skill
        // is owned.
        EXPECT_NE(slot->SkillId(), before);
        int holders = 0;
        for (int index = 0; index < 3; ++index) holders += Deck().GetSkillSlot(index)->SkillId() == slot->SkillId() ? 1 : 0;
        EXPECT_EQ(holders, 1) << "a skill sits in two slots";
        // When the number of owned skills did not grow, the draw must have returned one that was
        // owned already.
        broughtBack += Profile().Skills().size() == owned ? 1 : 0;
        seen.insert(slot->SkillId());
    }
    // Every kind came to be owned, and from then on every draw brought one back.
    EXPECT_EQ(Profile().Skills().size(), K590Test::ShippedAssets().playerSkills.Count());
    // Three skills are owned at the start, so only the remaining kinds can come as new ones; all
    // other draws of the sixty are returns.
    EXPECT_GT(broughtBack, 20);
    EXPECT_GT(seen.size(), 8u);
    // Sixty rerolls at 20 gems spent the 1,200.
    EXPECT_LT(Profile().Gem(), Big(1.0f));
}

TEST_F(PlayerSkills, ManaRegeneratesOnlyWhileTheRunIsStartedAndStopsAtItsMaximum) {
    // The run has not started yet, so five seconds must pass without adding anything.
    Profile().SetMana(50.0f);
    Ticks(5);
    EXPECT_FLOAT_EQ(Profile().Mana(), 50.0f);
    StartRun();
    // At 10 a second one tick would lead from 95 to 105; the maximum cuts it to 100.
    Profile().SetMana(95.0f);
    Profile().SetManaRegen(10.0f);
    int raised = 0;
    // Subscribed after the mana was set by hand, so only changes made by the regeneration are
    // counted.
    const auto counting = Player().OnPlayerManaChanged.Subscribe([&] { ++raised; });
    Ticks(1);
    EXPECT_FLOAT_EQ(Profile().Mana(), 100.0f);
    EXPECT_EQ(raised, 1);
    Ticks(1);
    EXPECT_FLOAT_EQ(Profile().Mana(), 100.0f);
    // Full mana does not change in the second tick, and without a change no event is raised.
    EXPECT_EQ(raised, 1);
}

TEST_F(PlayerSkills, RegenMultipliesTheRegenerationWhileItRuns) {
    StartRun();
    auto& regen = Slot(1, "Regen");
    ASSERT_TRUE(Deck().UseSkill(&regen));
    // The strength is the part added on top of the normal rate, so a strength of 2, for example,
    // would mean three times the regeneration.
    const float factor = Authored("Regen").Strength() + 1.0f;
    EXPECT_FLOAT_EQ(Player().Modifiers().RegenPercentage(), factor);
    // Set after the firing, because using the skill takes its cost from the mana.
    Profile().SetMana(10.0f);
    Ticks(1);
    // One second at the new player's rate of 0.2, multiplied by the factor.
    EXPECT_NEAR(Profile().Mana(), 10.0f + 0.2f * factor, 1e-4f);
}

TEST_F(PlayerSkills, ASkillFiresOnlyWithItsManaAndNotAgainWhileCoolingDownOrRunning) {
    StartRun();
    auto& morale = Slot(1, "Morale");
    Profile().SetMana(morale.ManaCost() - 1.0f);
    EXPECT_FALSE(Deck().UseSkill(&morale));
    EXPECT_FALSE(morale.IsActive());
    // Exactly its cost is enough and leaves nothing.
    Profile().SetMana(morale.ManaCost());
    ASSERT_TRUE(Deck().UseSkill(&morale));
    EXPECT_FLOAT_EQ(Profile().Mana(), 0.0f);
    // With the mana full again, the refusals below can only come from the skill still running or
    // cooling down.
    Profile().SetMana(100.0f);
    EXPECT_FALSE(Deck().CanUseSkill(&morale));
    EXPECT_FALSE(Deck().UseSkill(&morale));
    EXPECT_FLOAT_EQ(Profile().Mana(), 100.0f);
}

TEST_F(PlayerSkills, EnemyTargetingKindsFailWithNoEnemyAndChargeNothing) {
    // The run is not started here, so there is no enemy to aim at. Full mana on each pass leaves
    // the missing target as the only reason to refuse.
    for (const char* id : {"AbsoluteZero", "AirStrike", "ColdWave", "Gigavolt", "MagneticBomb"}) {
        auto& skill = Slot(1, id);
        Profile().SetMana(100.0f);
        EXPECT_FALSE(Deck().UseSkill(&skill)) << id;
        EXPECT_FLOAT_EQ(Profile().Mana(), 100.0f) << id;
        // A firing that fails must not start the cooldown either, or the player would wait for a
        // skill that did nothing.
        EXPECT_FALSE(skill.IsOnCooldown()) << id;
    }
}

TEST_F(PlayerSkills, EachSwitchTurnsItsEffectOnForItsDurationAndOffAfter) {
    // `read` picks the modifier that the skill drives, `rest` is its value while the skill is off,
    // and `plus` is what is added to the strength while it is on.
    struct Case {
        const char* id;
        std::function<float(const K590::Player::PlayerWideModifiers&)> read;
        float rest;
        float plus;
    };
    // Overclocking, Quicken and Regen are factors that rest at 1 and rise to 1 plus the strength.
    // Morale is a plain addition that rests at 0. Gamble is read as 1 plus the strength while on,
    // yet rests at 0 and not at 1.
    const std::vector<Case> cases = {
        {"Gamble", [](const auto& m) { return m.GamblePercentage(); }, 0.0f, 1.0f},
        {"Morale", [](const auto& m) { return m.MoralePercentage(); }, 0.0f, 0.0f},
        {"Overclocking", [](const auto& m) { return m.OverclockPercentage(); }, 1.0f, 1.0f},
        {"Quicken", [](const auto& m) { return m.QuickenPercentage(); }, 1.0f, 1.0f},
        {"Regen", [](const auto& m) { return m.RegenPercentage(); }, 1.0f, 1.0f},
    };
    StartRun();
    for (const auto& c : cases) {
        auto& skill = Slot(1, c.id);
        Profile().SetMana(100.0f);
        ASSERT_TRUE(Deck().UseSkill(&skill)) << c.id;
        EXPECT_FLOAT_EQ(c.read(Player().Modifiers()), Authored(c.id).Strength() + c.plus) << c.id;
        // The tick after the firing lets the fraction of a second pass; then a second a tick.
        Ticks(static_cast<int>(skill.Definition()->Duration()));
        EXPECT_TRUE(skill.IsActive()) << c.id;
        // Since the first tick only uses up a fraction, an effect of 3 seconds is still on after
        // three ticks and ends with the fourth.
        Ticks(1);
        EXPECT_FALSE(skill.IsActive()) << c.id;
        EXPECT_FLOAT_EQ(c.read(Player().Modifiers()), c.rest) << c.id;
        // This needs each of the five shipped skills to have a cooldown longer than its duration.
        EXPECT_TRUE(skill.IsOnCooldown()) << c.id;
    }
}

TEST_F(PlayerSkills, SwitchesReachTheTowersAndGambleShowsTheGoldBoost) {
    StartRun();
    // The tower was taken off the battlefield when the run was prepared, but the player still
    // holds it and its numbers can be read.
    auto* tower = Player().Towers()["Gattling Gun"];
    const float chance = tower->CriticalChance();
    const Big damage = tower->Damage();
    // Starts at a value that no duration has, so the check below fails when the event is not
    // raised.
    float boostTime = -1.0f;
    const auto watching = game->Manager().Boosts().OnGoldBoostDurationChanged.Subscribe([&](float seconds) { boostTime = seconds; });
    for (const char* id : {"Morale", "Overclocking", "Gamble"}) {
        Profile().SetMana(100.0f);
        // Overclocking takes slot 1 from Morale, whose effect goes on: putting a skill in a slot
        // directly ends nothing, unlike a reroll. That is why both effects are measured together
        // below.
        ASSERT_TRUE(Deck().UseSkill(&Slot(id == std::string("Gamble") ? 2 : 1, id))) << id;
    }
    EXPECT_FLOAT_EQ(tower->CriticalChance(), chance + Authored("Morale").Strength());
    // The two combine differently: Morale adds its strength to the chance, while Overclocking
    // multiplies the damage.
    EXPECT_EQ(tower->Damage(), damage * (Authored("Overclocking").Strength() + 1.0f));
    EXPECT_FLOAT_EQ(boostTime, Authored("Gamble").Duration());
    const Big gold = Profile().Gold();
    Player().ReceiveGold(Big(10.0f));
    // The boost applies to gold as it is received: with a strength of 1, for example, the 10 would
    // arrive as 20.
    EXPECT_EQ(Profile().Gold(), gold + Big(10.0f * (Authored("Gamble").Strength() + 1.0f)));
}

TEST_F(PlayerSkills, StrikesTakeTheirShareOfMaximumHitPointsWithTheEffectUpgrade) {
    StartRun();
    // Must be set before the firing, since the strike does its damage within the call that fires
    // it.
    Profile().SetSkillEffectBonus(0.5f);
    auto& gigavolt = Slot(1, "Gigavolt");
    std::vector<float> before;
    for (const auto* enemy : game->MapController().ActiveEnemies()) before.push_back(enemy->CurrentHPPercentage());
    ASSERT_TRUE(Deck().UseSkill(&gigavolt));
    float taken = 0.0f;
    const auto& enemies = game->MapController().ActiveEnemies();
    // No frame runs between the two readings, so the enemies still match by position; the second
    // bound covers a list that became shorter. Summing all losses makes the check independent of
    // which enemy was struck.
    for (std::size_t i = 0; i < before.size() && i < enemies.size(); ++i) taken += before[i] - enemies[i]->CurrentHPPercentage();
    // Uses the raw authored strength, raised by the bonus of 0.5 to 1.5 times its value.
    EXPECT_NEAR(taken, Authored("Gigavolt").Authored().strength * 1.5f, 1e-4f);
    // An instant kind runs no effect, yet cools down.
    EXPECT_FALSE(gigavolt.IsActive());
    EXPECT_TRUE(gigavolt.IsOnCooldown());
}

TEST_F(PlayerSkills, AnAirStrikeHitsEveryEnemyAndHoldsItUntilTheStrikeEnds) {
    StartRun();
    auto& strike = Slot(0, "AirStrike");
    // A copy of the list, because the game changes its own list as enemies come and go, while this
    // test follows those present at the firing.
    const auto enemies = game->MapController().ActiveEnemies();
    ASSERT_TRUE(Deck().UseSkill(&strike));
    // Unlike the instant kinds, the strike needs time to reach its targets, so the hits are read
    // two seconds after the firing.
    game->Frames(60 * 2);
    int hurt = 0, held = 0;
    for (const auto* enemy : enemies) {
        if (enemy->IsDead()) continue;
        hurt += enemy->CurrentHPPercentage() < 1.0f ? 1 : 0;
        held += enemy->IsHeld() ? 1 : 0;
    }
    // At least three enemies were there, and those already dead are skipped above, so two are
    // asked for and not all.
    EXPECT_GE(hurt, 2);
    EXPECT_GE(held, 2);
    // The countdown needs one tick more than the duration, because the first tick after a firing
    // takes no whole second.
    Ticks(static_cast<int>(strike.Definition()->Duration()) + 1);
    EXPECT_FALSE(strike.IsActive());
    for (const auto* enemy : enemies) {
        if (!enemy->IsDead()) {
            EXPECT_FALSE(enemy->IsHeld());
        }
    }
}

TEST_F(PlayerSkills, AColdWaveHoldsEveryEnemyAndLetsGoOfOnlyTheLivingOnes) {
    StartRun();
    auto& wave = Slot(1, "ColdWave");
    const auto enemies = game->MapController().ActiveEnemies();
    ASSERT_TRUE(Deck().UseSkill(&wave));
    // The hold takes effect in the firing itself, before any frame has run.
    for (const auto* enemy : enemies) EXPECT_TRUE(enemy->IsHeld());
    // One dies while held: it is forgotten and its frost goes.
    auto* victim = enemies.front();
    victim->ReceiveDamage(1.0f);
    ASSERT_TRUE(victim->IsDead());
    // One frame lets the game deal with the death while the wave is still running, so the wave has
    // to let go of a dead enemy before its own end.
    game->Frame();
    Ticks(static_cast<int>(wave.Definition()->Duration()) + 1);
    EXPECT_FALSE(wave.IsActive());
    for (const auto* enemy : enemies) {
        if (enemy != victim && !enemy->IsDead()) {
            EXPECT_FALSE(enemy->IsHeld());
        }
    }
    // Ending the wave must not raise an error in the scene over the enemy that died.
    EXPECT_EQ(game->GetScene().ErrorCount(), 0u);
}

TEST_F(PlayerSkills, AnOilSpillSlowsTheEnemyClockByItsStrengthAndGivesItBack) {
    StartRun();
    auto& oil = Slot(1, "OilSpill");
    auto& clock = game->Time().EnemyClock();
    // Starting from exactly 1 matters, because the skill subtracts from the scale and later adds
    // back.
    ASSERT_FLOAT_EQ(clock.LocalTimeScale(), 1.0f);
    ASSERT_TRUE(Deck().UseSkill(&oil));
    EXPECT_FLOAT_EQ(clock.LocalTimeScale(), 1.0f - Authored("OilSpill").Strength());
    // The upgrade changing while it runs gives back what was taken, not the new strength.
    Profile().SetSkillEffectBonus(0.5f);
    // With a strength of 0.3, for example, the clock runs at 0.7. Adding back the upgraded 0.45
    // would leave it at 1.15, faster than before the skill.
    Ticks(static_cast<int>(oil.Definition()->Duration()) + 1);
    EXPECT_FLOAT_EQ(clock.LocalTimeScale(), 1.0f);
}

TEST_F(PlayerSkills, RerollingARunningSkillEndsItsEffectAtOnce) {
    StartRun();
    Player().ReceiveGem(Big(100.0f));
    auto& overclock = Slot(1, "Overclocking");
    ASSERT_TRUE(Deck().UseSkill(&overclock));
    // The reroll has to switch the effect off, since the skill leaves the slot while still
    // running. The reference taken above stays valid, because the profile goes on owning the
    // skill.
    ASSERT_TRUE(Deck().RerollSkillSlot(Deck().GetSkillSlot(1)));
    EXPECT_FALSE(overclock.IsActive());
    EXPECT_FLOAT_EQ(Player().Modifiers().OverclockPercentage(), 1.0f);
    // Ending early does not cancel the cooldown, so a reroll is no way to get a skill ready
    // sooner.
    EXPECT_TRUE(overclock.IsOnCooldown());
}

TEST_F(PlayerSkills, UpgradesShortenTheCooldownAndLengthenTheDuration) {
    // The cooldown bonus is a share taken off, 1 - 0.2 = 0.8, and the duration bonus a share put
    // on, 1 + 0.5 = 1.5.
    Profile().SetSkillCoolDownBonus(0.2f);
    Profile().SetSkillDurationBonus(0.5f);
    auto& morale = Slot(1, "Morale");
    EXPECT_FLOAT_EQ(morale.Cooldown(), 0.8f * Authored("Morale").Authored().cooldown);
    EXPECT_FLOAT_EQ(morale.Definition()->Duration(), 1.5f * Authored("Morale").Authored().duration);
    // The catalogue's record stays plain: its tooltip shows the authored numbers.
    EXPECT_FLOAT_EQ(Authored("Morale").Cooldown(), Authored("Morale").Authored().cooldown);
}

TEST_F(PlayerSkills, AResetEndsTheRunningSkillsButNotTheirCooldowns) {
    StartRun();
    auto& quicken = Slot(1, "Quicken");
    auto& oil = Slot(2, "OilSpill");
    Profile().SetMana(100.0f);
    // Two skills run at once so that the reset must end both kinds of effect: a modifier of the
    // player and a change to the enemy clock.
    ASSERT_TRUE(Deck().UseSkill(&quicken));
    ASSERT_TRUE(Deck().UseSkill(&oil));
    ASSERT_TRUE(game->Manager().ResetGame(false, false));
    EXPECT_FLOAT_EQ(Player().Modifiers().QuickenPercentage(), 1.0f);
    EXPECT_FLOAT_EQ(game->Time().EnemyClock().LocalTimeScale(), 1.0f);
    EXPECT_FALSE(Deck().GetSkillSlot(1)->Skill()->IsActive());
    // The cooldowns go on: a reset does not make a skill ready again.
    EXPECT_TRUE(Deck().GetSkillSlot(1)->Skill()->IsOnCooldown());
    EXPECT_EQ(game->GetScene().ErrorCount(), 0u);
}

TEST_F(PlayerSkills, ARestartBringsBackTheSlotsTheirSkillsAndTheManaWithEverySkillReady) {
    StartRun();
    // Goes through the deck and not the helper, so the 50 gems paid here are also part of what the
    // restart must bring back.
    ASSERT_TRUE(Deck().UnlockSkillSlot(Deck().GetSkillSlot(1)));
    const std::string second = Deck().GetSkillSlot(1)->SkillId();
    auto& strike = *Deck().GetSkillSlot(0)->Skill();
    // The initial skill fires only when there are enemies, which is why the run is started first.
    ASSERT_TRUE(Deck().UseSkill(const_cast<SkillData*>(&strike)));
    // Read after the firing, so the value to be restored is the one with the cost already taken.
    const float mana = Profile().Mana();
    game->Pause(true);
    // The old game and its objects are gone after this call, `strike` included, so everything
    // below is read afresh from the new one.
    Start();
    EXPECT_FALSE(Deck().GetSkillSlot(1)->IsLocked());
    EXPECT_EQ(Deck().GetSkillSlot(1)->SkillId(), second);
    ASSERT_NE(Deck().GetSkillSlot(1)->Skill(), nullptr);
    // A restored skill must also get its definition again, or it would have an id but nothing to
    // fire.
    EXPECT_NE(Deck().GetSkillSlot(1)->Skill()->Definition(), nullptr);
    EXPECT_TRUE(Deck().GetSkillSlot(2)->IsLocked());
    EXPECT_FLOAT_EQ(Profile().Mana(), mana);
    // The strike was fired just before the restart, so this shows that a cooldown does not carry
    // over.
    EXPECT_FALSE(Deck().GetSkillSlot(0)->Skill()->IsOnCooldown());
    EXPECT_EQ(Profile().Gem(), Big(50.0f));
}

// A definition whose numbers a test sets, to follow the countdown alone.
class Timed final : public K590::Data::Skills::Player::PlayerSkill {
public:
    // The third and fourth values are the cooldown and the duration; the mana cost is 0, and
    // firing through `SkillData` involves no deck.
    Timed(float cooldown, float duration) { SetAuthored({"icon", 0.0f, cooldown, duration, 0.0f}); }
    std::unique_ptr<K590::Data::Skills::Base::BaseSkill> Clone() const override { return std::make_unique<Timed>(*this); }
    // The count is raised before the comparison, so this succeeds on each call. A refused second
    // firing must therefore come from `SkillData` and not from the definition.
    bool Activate() override { return ++activations > 0; }
    void Deactivate() override { ++deactivations; }
    int activations = 0;
    int deactivations = 0;

protected:
    std::vector<float> DescriptionValues() const override { return {}; }
};

TEST(PlayerSkillCountdown, TheEffectEndsOnItsOwnTimeWhateverTheCooldown) {
    struct Case {
        float cooldown, duration;
        int ticksActive;
    };
    // The first tick after the firing only lets the fraction of a second pass.
    for (const Case& c : {Case{10, 3, 3}, Case{2, 5, 5}, Case{1, 1, 1}}) {
        SkillData skill("timed");
        auto definition = std::make_unique<Timed>(c.cooldown, c.duration);
        // Kept because ownership moves to the skill on the next line, and the counter is read
        // through this pointer at the end.
        auto* timed = definition.get();
        skill.Initialize(std::move(definition));
        ASSERT_TRUE(skill.Active());
        EXPECT_FALSE(skill.Active()) << "fired twice while running";
        skill.ReduceCooldown(1.0f);
        for (int tick = 0; tick < c.ticksActive; ++tick) {
            EXPECT_TRUE(skill.IsActive()) << c.cooldown << "/" << c.duration << " tick " << tick;
            skill.ReduceCooldown(1.0f);
        }
        EXPECT_FALSE(skill.IsActive()) << c.cooldown << "/" << c.duration;
        // Exactly one call: ending the effect twice would take back a modifier twice.
        EXPECT_EQ(timed->deactivations, 1);
        // Cooldown 10 with 3 seconds active leaves 7; cooldown 2 with 5 seconds would give -3 and
        // is held at 0.
        EXPECT_FLOAT_EQ(skill.RemainingCooldown(), std::max(0.0f, c.cooldown - c.ticksActive));
    }
}

TEST(PlayerSkillCatalogue, NamesEachBrokenSkillByPathAndRule) {
    // `value` is JSON text put in place of one member, and `rule` is a piece of the expected
    // message, so the wording around it may change.
    struct Case {
        const char* member;
        const char* value;
        const char* path;
        const char* rule;
    };
    // The values are parsed as JSON, so strings carry their own quotes inside the raw literals,
    // while numbers stand bare.
    const std::vector<Case> cases = {
        {"kind", R"("Meteor")", "$.skills[0].kind", "must be one of"},
        {"manaCost", "-1", "$.skills[0].manaCost", "not"},
        {"cooldown", "0", "$.skills[0].cooldown", "greater than 0"},
        {"duration", "0", "$.skills[0].duration", "greater than 0"},
        {"strength", "1.5", "$.skills[0].strength", "fraction"},
        {"icon", R"("")", "$.skills[0].icon", "empty"},
    };
    for (const auto& c : cases) {
        // A sound skill to start from: with a single member replaced, the first problem reported
        // belongs to that member.
        Engine::Json skill = Engine::ParseJson(
            R"({"id": "oil", "kind": "OilSpill", "name": "Oil", "description": "{0}", "icon": "drop", "manaCost": 5,
                "cooldown": 9, "duration": 3, "strength": 0.3})");
        skill[c.member] = Engine::ParseJson(c.value);
        Engine::MemoryAssetSource source;
        source.Put(K590::Data::Skills::Player::kPlayerSkillsFile, Engine::DumpJson(Engine::Json{{"skills", Engine::Json::array({skill})}}));
        K590::Data::AssetReport report;
        const auto catalogue = K590::Data::Skills::Player::LoadPlayerSkillCatalogue(source, report);
        // A skill with a broken member is left out altogether and not loaded with a value filled
        // in.
        EXPECT_EQ(catalogue.Count(), 0u) << c.member;
        ASSERT_FALSE(report.Ok()) << c.member;
        const auto& problem = report.Problems().front();
        EXPECT_NE(problem.file.find("playerSkills.json"), std::string::npos);
        EXPECT_EQ(problem.path, c.path);
        EXPECT_NE(problem.rule.find(c.rule), std::string::npos) << problem.rule;
    }
}

TEST(PlayerSkillCatalogue, TheShippedFileHoldsEveryKind) {
    std::set<std::string> kinds;
    // Collects ids and compares them with the names of the kinds, so in the shipped file the two
    // must match exactly. A kind without a skill fails here, and so does a skill whose id is not a
    // kind.
    for (const auto& skill : K590Test::ShippedAssets().playerSkills.Skills()) kinds.insert(skill->Id());
    const auto names = K590::Data::Skills::Player::PlayerSkillKindNames();
    EXPECT_EQ(kinds, std::set<std::string>(names.begin(), names.end()));
}

}  // namespace

namespace {

using K590::UI::Player::PlayerMenu;
using K590::UI::Player::PlayerMenuTab;

TEST_F(PlayerSkills, ThePlayerMenuListsTheStatisticsTheSlotsAndEverySkill) {
    Engine::DialogService dialogs{game->Time().RealClock()};
    PlayerMenu menu(game->Manager(), Player(), dialogs, K590Test::ShippedStrings());
    menu.Open();
    ASSERT_TRUE(menu.IsShown());
    // One cell for the statistics, three for the slots and one for the skill list.
    ASSERT_EQ(menu.NumberOfCells(), 5);
    EXPECT_EQ(menu.CellAt(0), PlayerMenu::Cell::Statistics);
    EXPECT_EQ(menu.CellAt(3), PlayerMenu::Cell::SkillSlot);
    EXPECT_EQ(menu.CellAt(4), PlayerMenu::Cell::SkillList);
    // The last slot costs more than the new player's gems hold once the middle one is open.
    auto& middle = menu.SlotItem(1);
    auto& last = menu.SlotItem(2);
    EXPECT_EQ(middle.ButtonLabel(), "UNLOCK");
    EXPECT_EQ(middle.PriceText(), "<sprite name=gem> 50");
    // Pays 50 of the 100 gems. The same item then offers the reroll, so it reads the state of its
    // slot anew and keeps no label from before.
    ASSERT_TRUE(middle.OnButtonClick());
    EXPECT_EQ(middle.ButtonLabel(), "REROLL");
    EXPECT_EQ(middle.PriceText(), "<sprite name=gem> 20");
    EXPECT_FALSE(middle.Name().empty());
    EXPECT_FALSE(last.IsButtonUsable());
    // A refused click must leave the slot locked and the gems alone, as the two checks after it
    // show.
    EXPECT_FALSE(last.OnButtonClick());
    EXPECT_TRUE(last.IsLocked());
    EXPECT_EQ(Profile().Gem(), Big(50.0f));
    // Two of the kinds are owned; a kind not owned shows the authored numbers in its tooltip.
    const auto icons = menu.SkillList();
    ASSERT_EQ(icons.size(), K590Test::ShippedAssets().playerSkills.Count());
    // The two are the initial skill and the one just drawn for the middle slot. This also makes
    // sure that both searches below find an icon to dereference.
    EXPECT_EQ(std::count_if(icons.begin(), icons.end(), [](const auto& icon) { return icon.owned; }), 2);
    // Set after the skills were created, so the owned skill's tooltip must take the upgrade into
    // account at once.
    Profile().SetSkillCoolDownBonus(0.5f);
    const auto notOwned = std::find_if(icons.begin(), icons.end(), [](const auto& icon) { return !icon.owned; });
    menu.ShowTooltip(*notOwned->baseSkill);
    EXPECT_EQ(menu.Tooltip().CooldownText(), K590::Data::Skills::Base::FormatSkillNumber(notOwned->baseSkill->Authored().cooldown));
    const auto owned = std::find_if(icons.begin(), icons.end(), [](const auto& icon) { return icon.owned; });
    menu.ShowTooltip(*owned->baseSkill);
    // An owned skill shows the player's own cooldown, here half the authored one because of the
    // bonus of 0.5.
    EXPECT_EQ(menu.Tooltip().CooldownText(), K590::Data::Skills::Base::FormatSkillNumber(owned->baseSkill->Authored().cooldown * 0.5f));
    // Changing the tab hides the tooltip, which would otherwise describe a skill that is no longer
    // listed.
    menu.ActiveToggle(PlayerMenuTab::Armory);
    EXPECT_FALSE(menu.Tooltip().IsShown());
    EXPECT_EQ(menu.CellAt(0), PlayerMenu::Cell::GroupTitle);
    menu.Close();
    EXPECT_FALSE(menu.IsShown());
}

TEST_F(PlayerSkills, ASkillButtonShowsTheCountdownsTheCoreRunsAndFiresOnlyWhenUsable) {
    StartRun();
    // Built while its slot is still locked. It follows the slot by index, so it shows the skill
    // put there later without being built again.
    K590::UI::Main::PlayerSkillButton button(Player(), 1);
    EXPECT_TRUE(button.IsLocked());
    EXPECT_FALSE(button.TryActiveSkill());
    auto& morale = Slot(1, "Morale");
    EXPECT_FALSE(button.IsLocked());
    EXPECT_EQ(button.Name(), "Morale");
    EXPECT_TRUE(button.IsUsable());
    ASSERT_TRUE(button.TryActiveSkill());
    EXPECT_FALSE(button.IsUsable());
    EXPECT_FALSE(button.TryActiveSkill());
    const float cooldown = morale.Cooldown();
    Ticks(3);
    // The tick after the firing lets its fraction pass; two whole seconds have gone since.
    EXPECT_EQ(button.CooldownText(), std::to_string(static_cast<int>(cooldown) - 2));
    EXPECT_EQ(button.ActiveText(), std::to_string(static_cast<int>(morale.Definition()->Duration()) - 2));
    // The fill is the share of the cooldown still to go: of 10 seconds, for example, 8 remain
    // after two, which gives 0.8.
    EXPECT_NEAR(button.CooldownFill(), (cooldown - 2.0f) / cooldown, 1e-5f);
    // The statistics count the running effect.
    const K590::UI::Player::PlayerInfo::GameStatisticsItem statistics(game->Manager(), Player(), K590Test::ShippedStrings());
    // The strength is a fraction and the text shows percent, so 0.25, for example, is written as
    // 25.
    const std::string expected = "Critical chance +" + K590::Data::Skills::Base::FormatSkillNumber(Authored("Morale").Strength() * 100.0f) + "%";
    EXPECT_NE(statistics.Text().find(expected), std::string::npos) << statistics.Text();
}

}  // namespace

namespace {

// With two kinds there is nothing left to draw for the last slot: the unlock is refused, and the
// gems stay where they were.
TEST(PlayerSkillDraws, ADrawWithNothingToGiveChargesNothing) {
    // Loads assets of its own, because the skill catalogue is replaced below and the shared ones
    // must stay whole for the other tests.
    const Engine::DirectoryAssetSource source(K590::DefaultAssetsFolder());
    K590::Data::AssetReport report;
    auto assets = K590::LoadGameAssets(source, report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    K590::Data::Skills::Player::PlayerSkillCatalogue two;
    // The copies are made while the full catalogue still exists; the move on the next line
    // replaces the records that the search points to.
    for (const char* id : {"AirStrike", "Morale"}) two.Add(K590::Data::Skills::Base::CreateInstance(*assets.playerSkills.Find(id)));
    assets.playerSkills = std::move(two);
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    const auto log = Engine::Log([](Engine::LogLevel, const std::string&) {});
    K590::Game game({store, clock, log, 3, assets});
    game.Frame();
    auto& deck = game.Player().Skills();
    // More than enough for each price, so the refusals below cannot come from a lack of gems.
    game.Player().ReceiveGem(Big(1000.0f));
    ASSERT_TRUE(deck.UnlockSkillSlot(deck.GetSkillSlot(1)));
    // With AirStrike in the first slot, Morale is the only skill the draw can give, whatever the
    // random numbers are.
    EXPECT_EQ(deck.GetSkillSlot(1)->SkillId(), "Morale");
    const Big gems = game.Player().PlayerData()->Gem();
    EXPECT_FALSE(deck.UnlockSkillSlot(deck.GetSkillSlot(2)));
    // The open slot has nothing to change to either: its own skill may not come back, and the only
    // other one sits in the first slot.
    EXPECT_FALSE(deck.RerollSkillSlot(deck.GetSkillSlot(1)));
    EXPECT_EQ(game.Player().PlayerData()->Gem(), gems);
    EXPECT_TRUE(deck.GetSkillSlot(2)->IsLocked());
    EXPECT_EQ(deck.GetSkillSlot(1)->SkillId(), "Morale");
}

// The tooltip reads the table's text of the skill's kind with the skill's numbers; a table without
// that key leaves the authored text.
TEST_F(PlayerSkills, TheTooltipDescribesFromTheTableOfTheKindElseFromTheData) {
    const auto& airStrike = Authored("AirStrike");
    K590::UI::Player::PlayerInfo::SkillTooltip tooltip;
    // The language exists but has no entries, so the search for the kind's key fails and the text
    // from the data is used.
    const Engine::StringTable bare({{"en", {}}}, log);
    tooltip.Show(airStrike, nullptr, bare);
    EXPECT_EQ(tooltip.Description(), airStrike.Description());
    Engine::StringTable vietnamese({{"en", {}}, {"vi", {{"playerSkill.AirStrike", "{0}% trong {1} giây"}}}}, log);
    // The table holds both languages, and without this switch the lookup would not use the
    // Vietnamese entry.
    vietnamese.SetLanguage("vi");
    tooltip.Show(airStrike, nullptr, vietnamese);
    // The strength fills `{0}` as a percentage and the duration fills `{1}` in seconds, so the
    // shipped strike must have a strength of 0.1 and last 3 seconds.
    EXPECT_EQ(tooltip.Description(), "10% trong 3 giây");
}

}  // namespace
