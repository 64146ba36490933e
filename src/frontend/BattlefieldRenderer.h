// Draws a battlefield snapshot: grass, the ground path and the air route, pedestals, towers by rarity
// and grade, enemies with their colour schemes and hit-point bars, projectiles, beams and impacts,
// then the day-night tint, the vignette and the boss warning over it all.
// With a backend that keeps textures, what does not move (the ground with its road, the pedestal
// stones, the tint and the vignette) is drawn once into a texture and each enemy look once into a
// sprite, so a busy frame costs a few hundred quads rather than tens of thousands of triangles.
#pragma once

#include "frontend/BattlefieldSnapshot.h"
#include "frontend/FlatFill.h"
#include "frontend/FontSet.h"
#include "frontend/PlatformBackend.h"

#include <imgui.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Tavrel::K590::Frontend {

inline constexpr float kPi = 3.14159265f;
// A tower's model on a view turns once in 20 seconds, as the view-models' copies say.
inline constexpr float kModelTurnPerSecond = 2.0f * kPi / 20.0f;

class BattlefieldRenderer {
public:
    // Without `textures`, everything is drawn afresh each frame.
    explicit BattlefieldRenderer(const FontSet& fonts, PlatformBackend* textures = nullptr)
        : fonts(fonts), textures(textures), warningGlow(textures, IM_COL32(255, 30, 30, 255)), warningBand(textures, IM_COL32(20, 10, 10, 255)) {}
    ~BattlefieldRenderer();
    BattlefieldRenderer(const BattlefieldRenderer&) = delete;
    BattlefieldRenderer& operator=(const BattlefieldRenderer&) = delete;

    void Draw(ImDrawList& drawList, const BattlefieldSnapshot& snapshot);
    // A tower kind's turret as the battlefield draws it, its barrel turned to `aim` (radians).
    static void DrawTowerModel(ImDrawList& drawList, ImVec2 center, float radius, const Data::TowerLook& look, int rarity, float aim);
    // The same with the body, which looks the same however the model turns, in `still`.
    static void DrawTowerModel(ImDrawList& still, ImDrawList& turning, ImVec2 center, float radius, const Data::TowerLook& look, int rarity,
                               float aim);

    // An enemy's body as the battlefield draws it (`radius` before the look's size), eyes towards
    // `heading` (radians); a winged one flaps with `time`.
    static void DrawEnemyModel(ImDrawList& drawList, ImVec2 center, float radius, ImU32 primary, ImU32 secondary, const Data::EnemyLook& look,
                               float heading, float time);

    // A picture in one of the atlas pages, drawn at exactly its size so that it is copied, not scaled.
    // Only the part that holds something is kept: it starts `left`, `top` pixels into the
    // `fullWidth` x `fullHeight` box it was drawn centred in.
    struct Sprite {
        void* texture = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        int fullWidth = 0;
        int fullHeight = 0;
    };
    // Large pages, so that a frame's copies come from one or two textures: each change of texture is
    // another call into the renderer, and SDL's looks over every vertex after it.
    static constexpr int kPageSize = 2048;
    static constexpr std::size_t kMostPages = 2;
    // What is drawn, its two colours, its radius in pixels, its direction in steps of a turn and
    // the kind's look.
    using SpriteKey = std::tuple<int, std::uint32_t, std::uint32_t, int, int, std::uint32_t>;

private:
    friend class BattlefieldPainter;

    const FontSet& fonts;
    PlatformBackend* textures;
    void* ground = nullptr;
    std::vector<float> groundKey;
    std::map<SpriteKey, Sprite> sprites;
    // The boss warning's red glow at the sides and the dark band across.
    FlatFill warningGlow;
    FlatFill warningBand;
    // The atlas pages and where the next sprite goes: left to right on shelves, top to bottom.
    std::vector<void*> pages;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace Tavrel::K590::Frontend
