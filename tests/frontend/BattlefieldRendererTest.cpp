// The battlefield renderer without a window: it bakes each look once and reuses it, re-bakes the
// ground only when what it shows changes, and draws odd snapshots (no world, towers on missing
// pedestals, values out of range) without fault, with or without textures.
#include "support/HeadlessImGui.h"
#include "frontend/BattlefieldRenderer.h"
#include "frontend/PlaceholderBattlefield.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <memory>
#include <vector>

namespace {

using namespace Tavrel::K590::Frontend;

// Keeps no pixels; counts what it is asked to bake.
class CountingTextures final : public PlatformBackend {
public:
    void PollEvents(PlatformInput&) override {}
    void NewFrame() override {}
    void Render(ImDrawData*, RgbaImage*) override {}
    void SetKeepScreenAwake(bool) override {}
    std::string RendererName() const override { return "counting"; }
    void* RenderToTexture(ImDrawList&, int, int, bool, unsigned int, void* texture) override {
        ++groundBakes;
        return texture != nullptr ? texture : New();
    }
    void DestroyTexture(void* texture) override { destroyed += texture != nullptr ? 1 : 0; }
    void* CreateCanvas(int, int) override { return New(); }
    void RenderIntoCanvas(void*, ImDrawList& list, int, int, int, int, unsigned int) override {
        ++spriteBakes;
        EXPECT_GT(list.VtxBuffer.Size, 0);
    }

    int groundBakes = 0;
    int spriteBakes = 0;
    int destroyed = 0;

private:
    void* New() {
        handles.push_back(std::make_unique<int>(0));
        return handles.back().get();
    }
    std::vector<std::unique_ptr<int>> handles;
};

class BattlefieldRendererTest : public testing::Test {
protected:
    void SetUp() override {
        // As the SDL_Renderer backend does: drawn without sprites, a busy field passes 65536 vertices.
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    }

    // One frame; answers the vertices drawn.
    int Frame(BattlefieldRenderer& renderer, const BattlefieldSnapshot& snapshot) {
        ImGui::NewFrame();
        renderer.Draw(*ImGui::GetBackgroundDrawList(), snapshot);
        ImGui::Render();
        return ImGui::GetDrawData()->TotalVtxCount;
    }

    static BattlefieldSnapshot Busy() {
        BattlefieldSnapshot snapshot = PlaceholderBattlefield({0, 0, 540, 960});
        for (std::size_t i = 0; i < snapshot.pedestals.size(); ++i) {
            snapshot.pedestals[i].state = BattlefieldSnapshot::PedestalState::Occupied;
            snapshot.towers.push_back({static_cast<int>(i), "Gattling Gun", static_cast<int>(i % 6), 2, 0.1f * static_cast<float>(i), 0.0f});
        }
        for (int i = 0; i < 200; ++i) {
            BattlefieldSnapshot::Enemy enemy;
            enemy.position = {static_cast<float>(i % 10), static_cast<float>(i % 16)};
            enemy.primary = {static_cast<std::uint8_t>(i % 3 * 60), 80, 80, 255};
            enemy.flying = i % 4 == 0;
            enemy.showBar = true;
            enemy.hitPointFraction = static_cast<float>(i) / 200.0f;
            snapshot.enemies.push_back(enemy);
        }
        for (int i = 0; i < 50; ++i) snapshot.projectiles.push_back({{static_cast<float>(i % 10), 5.0f}, 0.0f});
        return snapshot;
    }

    K590Test::HeadlessImGui imgui;
    const FontSet& fonts = imgui.fonts;
};

TEST_F(BattlefieldRendererTest, EachLookIsBakedOnceAndTheGroundOnlyWhenItChanges) {
    CountingTextures textures;
    {
        BattlefieldRenderer renderer(fonts, &textures);
        BattlefieldSnapshot snapshot = Busy();
        Frame(renderer, snapshot);
        const int firstSprites = textures.spriteBakes;
        EXPECT_EQ(textures.groundBakes, 1);
        // Three schemes in two kinds, twelve turrets, fills in 32 steps, one projectile look: far
        // fewer sprites than things drawn.
        EXPECT_LT(firstSprites, 120);
        snapshot.time += 1.0f;
        for (auto& enemy : snapshot.enemies) enemy.position.x += 0.1f;
        Frame(renderer, snapshot);
        EXPECT_EQ(textures.spriteBakes, firstSprites);
        EXPECT_EQ(textures.groundBakes, 1);
        snapshot.shadows = false;
        Frame(renderer, snapshot);
        EXPECT_EQ(textures.groundBakes, 2);
        snapshot.screen = {0, 0, 600, 1000};
        Frame(renderer, snapshot);
        EXPECT_EQ(textures.groundBakes, 3);
    }
    EXPECT_GE(textures.destroyed, 2) << "the ground and the atlas pages go with the renderer";
}

TEST_F(BattlefieldRendererTest, ColoursWithoutEndStopBakingAndAreDrawnDirectly) {
    CountingTextures textures;
    BattlefieldRenderer renderer(fonts, &textures);
    BattlefieldSnapshot snapshot = PlaceholderBattlefield({0, 0, 540, 960});
    for (int frame = 0; frame < 40; ++frame) {
        snapshot.enemies.clear();
        for (int i = 0; i < 200; ++i) {
            BattlefieldSnapshot::Enemy enemy;
            enemy.position = {5.0f, 8.0f};
            enemy.primary = {static_cast<std::uint8_t>(frame), static_cast<std::uint8_t>(i), 0, 255};
            snapshot.enemies.push_back(enemy);
        }
        EXPECT_GT(Frame(renderer, snapshot), 0);
    }
    const int baked = textures.spriteBakes;
    EXPECT_LT(baked, 8000);
    Frame(renderer, snapshot);
    EXPECT_EQ(textures.spriteBakes, baked);
}

// Winged flyers beating for two seconds: their wings are baked once a step of the beat and look,
// and a later beat is drawn from the atlas alone.
TEST_F(BattlefieldRendererTest, WingsAreBakedOnceForEveryStepOfTheirBeat) {
    CountingTextures textures;
    BattlefieldRenderer renderer(fonts, &textures);
    BattlefieldSnapshot snapshot = PlaceholderBattlefield({0, 0, 540, 960});
    for (int i = 0; i < 20; ++i) {
        BattlefieldSnapshot::Enemy enemy;
        enemy.position = {static_cast<float>(i % 10), 4.0f};
        enemy.flying = true;
        enemy.look.limbs = Tavrel::K590::Data::EnemyLimbs::Wings;
        snapshot.enemies.push_back(enemy);
    }
    Frame(renderer, snapshot);
    const int still = textures.spriteBakes;
    for (int frame = 0; frame < 60; ++frame) {
        snapshot.time += 1.0f / 60.0f;
        Frame(renderer, snapshot);
    }
    const int beating = textures.spriteBakes;
    EXPECT_GT(beating, still) << "the wings move with the beat";
    EXPECT_LE(beating - still, 24);
    for (int frame = 0; frame < 60; ++frame) {
        snapshot.time += 1.0f / 60.0f;
        Frame(renderer, snapshot);
    }
    EXPECT_EQ(textures.spriteBakes, beating);
}

// One walker drawn afresh and drawn from the atlas: its copy covers what the fresh drawing covers,
// in the same place, and keeps little of the clear box the body was drawn in.
TEST_F(BattlefieldRendererTest, ACopyCoversItsDrawingAndLittleMore) {
    BattlefieldSnapshot snapshot = PlaceholderBattlefield({0, 0, 540, 960});
    snapshot.pedestals.clear();
    snapshot.airPath.clear();
    // The vertices after the first `from`'s, as the corners of the box round them.
    const auto box = [&](PlatformBackend* textures, int& from) {
        BattlefieldRenderer renderer(fonts, textures);
        from = Frame(renderer, snapshot);
        snapshot.enemies.push_back({});
        snapshot.enemies.back().position = {4.3f, 7.6f};
        Frame(renderer, snapshot);
        snapshot.enemies.clear();
        const ImDrawList& list = *ImGui::GetBackgroundDrawList();
        ImVec2 low(1e9f, 1e9f);
        ImVec2 high(-1e9f, -1e9f);
        for (int i = from; i < list.VtxBuffer.Size; ++i) {
            const ImVec2 p = list.VtxBuffer[i].pos;
            low = ImVec2(std::min(low.x, p.x), std::min(low.y, p.y));
            high = ImVec2(std::max(high.x, p.x), std::max(high.y, p.y));
        }
        from = list.VtxBuffer.Size - from;
        return std::make_pair(low, high);
    };
    int freshVertices = 0;
    const auto [freshLow, freshHigh] = box(nullptr, freshVertices);
    CountingTextures textures;
    int copyVertices = 0;
    const auto [copyLow, copyHigh] = box(&textures, copyVertices);
    ASSERT_GT(freshVertices, 4);
    ASSERT_EQ(copyVertices, 4) << "the walker is one copy";
    // Half a pixel for the copy's snapping to whole pixels.
    EXPECT_LE(copyLow.x, freshLow.x + 0.5f);
    EXPECT_LE(copyLow.y, freshLow.y + 0.5f);
    EXPECT_GE(copyHigh.x, freshHigh.x - 0.5f);
    EXPECT_GE(copyHigh.y, freshHigh.y - 0.5f);
    // Two pixels spare at each side at most, and the half pixel of snapping.
    EXPECT_LE(copyHigh.x - copyLow.x, freshHigh.x - freshLow.x + 5.0f);
    EXPECT_LE(copyHigh.y - copyLow.y, freshHigh.y - freshLow.y + 5.0f);
}

// A route whose first waypoint lies far from the screen, as the air route may, and a road that
// runs far out: what is drawn is bounded by the waypoints, not by the distance.
TEST_F(BattlefieldRendererTest, AFarAwayWaypointDrawsNoMoreThanANearOne) {
    const auto drawn = [&](float distance) {
        BattlefieldSnapshot snapshot = PlaceholderBattlefield({0, 0, 540, 960});
        snapshot.airPath.front() = {snapshot.airPath.front().x - distance, snapshot.airPath.front().z - distance};
        snapshot.groundPath.push_back({snapshot.groundPath.back().x + distance, snapshot.groundPath.back().z});
        BattlefieldRenderer renderer(fonts, nullptr);
        return Frame(renderer, snapshot);
    };
    const int near = drawn(3.0f);
    ASSERT_GT(near, 0);
    for (const float distance : {30.0f, 3e3f, 3e5f, 3e30f}) {
        const int far = drawn(distance);
        EXPECT_LT(far, near + 20000) << distance;
    }
}

TEST_F(BattlefieldRendererTest, OddSnapshotsDrawWithoutFault) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<BattlefieldSnapshot> snapshots;
    snapshots.push_back({});
    BattlefieldSnapshot noWorld = Busy();
    noWorld.world = {0, 0, 0, 0};
    snapshots.push_back(noWorld);
    BattlefieldSnapshot odd = Busy();
    odd.towers.push_back({-1, "", -3, 99, nan, 7.0f});
    odd.towers.push_back({1000, "", 0, 0, 0.0f, 0.0f});
    odd.enemies.push_back({{nan, inf}, {}, {}, -2.0f, true, true, true, 50.0f, inf});
    odd.impacts.push_back({{5, 5}, 3.0f});
    odd.impacts.push_back({{5, 5}, -1.0f});
    odd.pedestals[2].state = BattlefieldSnapshot::PedestalState::Selected;
    odd.pedestals[2].range = 1e6f;
    odd.bossWarning = true;
    odd.bossWarningText = "BOSS";
    odd.tint.a = 255;
    snapshots.push_back(odd);
    const auto drawAll = [&](PlatformBackend* textures) {
        BattlefieldRenderer renderer(fonts, textures);
        for (const auto& snapshot : snapshots) EXPECT_NO_FATAL_FAILURE(Frame(renderer, snapshot));
        EXPECT_GT(Frame(renderer, odd), 0);
    };
    drawAll(nullptr);
    CountingTextures textures;
    drawAll(&textures);
}

}  // namespace
