// The painter of a battlefield snapshot, layer by layer from the ground up to the boss warning, with
// the still ground and the enemies' looks drawn once into textures when the backend keeps them. A
// snapshot is first cleaned of what cannot be drawn.
#include "frontend/BattlefieldRenderer.h"

#include "frontend/BattlefieldView.h"
#include "frontend/KindModels.h"
#include "frontend/RichTextRenderer.h"
#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tavrel::K590::Frontend {

namespace {


ImU32 ToColor(SnapshotColor c, float opacity = 1.0f) {
    // Opacity scales the colour's own alpha and is held to 0..1, so alpha 200 at 0.5 comes out at
    // 100 and no factor can push the result past a byte.
    return IM_COL32(c.r, c.g, c.b, static_cast<int>(static_cast<float>(c.a) * std::clamp(opacity, 0.0f, 1.0f)));
}

// A fixed pseudo-random value in [0, 1) for decoration that must not change between frames.
float Hash(std::uint32_t n) {
    n = (n << 13U) ^ n;
    n = n * (n * n * 15731U + 789221U) + 1376312589U;
    return static_cast<float>(n & 0x7fffffffU) / 2147483648.0f;
}

}  // namespace

// Lives for one drawing pass. The constructor fixes the mapping from world to screen, then Draw
// puts down the still layer, the moving things and the warning, in that order. Shapes that cost a
// lot to draw go through SpriteFor and Blit; where no sprite comes back, the shape is painted
// straight on the draw list, so it shows without a cache too. The painter keeps references, so the
// draw list, the snapshot and the fonts must outlive it.
class BattlefieldPainter {
public:
    friend class BattlefieldRenderer;
    // `cache` may be null: then nothing is kept and each shape is drawn directly. `px` has a floor
    // of 0.25, so that the minimum sizes built on it do not shrink to nothing on a narrow screen.
    BattlefieldPainter(ImDrawList& d, const BattlefieldSnapshot& snapshot, const FontSet& fonts, BattlefieldRenderer* cache)
        : d(d), s(snapshot), fonts(fonts), cache(cache), view(snapshot.world, snapshot.screen, snapshot.shakeX, snapshot.shakeY),
          k(view.Scale()), px(std::max(0.25f, (snapshot.screen.maxX - snapshot.screen.minX) / Theme::kReferenceWidth)) {}

    // The base goes to `still` and the top, which depends on `aim`, to `turning`; a caller that
    // wants one picture passes the same list twice.
    static void Model(ImDrawList& still, ImDrawList& turning, ImVec2 center, float radius, const Data::TowerLook& look, int rarity, float aim) {
        Painted(still, turning, center, radius, look, Theme::RarityColor(rarity), aim);
    }
    static void Painted(ImDrawList& still, ImDrawList& turning, ImVec2 center, float radius, const Data::TowerLook& look, ImU32 color,
                        float aim) {
        KindModels::TowerBase(still, center, radius, color, look);
        KindModels::TowerTop(turning, center, radius, color, aim, look);
    }

    void Draw() {
        const ImVec2 min(s.screen.minX, s.screen.minY);
        const ImVec2 max(s.screen.maxX, s.screen.maxY);
        d.PushClipRect(min, max, true);
        // A cached ground replaces the whole still layer. False means nothing was put on the list,
        // so the layer is drawn directly.
        if (!CachedGround(min, max)) StillLayer(min, max);
        // Without a positive scale, world positions mean nothing on the screen; the plain ground
        // and the warning, which need none, are still drawn.
        if (k > 0.0f) {
            Gate();
            AirPath();
            for (const auto& pedestal : s.pedestals) PedestalMarks(pedestal);
            for (const auto& tower : s.towers) Tower(tower);
            // Walkers first, then beams, then flyers, so a flyer passes over both. Bars have a
            // pass of their own after the bodies, shots and puffs, so that a crowd does not hide
            // them.
            for (const auto& enemy : s.enemies) {
                if (!enemy.flying) Enemy(enemy);
            }
            for (const auto& beam : s.beams) Beam(beam);
            for (const auto& enemy : s.enemies) {
                if (enemy.flying) Enemy(enemy);
            }
            for (const auto& projectile : s.projectiles) Projectile(projectile);
            for (const auto& impact : s.impacts) Impact(impact);
            for (const auto& puff : s.puffs) Puff(puff);
            for (const auto& enemy : s.enemies) Bar(enemy);
            for (const auto& number : s.numbers) Number(number);
            for (const auto& crate : s.crates) Crate(crate);
        }
        if (s.bossWarning) BossWarning(min, max);
        d.PopClipRect();
    }

private:
    // What never moves: grass, road, pedestal stones, and the tint and vignette laid over them.
    void StillLayer(ImVec2 min, ImVec2 max) {
        Ground(min, max);
        if (k > 0.0f) {
            Path();
            for (const auto& pedestal : s.pedestals) PedestalStone(pedestal);
        }
        // Laid on the ground before the things that move, so it does not darken them; towers and
        // enemies take the tint through TintMultiply instead.
        if (s.postProcessing) {
            if (s.tint.a > 0) d.AddRectFilled(min, max, ToColor(s.tint));
            Vignette(min, max);
        }
    }

    // Keeps one texture of the still layer and redraws it only when its key changes. What shapes
    // the picture is listed in a flat row of floats and compared with the row of the last drawing.
    // Anything new in StillLayer that depends on the snapshot must be added to the key as well, or
    // the screen would go on showing the old picture. Returns false, with nothing drawn, when no
    // texture can be had.
    bool CachedGround(ImVec2 min, ImVec2 max) {
        if (cache == nullptr || cache->textures == nullptr) return false;
        const int width = static_cast<int>(max.x - min.x);
        const int height = static_cast<int>(max.y - min.y);
        if (width <= 0 || height <= 0) return false;
        // The tint's strength goes in by steps of four, so a slow change of light does not redraw
        // the ground each frame: alphas 40 to 43 all give 10. With post-processing off the
        // strength counts as 0.
        std::vector<float> key{s.screen.minX, s.screen.minY, s.screen.maxX, s.screen.maxY, s.world.minX, s.world.minY,
                               s.world.maxX,  s.world.maxY,  s.shadows ? 1.0f : 0.0f, s.postProcessing ? 1.0f : 0.0f,
                               static_cast<float>(s.postProcessing ? s.tint.a / 4 : 0), static_cast<float>(s.tint.r),
                               static_cast<float>(s.tint.g), static_cast<float>(s.tint.b)};
        for (const WorldPoint& p : s.groundPath) key.insert(key.end(), {p.x, p.z});
        // A marker between the two lists of pairs. Without it, a point moved from the end of the
        // road to the front of the pedestals would leave the key the same.
        key.push_back(-1.0f);
        for (const auto& pedestal : s.pedestals) key.insert(key.end(), {pedestal.position.x, pedestal.position.z});
        if (cache->ground == nullptr || key != cache->groundKey) {
            // Drawn without the shake, in the texture's own pixels.
            BattlefieldSnapshot still = s;
            still.screen = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
            still.shakeX = still.shakeY = 0.0f;
            // This list belongs to no window, so it has to be given its reset, font texture and
            // clip rectangle by hand before a shape can be added.
            ImDrawList list(ImGui::GetDrawListSharedData());
            list._ResetForNewFrame();
            list.PushTextureID(ImGui::GetIO().Fonts->TexID);
            list.PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(static_cast<float>(width), static_cast<float>(height)));
            BattlefieldPainter(list, still, fonts, nullptr).StillLayer(ImVec2(0.0f, 0.0f), ImVec2(static_cast<float>(width), static_cast<float>(height)));
            cache->ground = cache->textures->RenderToTexture(list, width, height, true, 0, cache->ground);
            cache->groundKey = std::move(key);
            if (cache->ground == nullptr) return false;
        }
        // The shake moves the finished picture and is not in the key, so a shaking screen costs no
        // redraw.
        const ImVec2 shake(s.shakeX, s.shakeY);
        d.AddImage(cache->ground, ImVec2(min.x + shake.x, min.y + shake.y), ImVec2(max.x + shake.x, max.y + shake.y));
        return true;
    }

    // The first field of a sprite's key, which keeps apart looks whose other fields happen to
    // match. Enemy adds 1 to kBody or kBoss for the version with a shadow, so each of the two must
    // stay right before its partner.
    enum SpriteKind { kBody, kBodyWithShadow, kBoss, kBossWithShadow, kShadow, kProjectile, kTower, kRange, kPips, kBar, kGlow, kImpact, kPuff, kNumber, kEntrance, kWings, kStripes, kTitle };

    // A sprite drawn once for a look and reused: `paint` draws it centred in `width` x `height` pixels.
    // Every colour is baked in, so it is drawn untinted: a tinted copy costs several times more.
    // The atlas keeps only the box round what `paint` draws: the software renderer walks every
    // pixel of a copy, the clear ones too.
    template <typename Paint>
    BattlefieldRenderer::Sprite SpriteFor(const BattlefieldRenderer::SpriteKey& key, int width, int height, unsigned int clear,
                                          Paint paint) {
        constexpr int kPage = BattlefieldRenderer::kPageSize;
        // A sprite with no texture is the answer when none can be kept; callers test `texture` and
        // paint directly. The limit is on the whole picture, before it is cut to its box.
        if (cache == nullptr || cache->textures == nullptr || width <= 0 || height <= 0 || width > kPage || height > kPage) return {};
        const auto found = cache->sprites.find(key);
        // For a known key neither `paint` nor the size nor `clear` is looked at, so whatever
        // changes the picture has to be part of the key.
        if (found != cache->sprites.end()) return found->second;
        const ImVec2 full(static_cast<float>(width), static_cast<float>(height));
        const ImVec2 middle(full.x * 0.5f, full.y * 0.5f);
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        list.PushClipRect(ImVec2(0.0f, 0.0f), full);
        // The first run only measures: the vertices show how far the shapes reach, and nothing is
        // rendered from them.
        paint(list, middle);
        const Box box = Drawn(list, width, height);
        // A place in the atlas, with a pixel of gap to the next.
        if (cache->shelfX + box.width + 1 > kPage) {
            // Sprites stand side by side on a shelf as high as its tallest. When the next box does
            // not fit in the width, a new shelf starts below: one at 0 with a height of 40 puts
            // the next at 41.
            cache->shelfX = 0;
            cache->shelfY += cache->shelfHeight + 1;
            cache->shelfHeight = 0;
        }
        // A full page is left as it is and a new one begun; earlier sprites still point at their
        // old pages.
        if (cache->pages.empty() || cache->shelfY + box.height + 1 > kPage) {
            // Past this many pages the looks are not from a scheme table; draw them afresh.
            if (cache->pages.size() >= BattlefieldRenderer::kMostPages) return {};
            void* page = cache->textures->CreateCanvas(kPage, kPage);
            if (page == nullptr) return {};
            cache->pages.push_back(page);
            cache->shelfX = cache->shelfY = cache->shelfHeight = 0;
        }
        // Keeps both the box and the full size: Blit centres by the full size and then steps in by
        // `left` and `top`, so cutting off the clear edges does not move the picture.
        const BattlefieldRenderer::Sprite sprite{cache->pages.back(), cache->shelfX, cache->shelfY, box.width, box.height,
                                                 box.left, box.top, width, height};
        cache->shelfX += box.width + 1;
        cache->shelfHeight = std::max(cache->shelfHeight, box.height);
        // Drawn again where the box lies in the atlas, cut to the box.
        const ImVec2 origin(static_cast<float>(sprite.x - box.left), static_cast<float>(sprite.y - box.top));
        // `origin` is where the uncut picture would begin, so it can lie left of or above the
        // sprite's place. For a box with left 5 placed at x 60 it is 55, and a shape at 5 lands on
        // 60.
        const ImVec2 min(static_cast<float>(sprite.x), static_cast<float>(sprite.y));
        list._ResetForNewFrame();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        list.PushClipRect(min, ImVec2(min.x + static_cast<float>(box.width), min.y + static_cast<float>(box.height)));
        paint(list, ImVec2(origin.x + middle.x, origin.y + middle.y));
        cache->textures->RenderIntoCanvas(sprite.texture, list, sprite.x, sprite.y, box.width, box.height, clear);
        cache->sprites[key] = sprite;
        return sprite;
    }

    struct Box {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    // The whole pixels of `width` x `height` that `list`'s shapes can touch, with a pixel to spare
    // round them; at least one pixel.
    static Box Drawn(const ImDrawList& list, int width, int height) {
        // No vertices means `paint` drew nothing: one pixel keeps the sprite valid, so it is
        // cached like the others and not measured again.
        if (list.VtxBuffer.empty()) return {0, 0, 1, 1};
        constexpr int kSpare = 1;
        ImVec2 low(static_cast<float>(width), static_cast<float>(height));
        ImVec2 high(0.0f, 0.0f);
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            low = ImVec2(std::min(low.x, vertex.pos.x), std::min(low.y, vertex.pos.y));
            high = ImVec2(std::max(high.x, vertex.pos.x), std::max(high.y, vertex.pos.y));
        }
        // Floor and ceil take in partly covered pixels. With a width of 50, shapes from 10.3 to
        // 20.7 give left 9 and right 22, so 13 pixels. The lower bound of left + 1 keeps the box
        // from being empty.
        const int left = std::clamp(static_cast<int>(std::floor(low.x)) - kSpare, 0, width - 1);
        const int top = std::clamp(static_cast<int>(std::floor(low.y)) - kSpare, 0, height - 1);
        const int right = std::clamp(static_cast<int>(std::ceil(high.x)) + kSpare, left + 1, width);
        const int bottom = std::clamp(static_cast<int>(std::ceil(high.y)) + kSpare, top + 1, height);
        return {left, top, right - left, bottom - top};
    }

    // Draws `sprite` centred on `center`, snapped to whole pixels.
    void Blit(const BattlefieldRenderer::Sprite& sprite, ImVec2 center) {
        // The corner is rounded before the box's offset is added: a centre at 100.4 with a full
        // width of 44 puts the full picture's edge at 78, and a box with left 3 starts at 81.
        // Whole pixels keep the copy from being smeared between two.
        const ImVec2 min(std::round(center.x - static_cast<float>(sprite.fullWidth) * 0.5f) + static_cast<float>(sprite.left),
                         std::round(center.y - static_cast<float>(sprite.fullHeight) * 0.5f) + static_cast<float>(sprite.top));
        constexpr float kPage = static_cast<float>(BattlefieldRenderer::kPageSize);
        const ImVec2 uv0(static_cast<float>(sprite.x) / kPage, static_cast<float>(sprite.y) / kPage);
        const ImVec2 uv1(static_cast<float>(sprite.x + sprite.width) / kPage, static_cast<float>(sprite.y + sprite.height) / kPage);
        d.AddImage(sprite.texture, min, ImVec2(min.x + static_cast<float>(sprite.width), min.y + static_cast<float>(sprite.height)), uv0, uv1);
    }

    // Turns an angle in radians into the nearest of `steps` equal directions, 0 to steps - 1. The
    // floor brings negative and large angles into one turn: -pi / 2 in 8 steps becomes 3 pi / 2
    // and gives 6. An angle just short of a full turn rounds up to `steps`, which the remainder
    // brings back to 0. The angle must be finite.
    static int Step(float angle, int steps) {
        const float turn = 2.0f * kPi;
        const float wrapped = angle - turn * std::floor(angle / turn);
        return static_cast<int>(std::lround(wrapped / turn * static_cast<float>(steps))) % steps;
    }

    // The tint as a factor for Multiply. White leaves a colour as it is, and the stronger the
    // tint, the nearer the factor comes to the tint's own colour. With alpha 51, a fifth, a
    // channel of 100 gives about 255 * 0.8 + 100 * 0.2 = 224.
    ImU32 TintMultiply() const {
        if (!s.postProcessing || s.tint.a == 0) return IM_COL32_WHITE;
        const float a = static_cast<float>(s.tint.a) / 255.0f;
        const auto mix = [&](std::uint8_t c) { return static_cast<int>(255.0f * (1.0f - a) + static_cast<float>(c) * a); };
        return IM_COL32(mix(s.tint.r), mix(s.tint.g), mix(s.tint.b), 255);
    }

    ImVec2 P(WorldPoint w) const {
        const ScreenPoint p = view.ToScreen(w);
        return ImVec2(p.x, p.y);
    }

    void Ground(ImVec2 min, ImVec2 max) {
        d.AddRectFilled(min, max, Theme::kGrass);
        if (k <= 0.0f) return;
        // Large soft tiles of two greens, like mown grass.
        const float tile = 1.0f;
        for (float x = s.world.minX; x < s.world.maxX; x += tile) {
            for (float z = s.world.minY; z < s.world.maxY; z += tile) {
                const int ix = static_cast<int>(std::floor(x - s.world.minX));
                const int iz = static_cast<int>(std::floor(z - s.world.minY));
                if ((ix + iz) % 2 != 0) continue;
                const ImVec2 a = P({x, z + tile});
                const ImVec2 b = P({x + tile, z});
                d.AddRectFilled(a, b, Theme::Fade(Theme::kGrassDark, 0.45f));
            }
        }
        // Tufts and flowers, away from the path.
        for (std::uint32_t i = 0; i < 70; ++i) {
            // Places come from the index alone, so the plants stay put from one drawing to the
            // next. The seeds 2i + 1 and 2i + 2 are not shared by any two plants, which keeps them
            // from lining up.
            const WorldPoint w{s.world.minX + Hash(i * 2 + 1) * (s.world.maxX - s.world.minX),
                               s.world.minY + Hash(i * 2 + 2) * (s.world.maxY - s.world.minY)};
            if (NearPath(w, 0.9f)) continue;
            const ImVec2 p = P(w);
            const float h = k * (0.12f + Hash(i + 500) * 0.1f);
            // Multiples of 9 are flowers and multiples of 13 bushes; 0 is both, and the first test
            // takes it. Out of 70 that makes at most 8 flowers and 5 bushes.
            if (i % 9 == 0) {
                d.AddCircleFilled(p, h * 0.35f, i % 2 ? IM_COL32(255, 240, 120, 230) : IM_COL32(255, 160, 200, 230), 6);
            } else if (i % 13 == 0) {
                Bush(p, k * 0.38f);
            } else {
                d.AddLine(p, ImVec2(p.x - h * 0.4f, p.y - h), Theme::kGrassLight, std::max(1.0f, k * 0.035f));
                d.AddLine(p, ImVec2(p.x + h * 0.1f, p.y - h * 1.2f), Theme::kGrassLight, std::max(1.0f, k * 0.035f));
                d.AddLine(p, ImVec2(p.x + h * 0.5f, p.y - h * 0.9f), Theme::kGrassLight, std::max(1.0f, k * 0.035f));
            }
        }
    }

    void Bush(ImVec2 p, float r) {
        if (s.shadows) d.AddCircleFilled(ImVec2(p.x + r * 0.3f, p.y + r * 0.4f), r * 1.1f, IM_COL32(20, 50, 20, 70), 12);
        d.AddCircleFilled(ImVec2(p.x - r * 0.5f, p.y), r * 0.7f, IM_COL32(46, 110, 50, 255), 12);
        d.AddCircleFilled(ImVec2(p.x + r * 0.5f, p.y), r * 0.7f, IM_COL32(46, 110, 50, 255), 12);
        d.AddCircleFilled(ImVec2(p.x, p.y - r * 0.4f), r * 0.8f, IM_COL32(60, 136, 60, 255), 12);
        d.AddCircleFilled(ImVec2(p.x - r * 0.2f, p.y - r * 0.6f), r * 0.3f, IM_COL32(100, 170, 90, 255), 8);
    }

    // True when `w` lies closer than `distance`, in world units, to a stretch of the road. `t` is
    // the nearest point of the stretch as a share of its length, held to 0..1 so that nothing
    // beyond the ends is measured. `length` holds the squared length, and squares are compared at
    // the end, so no root is needed. Two equal waypoints give t = 0 and count as a single point; a
    // road of fewer than two points is near nothing.
    bool NearPath(WorldPoint w, float distance) const {
        for (std::size_t i = 1; i < s.groundPath.size(); ++i) {
            const WorldPoint a = s.groundPath[i - 1];
            const WorldPoint b = s.groundPath[i];
            const float dx = b.x - a.x;
            const float dz = b.z - a.z;
            const float length = dx * dx + dz * dz;
            const float t = length > 0.0f ? std::clamp(((w.x - a.x) * dx + (w.z - a.z) * dz) / length, 0.0f, 1.0f) : 0.0f;
            const float ex = a.x + dx * t - w.x;
            const float ez = a.z + dz * t - w.z;
            if (ex * ex + ez * ez < distance * distance) return true;
        }
        return false;
    }

    void Polyline(const std::vector<ImVec2>& points, ImU32 color, float width) {
        d.AddPolyline(points.data(), static_cast<int>(points.size()), color, 0, width);
        for (const ImVec2& p : points) d.AddCircleFilled(p, width * 0.5f, color, 16);
    }

    // What one stretch of road or air route draws at most, however long it is.
    static constexpr int kPebblesPerSegment = 48;
    static constexpr int kDashesPerSegment = 96;

    void Path() {
        if (s.groundPath.size() < 2) return;
        std::vector<ImVec2> points;
        points.reserve(s.groundPath.size());
        for (const WorldPoint& w : s.groundPath) points.push_back(P(w));
        const float width = k * 0.95f;
        if (s.shadows) {
            // The shadow, the edge and the road are one line in three widths, widest first, so
            // that each leaves a rim of the one below: the edge shows for k * 0.11 on either side.
            std::vector<ImVec2> shadow = points;
            for (ImVec2& p : shadow) p.y += k * 0.08f;
            Polyline(shadow, IM_COL32(30, 60, 25, 90), width + k * 0.3f);
        }
        Polyline(points, Theme::kPathEdge, width + k * 0.22f);
        Polyline(points, Theme::kPath, width);
        // Pebbles along the way.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const ImVec2 a = points[i - 1];
            const ImVec2 b = points[i];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // Written as a negation so that a length that is not a number is skipped too.
            if (!(length > 0.0f)) continue;
            // As many as the content asks, not as the distance does: a far waypoint gets no more.
            const int count = static_cast<int>(std::min(length / (k * 0.8f), static_cast<float>(kPebblesPerSegment)));
            // With k = 40, a stretch of 320 pixels gets 320 / 32 = 10 pebbles. The limit is
            // applied before the cast to int, as a float too large for an int has no defined
            // conversion.
            for (int j = 0; j < count; ++j) {
                // Each pebble has its own slot of the stretch and a fixed place inside it. `n` is
                // the unit vector across the road, and `side` stays within 0.35 of the width from
                // the middle, so no pebble falls off the edge.
                const auto seed = static_cast<std::uint32_t>(i * 97 + static_cast<std::size_t>(j) * 13);
                const float t = (static_cast<float>(j) + Hash(seed)) / static_cast<float>(std::max(1, count));
                const float side = (Hash(seed + 7) - 0.5f) * width * 0.7f;
                const ImVec2 n((a.y - b.y) / length, (b.x - a.x) / length);
                const ImVec2 p(a.x + (b.x - a.x) * t + n.x * side, a.y + (b.y - a.y) * t + n.y * side);
                d.AddCircleFilled(p, k * (0.04f + Hash(seed + 3) * 0.04f), IM_COL32(166, 134, 92, 255), 6);
            }
        }
        // The spawn gate (its glow moves, see Gate) and the end of the road.
        const ImVec2 start = points.front();
        d.AddCircleFilled(start, k * 0.62f, IM_COL32(60, 40, 70, 255), 20);
        d.AddCircleFilled(start, k * 0.46f, IM_COL32(140, 60, 200, 255), 20);
        const ImVec2 end = points.back();
        const float r = k * 0.55f;
        d.AddRectFilled(ImVec2(end.x - r, end.y - r * 1.4f), ImVec2(end.x + r, end.y + r * 0.4f), IM_COL32(120, 110, 120, 255), k * 0.08f);
        d.AddRectFilled(ImVec2(end.x - r * 0.35f, end.y - r * 0.3f), ImVec2(end.x + r * 0.35f, end.y + r * 0.4f), IM_COL32(60, 40, 30, 255));
        for (int i = 0; i < 3; ++i) {
            const float x = end.x - r + static_cast<float>(i) * r * 0.8f;
            d.AddRectFilled(ImVec2(x, end.y - r * 1.8f), ImVec2(x + r * 0.4f, end.y - r * 1.35f), IM_COL32(120, 110, 120, 255));
        }
        d.AddTriangleFilled(ImVec2(end.x, end.y - r * 2.6f), ImVec2(end.x, end.y - r * 1.9f), ImVec2(end.x + r * 0.7f, end.y - r * 2.3f),
                            Theme::kDanger);
        d.AddLine(ImVec2(end.x, end.y - r * 2.6f), ImVec2(end.x, end.y - r * 1.8f), IM_COL32(60, 50, 50, 255), std::max(1.0f, k * 0.04f));
    }

    void Gate() {
        if (s.groundPath.size() < 2) return;
        const ImVec2 start = P(s.groundPath.front());
        // Drawn each frame over the still gate that Path leaves: the radius swings between 0.21
        // and 0.31 k and so stays inside the disc of 0.46 k.
        d.AddCircleFilled(start, k * (0.26f + 0.05f * std::sin(s.time * 3.0f)), IM_COL32(220, 170, 255, 255), 16);
    }

    void AirPath() {
        if (s.airPath.size() < 2) return;
        const float dash = k * 0.35f;
        for (std::size_t i = 1; i < s.airPath.size(); ++i) {
            const ImVec2 a = P(s.airPath[i - 1]);
            const ImVec2 b = P(s.airPath[i]);
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            if (length <= 0.0f) continue;
            const ImVec2 u((b.x - a.x) / length, (b.y - a.y) / length);
            // Only the stretch on the screen is dashed, in at most kDashesPerSegment dashes, so a route
            // from far away costs what a short one does.
            float from = 0.0f;
            float to = length;
            if (!VisibleStretch(a, u, from, to)) continue;
            const float gap = std::max(dash * 2.0f, (to - from) / static_cast<float>(kDashesPerSegment));
            // The pattern moves along the route at 0.6 k pixels a second; the remainder by `gap`
            // lets it repeat without a jump.
            const float shift = std::fmod(s.time * k * 0.6f, gap);
            // The last dash start at or before `from`, so that a dash half in view is not lost.
            // With gap 20, shift 5 and from 47 it is 5 - 20 + floor(62 / 20) * 20 = 45; the dash
            // from 45 to 55 is then cut to begin at 47.
            const float first = shift - gap + std::floor((from - shift + gap) / gap) * gap;
            for (float t = first; t < to; t += gap) {
                const float t0 = std::max(from, t);
                const float t1 = std::min(to, t + gap * 0.5f);
                if (t1 <= t0) continue;
                d.AddLine(ImVec2(a.x + u.x * t0, a.y + u.y * t0), ImVec2(a.x + u.x * t1, a.y + u.y * t1), Theme::kAirPath,
                          std::max(1.5f, k * 0.07f));
            }
        }
    }

    // Narrows [from, to] along the line from `a` in the unit direction `u` to the part inside the
    // screen (with a margin); false when none of it is.
    bool VisibleStretch(ImVec2 a, ImVec2 u, float& from, float& to) const {
        const float margin = k;
        const float low[2] = {s.screen.minX - margin, s.screen.minY - margin};
        const float high[2] = {s.screen.maxX + margin, s.screen.maxY + margin};
        const float start[2] = {a.x, a.y};
        const float step[2] = {u.x, u.y};
        // Each axis in turn cuts the line to where it runs between the two borders; what is left
        // after both is inside. Going right from x = -100 with borders at -40 and 440, that part
        // runs from 60 to 540. `from` and `to` are only narrowed here, so they must come in
        // holding the whole stretch.
        for (int axis = 0; axis < 2; ++axis) {
            // A line that runs along the other axis does not cross these borders: it is between
            // them all the way or not at all, and there is no step to divide by.
            if (std::fabs(step[axis]) < 1e-9f) {
                if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
                continue;
            }
            float t0 = (low[axis] - start[axis]) / step[axis];
            float t1 = (high[axis] - start[axis]) / step[axis];
            if (t0 > t1) std::swap(t0, t1);
            from = std::max(from, t0);
            to = std::min(to, t1);
        }
        return from < to;
    }

    // A phone's thumb-and-eye sizes, in pixels at the reference width: what a map drawn small keeps.
    float StoneRadius() const { return std::max(k * 0.5f, 23.0f * px); }
    // Rounded because the sprite's key holds the radius as a whole number: two towers must not
    // share a key and differ by part of a pixel.
    float TowerRadius() const { return std::round(std::max(k * 0.34f, 18.0f * px)); }
    // A boss is drawn 1.6 times its size and has a larger minimum. With k = 40, px = 1 and size
    // 0.35, another enemy gets 14 and a boss 24, as 22.4 is under the minimum. The look's own size
    // is applied after that and can go below it.
    float EnemyRadius(const BattlefieldSnapshot::Enemy& enemy) const {
        const float r = enemy.boss ? std::max(enemy.size * k * 1.6f, 24.0f * px) : std::max(enemy.size * k, 12.0f * px);
        return std::round(r * enemy.look.size);
    }

    // Part of the cached still layer, so whatever changes with the pedestal's state belongs in
    // PedestalMarks. The dark octagon set a little lower gives the stone its thickness.
    void PedestalStone(const BattlefieldSnapshot::Pedestal& pedestal) {
        const ImVec2 c = P(pedestal.position);
        const float r = StoneRadius();
        if (s.shadows) d.AddCircleFilled(ImVec2(c.x + r * 0.12f, c.y + r * 0.22f), r * 1.05f, IM_COL32(20, 40, 20, 90), 16);
        d.AddNgonFilled(ImVec2(c.x, c.y + r * 0.12f), r, Theme::kStoneDark, 8);
        d.AddNgonFilled(c, r, Theme::kStone, 8);
        d.AddNgonFilled(ImVec2(c.x, c.y - r * 0.06f), r * 0.72f, IM_COL32(172, 176, 188, 255), 8);
    }

    void PedestalMarks(const BattlefieldSnapshot::Pedestal& pedestal) {
        const ImVec2 c = P(pedestal.position);
        const float r = StoneRadius();
        const bool selected = pedestal.state == BattlefieldSnapshot::PedestalState::Selected;
        if (selected && pedestal.range > 0.0f) {
            const float range = std::round(pedestal.range * k);
            const float line = std::max(1.5f, k * 0.04f);
            const auto paint = [&](ImDrawList& list, ImVec2 center) {
                list.AddCircleFilled(center, range, IM_COL32(255, 240, 160, 40), 64);
                list.AddCircle(center, range, IM_COL32(255, 240, 160, 170), 64, line);
            };
            const int size = static_cast<int>(range) * 2 + 6;
            const auto sprite = SpriteFor({kRange, 0, 0, static_cast<int>(range), 0, 0u}, size, size, IM_COL32(255, 240, 160, 0), paint);
            if (sprite.texture != nullptr) {
                Blit(sprite, c);
            } else {
                paint(d, c);
            }
        }
        if (pedestal.state == BattlefieldSnapshot::PedestalState::Free) {
            // The phase shifts with the screen x, so that pedestals side by side do not pulse in
            // step. The opacity swings between 0.3 and 0.8.
            const float pulse = 0.55f + 0.25f * std::sin(s.time * 2.5f + c.x * 0.05f);
            const float a = r * 0.42f;
            const ImU32 mark = Theme::Fade(IM_COL32(255, 255, 255, 255), pulse);
            const float line = std::max(4.0f * px, k * 0.07f);
            d.AddLine(ImVec2(c.x - a, c.y), ImVec2(c.x + a, c.y), mark, line);
            d.AddLine(ImVec2(c.x, c.y - a), ImVec2(c.x, c.y + a), mark, line);
        }
        if (selected) {
            const float pulse = 1.0f + 0.06f * std::sin(s.time * 6.0f);
            d.AddCircle(c, r * 1.15f * pulse, Theme::kSelect, 24, std::max(2.0f, k * 0.08f));
        }
    }

    void Tower(const BattlefieldSnapshot::Tower& tower) {
        // `pedestal` is an index into the snapshot's list; a tower whose index is outside it has
        // no place to stand and is left out.
        if (tower.pedestal < 0 || static_cast<std::size_t>(tower.pedestal) >= s.pedestals.size()) return;
        const ImVec2 c = P(s.pedestals[static_cast<std::size_t>(tower.pedestal)].position);
        const float r = TowerRadius();
        const ImVec2 head(c.x, c.y - r * 0.45f);
        // The day-night tint darkens the rarity's colour, as it does the enemies'.
        const ImU32 color = Multiply(Theme::RarityColor(tower.rarity), TintMultiply());
        // The barrel kicks back with the last shot: the whole turret moves a little.
        const float back = std::clamp(tower.recoil, 0.0f, 1.0f) * r * 0.35f;
        // The turret moves against its aim; y takes a plus because the screen's y grows downwards
        // while the angle turns upwards. The shift is only in where the sprite is put, so the
        // recoil needs no sprites of its own.
        const ImVec2 at(head.x - std::cos(tower.aim) * back, head.y + std::sin(tower.aim) * back);
        constexpr int kAims = 32;
        // The 32 directions are 11.25 degrees apart. The snapped angle is what gets painted into
        // the sprite, so it suits each tower of that step, whichever came first. The direct
        // drawing below uses the exact aim.
        const int aim = Step(tower.aim, kAims);
        const float snapped = static_cast<float>(aim) * 2.0f * kPi / static_cast<float>(kAims);
        const int size = static_cast<int>(r * 3.4f) + 4;
        const auto sprite = SpriteFor({kTower, color, 0, static_cast<int>(r), aim, tower.look.Key()}, size, size, Theme::Shade(color, -0.6f),
                                      [&](ImDrawList& list, ImVec2 center) { Painted(list, list, center, r, tower.look, color, snapped); });
        if (sprite.texture != nullptr) {
            Blit(sprite, at);
        } else {
            Painted(d, d, at, r, tower.look, color, tower.aim);
        }
        // Grade pips under the tower.
        const int pips = std::clamp(tower.grade, 0, 6);
        if (pips == 0) return;
        const float pip = std::round(k * 0.16f);
        const ImVec2 row(c.x, c.y + std::max(k * 0.42f, r * 1.2f));
        const auto paint = [&](ImDrawList& list, ImVec2 center) {
            for (int i = 0; i < pips; ++i) {
                // Centres the row: three pips stand at -1.1, 0 and 1.1 times `pip` from the
                // middle, and an even count leaves the middle free.
                const float x = center.x + (static_cast<float>(i) - static_cast<float>(pips - 1) * 0.5f) * pip * 1.1f;
                DrawSpriteGlyph(list, "star", ImVec2(x, center.y), pip);
            }
        };
        const int rowWidth = static_cast<int>(pip * 1.1f * static_cast<float>(pips) + pip) + 2;
        const auto pipSprite = SpriteFor({kPips, 0, 0, pips, static_cast<int>(pip), 0u}, rowWidth, static_cast<int>(pip) + 4, Theme::kGoldDark, paint);
        if (pipSprite.texture != nullptr) {
            Blit(pipSprite, row);
        } else {
            paint(d, row);
        }
    }

    // Layers from the ground up: the boss's entrance rings, a flyer's shadow, oil, the aura,
    // wings, then limbs and body, and the ice last. Aura and wings are sprites apart from the body
    // because they change in their own rhythm; baked together, each pairing of their steps with a
    // heading would need its own sprite.
    void Enemy(const BattlefieldSnapshot::Enemy& enemy) {
        const ImVec2 ground = P(enemy.position);
        // A boss arrives large and settles to its size.
        const float arrival = enemy.boss && s.bossEntrance >= 0.0f ? 1.0f + 0.6f * (1.0f - s.bossEntrance) * (1.0f - s.bossEntrance) : 1.0f;
        // A negative bossEntrance is read as none. The swelling falls with the square of what
        // remains: 1.6 times at 0, 1.15 at 0.5 and 1 at the end.
        const float r = std::round(EnemyRadius(enemy) * arrival);
        const float lift = enemy.flying ? k * 0.45f : 0.0f;
        const ImVec2 c(ground.x, ground.y - lift - r * 0.3f);
        if (enemy.boss && s.bossEntrance >= 0.0f) BossEntrance(ground);
        // The day-night tint is baked into the colours (and so into the sprite).
        const ImU32 tint = TintMultiply();
        const ImU32 primary = Multiply(ToColor(enemy.primary), tint);
        const ImU32 secondary = Multiply(ToColor(enemy.secondary), tint);
        const ImU32 shadowColor = IM_COL32(20, 30, 20, 80);
        // A walker's shadow is part of its sprite; a flyer's falls on the ground below it.
        const bool ownShadow = s.shadows && !enemy.flying;
        if (s.shadows && enemy.flying) {
            const float sr = std::round(r * 0.7f);
            const ImVec2 at(ground.x + r * 0.1f, ground.y + r * 0.15f);
            const int size = static_cast<int>(sr) * 2 + 2;
            const auto disc = SpriteFor({kShadow, shadowColor, 0, static_cast<int>(sr), 0, 0u}, size, size, shadowColor,
                                        [&](ImDrawList& list, ImVec2 center) { list.AddCircleFilled(center, sr, shadowColor, 20); });
            if (disc.texture != nullptr) {
                Blit(disc, at);
            } else {
                d.AddCircleFilled(at, sr, shadowColor, 12);
            }
        }
        // Oil on the road under every enemy while their clock runs slow.
        if (s.enemiesSlowed && !enemy.flying) d.AddCircleFilled(ground, r * 1.3f, IM_COL32(25, 20, 45, 140), 16);
        if (enemy.boss) {
            // The aura breathes in eight steps.
            const int step = static_cast<int>((0.5f + 0.5f * std::sin(s.time * 5.0f)) * 7.0f + 0.5f);
            // Both size and alpha come from the step: 0 gives 1.3 r and alpha 50, 7 gives 1.4 r
            // and alpha 90, so a whole breath needs eight sprites at one radius.
            const float pulse = static_cast<float>(step) / 7.0f;
            const float aura = std::round(r * (1.3f + 0.1f * pulse));
            const ImU32 color = IM_COL32(255, 60, 40, static_cast<int>(50 + 40 * pulse));
            const int size = static_cast<int>(aura) * 2 + 2;
            const auto paint = [&](ImDrawList& list, ImVec2 center) { list.AddCircleFilled(center, aura, color, 32); };
            const auto sprite = SpriteFor({kGlow, color, 0, static_cast<int>(aura), 0, 0u}, size, size, color, paint);
            if (sprite.texture != nullptr) {
                Blit(sprite, c);
            } else {
                paint(d, c);
            }
        }
        // The shift by ground.x is divided by the beat because Wings multiplies the beat back in:
        // flyers 10 pixels apart are 1 radian apart in their flapping.
        Wings(enemy.look, c, r, s.time + ground.x * 0.1f / KindModels::kWingBeat);
        // Eight headings are enough for the eyes.
        const int octant = Step(enemy.heading, 8);
        const float heading = static_cast<float>(octant) * kPi / 4.0f;
        const auto paint = [&](ImDrawList& list, ImVec2 center) {
            if (ownShadow) list.AddCircleFilled(ImVec2(center.x + r * 0.1f, center.y + r * 0.45f), r, shadowColor, 20);
            KindModels::EnemyLimbs(list, center, r, primary, enemy.look);
            KindModels::EnemyBody(list, center, r, primary, secondary, enemy.look, heading);
        };
        // Room for what the look reaches out with, and for the shadow below.
        const float reach = std::max(KindModels::EnemyReach(enemy.look), ownShadow ? 1.5f : 0.0f);
        const int size = static_cast<int>(r * reach * 2.0f) + 4;
        const int kind = (enemy.boss ? kBoss : kBody) + (ownShadow ? 1 : 0);
        const auto sprite = SpriteFor({kind, primary, secondary, static_cast<int>(r), octant, enemy.look.Key()}, size, size, Theme::Shade(primary, -0.6f), paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, c);
        } else {
            paint(d, c);
        }
        // Frozen in place: a shell of ice over the body.
        if (enemy.held) {
            d.AddCircleFilled(c, r * 1.35f, IM_COL32(170, 230, 255, 90), 16);
            d.AddCircle(c, r * 1.35f, IM_COL32(220, 245, 255, 230), 16, std::max(1.0f, k * 0.06f));
        }
    }

    // A flyer's wings at one of kFlaps steps of their beat, drawn once a step and look: the smoothed
    // edges of two slanted triangles cost the software renderer far more than a copy of them.
    void Wings(const Data::EnemyLook& look, ImVec2 c, float r, float time) {
        if (look.limbs != Data::EnemyLimbs::Wings) return;
        constexpr int kFlaps = 24;
        const int step = Step(time * KindModels::kWingBeat, kFlaps);
        // EnemyWings takes a time, so the step is turned back into one: step 6 of 24, a quarter
        // turn, becomes pi / 2 divided by the beat. This relies on the motion repeating every 2 pi
        // / kWingBeat.
        const float stepTime = static_cast<float>(step) * 2.0f * kPi / static_cast<float>(kFlaps) / KindModels::kWingBeat;
        const auto paint = [&](ImDrawList& list, ImVec2 center) { KindModels::EnemyWings(list, center, r, look, stepTime); };
        // The tips reach 1.7 radii to the sides and 0.95 above the centre at the top of the beat.
        const int width = static_cast<int>(r * 3.4f) + 6;
        const int height = static_cast<int>(r * 1.9f) + 6;
        const ImU32 wing = KindModels::Accent(look.accent);
        const auto sprite = SpriteFor({kWings, wing, 0, static_cast<int>(r), step, look.Key()}, width, height, wing, paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, c);
        } else {
            KindModels::EnemyWings(d, c, r, look, time);
        }
    }

    // Multiplies channel by channel with 255 standing for one: 200 by 128 gives 200 * 128 / 255 =
    // 100. Alpha is taken from `a` alone, so a tint cannot make a thing see-through. The shifts
    // are ImGui's own, as the order of channels in an ImU32 can be configured.
    static ImU32 Multiply(ImU32 a, ImU32 b) {
        const auto channel = [&](int shift) { return (((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) / 255) << shift; };
        return channel(IM_COL32_R_SHIFT) | channel(IM_COL32_G_SHIFT) | channel(IM_COL32_B_SHIFT) | (a & IM_COL32_A_MASK);
    }

    void Bar(const BattlefieldSnapshot::Enemy& enemy) {
        if (!(enemy.showBar || enemy.boss)) return;
        const ImVec2 ground = P(enemy.position);
        // The settled radius, without the swelling of a boss's arrival, so the bar keeps its
        // height while the body shrinks to size.
        const float r = EnemyRadius(enemy);
        const float lift = enemy.flying ? k * 0.45f : 0.0f;
        const float width = std::round(std::max(k * 0.7f, r * 2.2f));
        const float height = std::round(std::max(4.0f, k * (enemy.boss ? 0.14f : 0.1f)));
        const float top = ground.y - lift - r * 1.6f - height - k * 0.12f;
        // Thirty-two steps of fill read as smooth at this size, and make a small set of sprites.
        constexpr int kSteps = 32;
        const float fraction = std::clamp(enemy.hitPointFraction, 0.0f, 1.0f);
        // Rounded up so that a sliver shows for any health above zero: 0.01 * 32 = 0.32 becomes 1,
        // and only 0 leaves the bar empty. The colour limits 0.5 and 0.25 fall on steps 16 and 8,
        // so a step does not come in two colours for an ordinary enemy.
        const int step = static_cast<int>(std::ceil(fraction * static_cast<float>(kSteps)));
        const ImU32 fill = enemy.boss ? IM_COL32(230, 50, 90, 255)
                           : fraction > 0.5f ? IM_COL32(90, 220, 90, 255)
                           : fraction > 0.25f ? IM_COL32(240, 200, 60, 255)
                                              : IM_COL32(240, 70, 60, 255);
        const auto paint = [&](ImDrawList& list, ImVec2 center) {
            const ImVec2 min(std::round(center.x - width * 0.5f), std::round(center.y - height * 0.5f));
            const ImVec2 max(min.x + width, min.y + height);
            list.AddRectFilled(ImVec2(min.x - 1.0f, min.y - 1.0f), ImVec2(max.x + 1.0f, max.y + 1.0f), IM_COL32(10, 10, 16, 230), 2.0f);
            if (step > 0) {
                const float right = min.x + std::round(width * static_cast<float>(step) / static_cast<float>(kSteps));
                list.AddRectFilled(min, ImVec2(right, max.y), fill, 1.5f);
                list.AddRectFilled(min, ImVec2(right, std::round(min.y + height * 0.4f)), Theme::Shade(fill, 0.35f), 1.5f);
            }
        };
        const ImVec2 center(ground.x, top + height * 0.5f);
        const auto sprite = SpriteFor({kBar, fill, static_cast<std::uint32_t>(height), static_cast<int>(width), step, 0u},
                                      static_cast<int>(width) + 4, static_cast<int>(height) + 4, IM_COL32(10, 10, 16, 0), paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, center);
        } else {
            paint(d, center);
        }
    }

    void Projectile(const BattlefieldSnapshot::Projectile& projectile) {
        const ImVec2 p = P(projectile.position);
        const float r = std::max(2.0f, std::round(projectile.size * k));
        const ImU32 color = ToColor(projectile.color);
        constexpr int kHeadings = 16;
        const int step = Step(projectile.heading, kHeadings);
        const float heading = static_cast<float>(step) * 2.0f * kPi / static_cast<float>(kHeadings);
        const int size = static_cast<int>(r * 6.0f) + 4;
        const auto sprite = SpriteFor({kProjectile, color, 0, static_cast<int>(r), step, 0u}, size, size, color,
                                      [&](ImDrawList& list, ImVec2 center) { Bolt(list, center, r, color, heading); });
        if (sprite.texture != nullptr) {
            Blit(sprite, p);
        } else {
            Bolt(d, p, r, color, projectile.heading);
        }
    }

    // `dy` is negated because headings turn upwards while the screen's y grows downwards. The
    // faint tail and halo go first, so that the solid bolt and its white core lie over them.
    static void Bolt(ImDrawList& list, ImVec2 p, float r, ImU32 color, float heading) {
        const float dx = std::cos(heading);
        const float dy = -std::sin(heading);
        list.AddLine(ImVec2(p.x - dx * r * 2.6f, p.y - dy * r * 2.6f), p, Theme::Fade(color, 0.35f), r * 1.2f);
        list.AddCircleFilled(p, r * 1.6f, Theme::Fade(color, 0.3f), 12);
        list.AddCircleFilled(p, r, color, 10);
        list.AddCircleFilled(p, r * 0.5f, IM_COL32_WHITE, 8);
    }

    // A long slanted stroke in short pieces end to end: the software renderer walks every pixel of
    // a triangle's bounding box, so one diagonal quad costs the square of its length, and pieces
    // little more than their own area.
    void Stroke(ImVec2 a, ImVec2 b, ImU32 color, float width) {
        constexpr float kPiece = 16.0f;
        constexpr int kMostPieces = 256;
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // A stroke of 100 pixels makes 6 pieces of about 16.7, and one shorter than 16 stays
        // whole. The limit holds a stroke to a far point at 256 calls, with longer pieces.
        const int pieces = std::clamp(static_cast<int>(length / kPiece), 1, kMostPieces);
        ImVec2 from = a;
        for (int i = 1; i <= pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces);
            const ImVec2 to(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            d.AddLine(from, to, color, width);
            from = to;
        }
    }

    void Beam(const BattlefieldSnapshot::Beam& beam) {
        const ImVec2 a = P(beam.from);
        const ImVec2 b = P(beam.to);
        const float w = std::max(2.0f, beam.width * k);
        // Runs between 0.6 and 1; the start's x gives neighbouring beams different phases.
        const float flicker = 0.8f + 0.2f * std::sin(s.time * 40.0f + a.x);
        // Two strokes, not three: slanted strokes are the dearest thing a software renderer draws.
        // Without the smoothed edge a stroke is one quad instead of three.
        const ImDrawListFlags flags = d.Flags;
        d.Flags &= ~ImDrawListFlags_AntiAliasedLines;
        Stroke(a, b, ToColor(beam.color, 0.3f * flicker), w * 1.8f);
        Stroke(a, b, Theme::Shade(ToColor(beam.color, 0.9f), 0.5f), w * 0.6f * flicker);
        // Put back because the list is shared with what is drawn next, which would lose its
        // smoothed lines.
        d.Flags = flags;
        // The spot at the end stays out of the flicker, so one sprite serves the beam from frame
        // to frame.
        const float glow = std::round(w * 1.6f);
        const ImU32 color = ToColor(beam.color, 0.5f);
        const int size = static_cast<int>(glow) * 2 + 2;
        const auto paint = [&](ImDrawList& list, ImVec2 center) { list.AddCircleFilled(center, glow, color, 16); };
        const auto sprite = SpriteFor({kGlow, color, 0, static_cast<int>(glow), 0, 0u}, size, size, color, paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, b);
        } else {
            paint(d, b);
        }
    }

    // A wooden crate under a little parachute, floating above its shadow and turning as it flies;
    // a band of the boost's colour and a pulsing ring call for a tap.
    void Crate(const BattlefieldSnapshot::Crate& crate) {
        const ImVec2 ground = P(crate.position);
        const float half = std::max(6.0f, k * 0.55f);
        const ImVec2 c(ground.x, ground.y - k * 1.1f);
        const ImU32 band = crate.speed ? Theme::kGem : Theme::kDanger;
        d.AddCircleFilled(ground, half * 0.9f, Theme::kShadow, 16);
        const float pulse = 0.5f + 0.5f * std::sin(s.time * 5.0f);
        d.AddCircle(c, half * (1.7f + 0.25f * pulse), Theme::Fade(band, 0.35f + 0.45f * pulse), 24, std::max(1.5f, k * 0.08f));
        // The parachute's canopy and its lines.
        const ImVec2 top(c.x, c.y - half * 2.3f);
        // From pi to 2 pi is the upper half of the circle, as the screen's y grows downwards; the
        // fill closes it with a flat lower edge.
        d.PathArcTo(top, half * 1.3f, kPi, 2.0f * kPi, 16);
        d.PathFillConvex(IM_COL32(245, 245, 250, 235));
        d.AddLine(ImVec2(top.x - half * 1.3f, top.y), ImVec2(c.x - half * 0.8f, c.y - half * 0.8f), IM_COL32(230, 230, 235, 200), 1.0f);
        d.AddLine(ImVec2(top.x + half * 1.3f, top.y), ImVec2(c.x + half * 0.8f, c.y - half * 0.8f), IM_COL32(230, 230, 235, 200), 1.0f);
        // The box, turned by its spin.
        const float angle = crate.spin * kPi / 180.0f;
        // Takes a point in the box's own measure, where the sides lie at -1 and 1, turns it and
        // scales it by `half`. The planks and the band go through it too, so they turn with the
        // box.
        const auto corner = [&](float x, float y) {
            return ImVec2(c.x + (x * std::cos(angle) - y * std::sin(angle)) * half, c.y + (x * std::sin(angle) + y * std::cos(angle)) * half);
        };
        const ImVec2 box[4] = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
        d.AddConvexPolyFilled(box, 4, IM_COL32(176, 120, 64, 255));
        d.AddPolyline(box, 4, IM_COL32(96, 60, 30, 255), ImDrawFlags_Closed, std::max(1.5f, k * 0.08f));
        d.AddLine(corner(-1, -1), corner(1, 1), IM_COL32(120, 78, 40, 255), std::max(1.0f, k * 0.06f));
        d.AddLine(corner(1, -1), corner(-1, 1), IM_COL32(120, 78, 40, 255), std::max(1.0f, k * 0.06f));
        const ImVec2 strip[4] = {corner(-1, -0.2f), corner(1, -0.2f), corner(1, 0.2f), corner(-1, 0.2f)};
        d.AddConvexPolyFilled(strip, 4, band);
    }

    void Impact(const BattlefieldSnapshot::Impact& impact) {
        // Twelve steps of a burst are smooth enough for a fifth of a second.
        constexpr int kSteps = 12;
        const int step = static_cast<int>(std::clamp(impact.age, 0.0f, 1.0f) * static_cast<float>(kSteps - 1) + 0.5f);
        // The last step has faded out.
        if (step >= kSteps - 1) return;
        const float age = static_cast<float>(step) / static_cast<float>(kSteps - 1);
        const float radius = std::round(impact.radius * k);
        const ImU32 color = ToColor(impact.color);
        const float line = k * 0.08f;
        const float dot = k * 0.05f;
        const auto paint = [&](ImDrawList& list, ImVec2 c) {
            // The ring grows from 0.3 of the radius towards the whole while its parts fade. The
            // sparks sit at 1.1 r, outside the ring, so the sprite is 2.4 radii wide rather than
            // 2.
            const float r = radius * (0.3f + 0.7f * age);
            const float fade = 1.0f - age;
            list.AddCircleFilled(c, r * 0.6f, Theme::Fade(color, 0.4f * fade), 16);
            list.AddCircle(c, r, Theme::Fade(color, fade), 20, std::max(1.5f, line * fade));
            for (int i = 0; i < 6; ++i) {
                const float angle = static_cast<float>(i) * kPi / 3.0f;
                list.AddCircleFilled(ImVec2(c.x + std::cos(angle) * r * 1.1f, c.y + std::sin(angle) * r * 1.1f), std::max(1.0f, dot * fade),
                                     Theme::Fade(color, fade), 4);
            }
        };
        const int size = static_cast<int>(radius * 2.4f) + 6;
        const ImVec2 c = P(impact.position);
        const auto sprite = SpriteFor({kImpact, color, 0, static_cast<int>(radius), step, 0u}, size, size, color, paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, c);
        } else {
            paint(d, c);
        }
    }

    void Vignette(ImVec2 min, ImVec2 max) {
        const float w = (max.x - min.x) * 0.18f;
        const float h = (max.y - min.y) * 0.12f;
        const ImU32 dark = IM_COL32(0, 0, 20, 90);
        const ImU32 clear = IM_COL32(0, 0, 20, 0);
        // The colours go upper left, upper right, lower right, lower left. Each of the four bands
        // is dark at its own edge and clear inside, and where two cross in a corner the dark adds
        // up.
        d.AddRectFilledMultiColor(min, ImVec2(min.x + w, max.y), dark, clear, clear, dark);
        d.AddRectFilledMultiColor(ImVec2(max.x - w, min.y), max, clear, dark, dark, clear);
        d.AddRectFilledMultiColor(min, ImVec2(max.x, min.y + h), dark, dark, clear, clear);
        d.AddRectFilledMultiColor(ImVec2(min.x, max.y - h), max, clear, clear, dark, dark);
    }

    // Two rings of red light rolling out from where the boss steps onto the road, in sixteen steps.
    void BossEntrance(ImVec2 ground) {
        constexpr int kSteps = 16;
        const int step = static_cast<int>(std::clamp(s.bossEntrance, 0.0f, 1.0f) * static_cast<float>(kSteps - 1) + 0.5f);
        const float t = static_cast<float>(step) / static_cast<float>(kSteps - 1);
        const float base = std::round(24.0f * px);
        const auto paint = [&](ImDrawList& list, ImVec2 c) {
            for (int ring = 0; ring < 2; ++ring) {
                // The second ring starts 0.3 later on a clock that runs 1.4 times as fast: the
                // first is gone at t = 0.71, the second lives from 0.21 to 0.93. Both are over
                // before the entrance ends.
                const float age = std::clamp(t * 1.4f - 0.3f * static_cast<float>(ring), 0.0f, 1.0f);
                if (age <= 0.0f || age >= 1.0f) continue;
                list.AddCircle(c, base * (1.2f + 3.0f * age), IM_COL32(255, 70, 40, static_cast<int>(220.0f * (1.0f - age))), 40,
                               std::max(2.0f, base * 0.18f * (1.0f - age)));
            }
        };
        const int size = static_cast<int>(base * 8.8f) + 8;
        const auto sprite = SpriteFor({kEntrance, 0, 0, static_cast<int>(base), step, 0u}, size, size, IM_COL32(255, 70, 40, 0), paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, ground);
        } else {
            paint(d, ground);
        }
    }

    // Grey smoke that swells and thins where an enemy fell, bigger for a boss.
    void Puff(const BattlefieldSnapshot::Puff& puff) {
        constexpr int kSteps = 10;
        const int step = static_cast<int>(std::clamp(puff.age, 0.0f, 1.0f) * static_cast<float>(kSteps - 1) + 0.5f);
        if (step >= kSteps - 1) return;
        const float age = static_cast<float>(step) / static_cast<float>(kSteps - 1);
        const float radius = std::round((puff.boss ? 30.0f : 16.0f) * px);
        const auto paint = [&](ImDrawList& list, ImVec2 c) {
            const float fade = 1.0f - age;
            const float spread = radius * (0.4f + 0.9f * age);
            for (int i = 0; i < 6; ++i) {
                const float angle = static_cast<float>(i) * kPi / 3.0f + 0.4f;
                const ImVec2 at(c.x + std::cos(angle) * spread, c.y + std::sin(angle) * spread * 0.7f - age * radius * 0.5f);
                list.AddCircleFilled(at, radius * (0.45f + 0.25f * age), IM_COL32(225, 225, 230, static_cast<int>(190.0f * fade)), 12);
            }
            list.AddCircleFilled(c, radius * 0.6f * fade, IM_COL32(255, 240, 200, static_cast<int>(230.0f * fade)), 12);
        };
        const int size = static_cast<int>(radius * 4.4f) + 6;
        const ImVec2 c = P(puff.position);
        const auto sprite = SpriteFor({kPuff, 0, puff.boss ? 1u : 0u, static_cast<int>(radius), step, 0u}, size, size, IM_COL32(225, 225, 230, 0), paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, c);
        } else {
            paint(d, c);
        }
    }

    // A hit's damage rising and fading; a critical one pops in larger, orange, with a "!".
    void Number(const BattlefieldSnapshot::Number& number) {
        const float age = std::clamp(number.age, 0.0f, 1.0f);
        if (age >= 1.0f) return;
        const ImVec2 at = P(number.position);
        TextStyle style;
        style.bold = true;
        style.size = (number.critical ? 24.0f : 16.0f) * px;
        if (number.critical && age < 0.2f) style.size *= 1.0f + (0.2f - age) * 2.5f;
        style.color = number.critical ? IM_COL32(255, 130, 40, 255) : IM_COL32(255, 255, 255, 255);
        // The root makes the number shoot up and then slow: at a quarter of its life it has risen
        // half the way.
        const float rise = (number.critical ? 44.0f : 34.0f) * px * std::sqrt(age);
        // Four steps of fading and three of a critical's pop keep the looks of one number few.
        const int fadeStep = age < 0.6f ? 0 : std::min(3, 1 + static_cast<int>((age - 0.6f) / 0.4f * 3.0f));
        // The number is solid until 0.6 of its life, then takes 0.75, 0.5 and 0.25 for about a
        // third each of what is left.
        const float fade = 1.0f - static_cast<float>(fadeStep) * 0.25f;
        // An age of 0.05 gives 2, 0.15 gives 1 and 0.2 or more gives 0, for 1.5, 1.25 and 1 times
        // the size.
        const int pop = number.critical && age < 0.2f ? 2 - static_cast<int>(age / 0.1f) : 0;
        style.size = (number.critical ? 24.0f : 16.0f) * px * (1.0f + 0.25f * static_cast<float>(pop));
        const std::string text = number.critical ? number.text + "!" : number.text;
        const ImVec2 center(at.x, at.y - 22.0f * px - rise);
        std::uint32_t hash = 2166136261u;
        for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
        const int width = static_cast<int>(style.size * 0.75f * static_cast<float>(text.size())) + 8;
        const int height = static_cast<int>(style.size * 1.5f) + 4;
        const auto paint = [&](ImDrawList& list, ImVec2 c) { DrawLabel(list, fonts, text, c, style, ImVec2(0.5f, 0.5f), fade); };
        const auto sprite = SpriteFor({kNumber, hash, static_cast<std::uint32_t>(number.critical ? 1 : 0), pop, fadeStep, 0u}, width, height,
                                      style.color & 0x00FFFFFFu, paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, center);
        } else {
            paint(d, center);
        }
    }

    // A blended rectangle of one colour, copied from `fill` (of that colour) when the renderer keeps one.
    void Wash(const FlatFill* fill, ImVec2 min, ImVec2 max, ImU32 color) {
        if (fill != nullptr) {
            fill->Draw(d, min, max, color);
        } else {
            d.AddRectFilled(min, max, color);
        }
    }

    void BossWarning(ImVec2 min, ImVec2 max) {
        const float pulse = 0.5f + 0.5f * std::sin(s.time * 8.0f);
        // The red glow at both sides, in steps: plain rectangles draw far faster than gradients.
        // Each step is its own strip, as dark as the steps it once lay under together, so every
        // pixel is blended once.
        const float edge = (max.x - min.x) * 0.04f;
        const float cy = min.y + (max.y - min.y) * 0.42f;
        const float bh = (max.x - min.x) * 0.16f;
        const ImVec2 bandMin(min.x, cy - bh * 0.5f);
        const ImVec2 bandMax(max.x, cy + bh * 0.5f);
        FlatFill* glow = cache != nullptr ? &cache->warningGlow : nullptr;
        FlatFill* band = cache != nullptr ? &cache->warningBand : nullptr;
        if (glow != nullptr) glow->Reserve(ImVec2(edge + 1.0f, max.y - min.y));
        if (band != nullptr) band->Reserve(ImVec2(bandMax.x - bandMin.x, bandMax.y - bandMin.y));
        float clear = 1.0f;
        for (int step = 2; step >= 0; --step) {
            // `clear` is the share of the picture still seen through the steps so far, from the
            // inmost strip out to the border. At pulse 0 the steps have alphas 12, 21 and 30, and
            // the strips come out at 12, 32 and 58: a little less than the plain sums, as each
            // layer covers part of the one before.
            clear *= 1.0f - (30.0f + 40.0f * pulse) * (1.0f - 0.3f * static_cast<float>(step)) / 255.0f;
            const int alpha = static_cast<int>(std::lround((1.0f - clear) * 255.0f));
            const float outer = edge * static_cast<float>(step);
            const float inner = edge * static_cast<float>(step + 1);
            Wash(glow, ImVec2(min.x + outer, min.y), ImVec2(min.x + inner, max.y), IM_COL32(255, 30, 30, alpha));
            Wash(glow, ImVec2(max.x - inner, min.y), ImVec2(max.x - outer, max.y), IM_COL32(255, 30, 30, alpha));
        }
        Wash(band, bandMin, bandMax, IM_COL32(20, 10, 10, 200));
        // Hazard stripes along both edges of the band, sliding a stripe's period a second: a row of
        // them drawn once and copied, as their slanted edges cost the software renderer far more.
        const float stripe = bh * 0.22f;
        const float period = stripe * 2.0f;
        // The remainder puts the row back by one period just as each stripe reaches the place of
        // the next, so the jump is not seen.
        const float slide = std::fmod(s.time * period, period);
        // Three more than fit: the row starts two periods to the left and slides by up to one. On
        // a band 1000 wide the period is 70.4, which makes 14 + 3 = 17 stripes, about 1197 pixels
        // running from -141 to 1056 before the slide.
        const int count = static_cast<int>((max.x - min.x) / period) + 3;
        const ImU32 yellow = IM_COL32(255, 200, 40, 255);
        const auto stripes = [&](ImDrawList& list, ImVec2 c) {
            // Without smoothed edges: a slanted edge's fringe costs more than the stripe itself.
            const ImDrawListFlags flags = list.Flags;
            list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
            const float y = c.y - stripe * 0.3f;
            for (int i = 0; i < count; ++i) {
                const float x = c.x - period * static_cast<float>(count) * 0.5f + period * static_cast<float>(i);
                const ImVec2 quad[] = {ImVec2(x, y + stripe * 0.6f), ImVec2(x + stripe * 0.6f, y), ImVec2(x + stripe * 1.4f, y),
                                       ImVec2(x + stripe * 0.8f, y + stripe * 0.6f)};
                list.AddConvexPolyFilled(quad, 4, yellow);
            }
            list.Flags = flags;
        };
        const int rowWidth = static_cast<int>(std::ceil(period * static_cast<float>(count)));
        const int rowHeight = static_cast<int>(std::ceil(stripe * 0.6f)) + 2;
        // The stripe's width is keyed in sixteenths of a pixel: a small difference in it adds up
        // over the whole row, so whole pixels would be too coarse.
        const auto row = SpriteFor({kStripes, yellow, 0, static_cast<int>(std::lround(stripe * 16.0f)), count, 0u}, rowWidth, rowHeight, yellow,
                                   stripes);
        for (const float y : {bandMin.y + stripe * 0.3f, bandMax.y - stripe * 0.3f}) {
            // The row starts two periods left of the band, as the stripes did before it slid.
            const ImVec2 at(min.x - period * 2.0f + slide + period * static_cast<float>(count) * 0.5f, y);
            if (row.texture != nullptr) {
                Blit(row, at);
            } else {
                stripes(d, at);
            }
        }
        // The title's glow in eight steps, each drawn once.
        constexpr int kGlowSteps = 8;
        const int glowStep = static_cast<int>(std::lround(pulse * static_cast<float>(kGlowSteps - 1)));
        const float opacity = 0.75f + 0.25f * static_cast<float>(glowStep) / static_cast<float>(kGlowSteps - 1);
        TextStyle style;
        style.size = bh * 0.5f;
        style.bold = true;
        style.color = IM_COL32(255, 235, 220, 255);
        const std::string title = "<sprite name=boss> " + s.bossWarningText + " <sprite name=boss>";
        const ImVec2 center((min.x + max.x) * 0.5f, cy);
        const auto paint = [&](ImDrawList& list, ImVec2 c) { DrawLabel(list, fonts, title, c, style, ImVec2(0.5f, 0.5f), opacity); };
        // Measured as rich text, since the sprite tags become pictures and the count of letters
        // says little about the width.
        const ImVec2 extent = MeasureRichText(fonts, Tavrel::Engine::ParseRichText(title), style);
        // The key holds numbers only, so the title goes in as a 32-bit hash, and a new warning
        // text asks for a sprite of its own.
        std::uint32_t hash = 2166136261u;
        for (const unsigned char c : title) hash = (hash ^ c) * 16777619u;
        const auto sprite = SpriteFor({kTitle, hash, 0, static_cast<int>(std::lround(style.size)), glowStep, 0u}, static_cast<int>(extent.x) + 8,
                                      static_cast<int>(extent.y) + 8, style.color, paint);
        if (sprite.texture != nullptr) {
            Blit(sprite, center);
        } else {
            paint(d, center);
        }
    }

    ImDrawList& d;
    const BattlefieldSnapshot& s;
    const FontSet& fonts;
    BattlefieldRenderer* cache;
    // Must stay declared before `k`: members are set up in the order they are declared, and `k` is
    // read from `view`.
    BattlefieldView view;
    // Pixels to one world unit; zero or less switches off all that is placed in the world.
    float k;
    // Screen pixels to the reference width's.
    float px;
};

// Without a texture backend nothing was made, so there is nothing to release. Sprites only point
// at the pages and need no release of their own. The backend must still be alive at this point.
BattlefieldRenderer::~BattlefieldRenderer() {
    if (textures == nullptr) return;
    textures->DestroyTexture(ground);
    for (void* page : pages) textures->DestroyTexture(page);
}

namespace {

bool Finite(float value) { return std::isfinite(value); }
bool Finite(WorldPoint point) { return Finite(point.x) && Finite(point.z); }
// The test has to come first: clamp only compares, and a value that is not a number would pass
// through it unchanged. An infinity takes the fallback too, not the nearer limit.
float Clamped(float value, float low, float high, float fallback) { return Finite(value) ? std::clamp(value, low, high) : fallback; }

template <typename T, typename Keep>
void KeepOnly(std::vector<T>& items, Keep keep) {
    // The order of what stays is kept, which matters for the road, as its points are joined one
    // after the other.
    items.erase(std::remove_if(items.begin(), items.end(), [&](const T& item) { return !keep(item); }), items.end());
}

// The snapshot with what cannot be drawn left out (positions that are not numbers) and sizes held
// to what the screen can show: a fault elsewhere in the game must not bring the drawing down.
BattlefieldSnapshot Sanitized(const BattlefieldSnapshot& snapshot) {
    BattlefieldSnapshot s = snapshot;
    // One bad side throws out the whole area, since three good sides and a guess would distort the
    // mapping.
    const auto area = [](const BattlefieldSnapshot::Area& a) {
        return Finite(a.minX) && Finite(a.minY) && Finite(a.maxX) && Finite(a.maxY) ? a : BattlefieldSnapshot::Area{};
    };
    s.world = area(s.world);
    s.screen = area(s.screen);
    s.shakeX = Clamped(s.shakeX, -100.0f, 100.0f, 0.0f);
    s.shakeY = Clamped(s.shakeY, -100.0f, 100.0f, 0.0f);
    // Time goes into sines and remainders, where an infinity would come out as not a number and
    // spread into positions and sprite steps.
    s.time = Finite(s.time) ? s.time : 0.0f;
    KeepOnly(s.groundPath, [](WorldPoint p) { return Finite(p); });
    KeepOnly(s.airPath, [](WorldPoint p) { return Finite(p); });
    for (auto& pedestal : s.pedestals) {
        // Not taken out like the rest: towers name their pedestal by index, and removing one would
        // put later towers on the wrong stones. It is moved 1000 units beyond the corner of the
        // world instead.
        if (!Finite(pedestal.position)) pedestal.position = {s.world.minX - 1000.0f, s.world.minY - 1000.0f};
        pedestal.range = Clamped(pedestal.range, 0.0f, 20.0f, 0.0f);
    }
    for (auto& tower : s.towers) {
        // The fallback is pi / 2, which points the barrel straight up the screen.
        tower.aim = Finite(tower.aim) ? tower.aim : 1.5707964f;
        tower.recoil = Clamped(tower.recoil, 0.0f, 1.0f, 0.0f);
    }
    KeepOnly(s.enemies, [](const BattlefieldSnapshot::Enemy& e) { return Finite(e.position); });
    for (auto& enemy : s.enemies) {
        enemy.size = Clamped(enemy.size, 0.05f, 2.0f, 0.35f);
        enemy.hitPointFraction = Clamped(enemy.hitPointFraction, 0.0f, 1.0f, 0.0f);
        enemy.heading = Finite(enemy.heading) ? enemy.heading : 0.0f;
    }
    KeepOnly(s.projectiles, [](const BattlefieldSnapshot::Projectile& p) { return Finite(p.position); });
    for (auto& projectile : s.projectiles) {
        projectile.heading = Finite(projectile.heading) ? projectile.heading : 0.0f;
        projectile.size = Clamped(projectile.size, 0.02f, 1.0f, 0.12f);
    }
    KeepOnly(s.beams, [](const BattlefieldSnapshot::Beam& b) { return Finite(b.from) && Finite(b.to); });
    for (auto& beam : s.beams) beam.width = Clamped(beam.width, 0.02f, 1.0f, 0.12f);
    KeepOnly(s.impacts, [](const BattlefieldSnapshot::Impact& i) { return Finite(i.position); });
    for (auto& impact : s.impacts) {
        // An age that is not a number becomes 1, the end of the burst, so Impact draws nothing for
        // it.
        impact.age = Clamped(impact.age, 0.0f, 1.0f, 1.0f);
        impact.radius = Clamped(impact.radius, 0.05f, 5.0f, 0.6f);
    }
    KeepOnly(s.crates, [](const BattlefieldSnapshot::Crate& c) { return Finite(c.position); });
    for (auto& crate : s.crates) crate.spin = Finite(crate.spin) ? crate.spin : 0.0f;
    return s;
}

}  // namespace

void BattlefieldRenderer::DrawTowerModel(ImDrawList& drawList, ImVec2 center, float radius, const Data::TowerLook& look, int rarity,
                                         float aim) {
    BattlefieldPainter::Model(drawList, drawList, center, radius, look, rarity, aim);
}

// For a caller that treats the base and the turning top as separate pictures. Both are painted
// round the same centre and radius, so they fit when laid over each other.
void BattlefieldRenderer::DrawTowerModel(ImDrawList& still, ImDrawList& turning, ImVec2 center, float radius, const Data::TowerLook& look,
                                         int rarity, float aim) {
    BattlefieldPainter::Model(still, turning, center, radius, look, rarity, aim);
}

// Draws straight from the models with the exact heading and time, without sprites, tint or shadow.
// Wings go first and the body last, the same order as in the painter. The look's size is applied
// here, so callers pass the radius without it.
void BattlefieldRenderer::DrawEnemyModel(ImDrawList& drawList, ImVec2 center, float radius, ImU32 primary, ImU32 secondary,
                                         const Data::EnemyLook& look, float heading, float time) {
    const float r = radius * look.size;
    KindModels::EnemyWings(drawList, center, r, look, time);
    KindModels::EnemyLimbs(drawList, center, r, primary, look);
    KindModels::EnemyBody(drawList, center, r, primary, secondary, look, heading);
}

// `sane` must live to the end of the call, since the painter holds a reference to it. Passing
// `this` turns the caches on, provided there is a texture backend.
void BattlefieldRenderer::Draw(ImDrawList& drawList, const BattlefieldSnapshot& snapshot) {
    const BattlefieldSnapshot sane = Sanitized(snapshot);
    BattlefieldPainter(drawList, sane, fonts, this).Draw();
}

}  // namespace Tavrel::K590::Frontend
