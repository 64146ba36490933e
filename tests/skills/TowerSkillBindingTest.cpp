// The player's towers carry their kind's skill: a tower received and a tower loaded from the saved
// profile each get an instance of their own with the grade's numbers, and the tower views show the
// skill's name and description.
#include "engine/scene/Scene.h"
#include "game/battle/SessionData.h"
#include "game/managers/PlayerController.h"
#include "game/skills/towers/MultiAttack.h"
#include "game/ui/common/TowerSkill.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Tavrel;
using K590::Managers::PlayerController;
using namespace K590::Data::Skills::Towers;

class TowerSkillBindingTest : public testing::Test {
protected:
    PlayerController& Start() {
        player = nullptr;
        scene = std::make_unique<Engine::Scene>();
        player = &scene->CreateObject(PlayerController::TypeName)
                      .AddComponent<PlayerController>(
                          PlayerController::Setup{context, settings, K590Test::ShippedAssets().tower.Tables()});
        player->Initialize(session);
        return *player;
    }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    Engine::RandomSources random{5};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    K590::GameContext context{store, clock, random, log};
    K590::Player::PlayerSettings settings = K590Test::ShippedAssets().player;
    K590::Data::SessionData session;
    std::unique_ptr<Engine::Scene> scene;
    PlayerController* player = nullptr;
};

TEST_F(TowerSkillBindingTest, AReceivedTowerShowsItsSkillWithTheNumbersOfItsGrade) {
    settings.initialTowers = {};
    auto& p = Start();
    p.Towers().AddTower("Gattling Gun");
    auto* tower = p.Towers()["Gattling Gun"];
    ASSERT_NE(tower, nullptr);
    K590::UI::Common::TowerSkill widget;
    widget.Initialize(tower->SkillInstance());
    EXPECT_EQ(widget.Name(), "Rapid Fire");
    // Two shots authored and one more for grade 1.
    EXPECT_EQ(widget.Description(), "Every 8 s one attack empties the barrels 3 times in a row.");
    EXPECT_EQ(widget.Icon(), "rapid-fire");
}

TEST_F(TowerSkillBindingTest, EveryLoadedTowerGetsItsOwnInstanceAndAReloadGivesTheSameNumbers) {
    settings.initialTowers = {"Gattling Gun", "Rail Sniper"};
    Start();
    auto* gun = player->Towers()["Gattling Gun"];
    gun->GradeUp();
    gun->GradeUp();
    player->SavePlayerData();
    const auto* authored = K590Test::ShippedAssets().towerSkills->Find("rapid-fire");
    ASSERT_NE(authored, nullptr);
    const auto authoredTimes = dynamic_cast<const MultiAttack&>(*authored).Times();

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Start();
        for (auto* tower : player->Towers().OwnedTowers()) {
            ASSERT_NE(tower->SkillInstance(), nullptr) << tower->Name();
            EXPECT_NE(tower->SkillInstance(), static_cast<const K590::Data::Tower::ITowerSkill*>(
                                                  K590Test::ShippedAssets().towerSkills->Find(tower->Skill())));
        }
        const auto& skill = dynamic_cast<const MultiAttack&>(*player->Towers()["Gattling Gun"]->SkillInstance());
        // Grade 3: three steps of one shot on the authored number, on every start alike.
        EXPECT_EQ(skill.Times(), authoredTimes + 3);
    }
    EXPECT_EQ(dynamic_cast<const MultiAttack&>(*authored).Times(), authoredTimes);
}

}  // namespace
