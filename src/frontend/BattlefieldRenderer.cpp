#include "frontend/BattlefieldRenderer.h"

#include "frontend/BattlefieldView.h"
#include "frontend/RichTextRenderer.h"
#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tavrel::K590::Frontend {

namespace {

constexpr float kPi = 3.14159265f;

ImU32 ToColor(SnapshotColor c, float opacity = 1.0f) {
    return IM_COL32(c.r, c.g, c.b, static_cast<int>(static_cast<float>(c.a) * std::clamp(opacity, 0.0f, 1.0f)));
}

// A fixed pseudo-random value in [0, 1) for decoration that must not change between frames.
float Hash(std::uint32_t n) {
    n = (n << 13U) ^ n;
    n = n * (n * n * 15731U + 789221U) + 1376312589U;
    return static_cast<float>(n & 0x7fffffffU) / 2147483648.0f;
}

class Painter {
public:
    Painter(ImDrawList& d, const BattlefieldSnapshot& snapshot, const FontSet& fonts)
        : d(d), s(snapshot), fonts(fonts), view(snapshot.world, snapshot.screen, snapshot.shakeX, snapshot.shakeY),
          k(view.Scale()) {}

    void Draw() {
        const ImVec2 min(s.screen.minX, s.screen.minY);
        const ImVec2 max(s.screen.maxX, s.screen.maxY);
        d.PushClipRect(min, max, true);
        Ground(min, max);
        if (k > 0.0f) {
            Path();
            AirPath();
            for (const auto& pedestal : s.pedestals) Pedestal(pedestal);
            for (const auto& tower : s.towers) Tower(tower);
            for (const auto& enemy : s.enemies) {
                if (!enemy.flying) Enemy(enemy);
            }
            for (const auto& beam : s.beams) Beam(beam);
            for (const auto& enemy : s.enemies) {
                if (enemy.flying) Enemy(enemy);
            }
            for (const auto& projectile : s.projectiles) Projectile(projectile);
            for (const auto& impact : s.impacts) Impact(impact);
            for (const auto& enemy : s.enemies) Bar(enemy);
        }
        if (s.postProcessing) {
            if (s.tint.a > 0) d.AddRectFilled(min, max, ToColor(s.tint));
            Vignette(min, max);
        }
        if (s.bossWarning) BossWarning(min, max);
        d.PopClipRect();
    }

private:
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
            const WorldPoint w{s.world.minX + Hash(i * 2 + 1) * (s.world.maxX - s.world.minX),
                               s.world.minY + Hash(i * 2 + 2) * (s.world.maxY - s.world.minY)};
            if (NearPath(w, 0.9f)) continue;
            const ImVec2 p = P(w);
            const float h = k * (0.12f + Hash(i + 500) * 0.1f);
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

    void Path() {
        if (s.groundPath.size() < 2) return;
        std::vector<ImVec2> points;
        points.reserve(s.groundPath.size());
        for (const WorldPoint& w : s.groundPath) points.push_back(P(w));
        const float width = k * 0.95f;
        if (s.shadows) {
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
            const int count = static_cast<int>(length / (k * 0.8f));
            for (int j = 0; j < count; ++j) {
                const auto seed = static_cast<std::uint32_t>(i * 97 + static_cast<std::size_t>(j) * 13);
                const float t = (static_cast<float>(j) + Hash(seed)) / static_cast<float>(std::max(1, count));
                const float side = (Hash(seed + 7) - 0.5f) * width * 0.7f;
                const ImVec2 n((a.y - b.y) / length, (b.x - a.x) / length);
                const ImVec2 p(a.x + (b.x - a.x) * t + n.x * side, a.y + (b.y - a.y) * t + n.y * side);
                d.AddCircleFilled(p, k * (0.04f + Hash(seed + 3) * 0.04f), IM_COL32(166, 134, 92, 255), 6);
            }
        }
        // The spawn gate and the end of the road.
        const ImVec2 start = points.front();
        d.AddCircleFilled(start, k * 0.62f, IM_COL32(60, 40, 70, 255), 20);
        d.AddCircleFilled(start, k * 0.46f, IM_COL32(140, 60, 200, 255), 20);
        d.AddCircleFilled(start, k * (0.26f + 0.05f * std::sin(s.time * 3.0f)), IM_COL32(220, 170, 255, 255), 16);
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

    void AirPath() {
        if (s.airPath.size() < 2) return;
        const float dash = k * 0.35f;
        for (std::size_t i = 1; i < s.airPath.size(); ++i) {
            const ImVec2 a = P(s.airPath[i - 1]);
            const ImVec2 b = P(s.airPath[i]);
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            if (length <= 0.0f) continue;
            const ImVec2 u((b.x - a.x) / length, (b.y - a.y) / length);
            const float shift = std::fmod(s.time * k * 0.6f, dash * 2.0f);
            for (float t = shift - dash * 2.0f; t < length; t += dash * 2.0f) {
                const float t0 = std::max(0.0f, t);
                const float t1 = std::min(length, t + dash);
                if (t1 <= t0) continue;
                d.AddLine(ImVec2(a.x + u.x * t0, a.y + u.y * t0), ImVec2(a.x + u.x * t1, a.y + u.y * t1), Theme::kAirPath,
                          std::max(1.5f, k * 0.07f));
            }
        }
    }

    void Pedestal(const BattlefieldSnapshot::Pedestal& pedestal) {
        const ImVec2 c = P(pedestal.position);
        const float r = k * 0.5f;
        const bool selected = pedestal.state == BattlefieldSnapshot::PedestalState::Selected;
        if (selected && pedestal.range > 0.0f) {
            d.AddCircleFilled(c, pedestal.range * k, IM_COL32(255, 240, 160, 40), 48);
            d.AddCircle(c, pedestal.range * k, IM_COL32(255, 240, 160, 170), 48, std::max(1.5f, k * 0.04f));
        }
        if (s.shadows) d.AddCircleFilled(ImVec2(c.x + r * 0.12f, c.y + r * 0.22f), r * 1.05f, IM_COL32(20, 40, 20, 90), 16);
        d.AddNgonFilled(ImVec2(c.x, c.y + r * 0.12f), r, Theme::kStoneDark, 8);
        d.AddNgonFilled(c, r, Theme::kStone, 8);
        d.AddNgonFilled(ImVec2(c.x, c.y - r * 0.06f), r * 0.72f, IM_COL32(172, 176, 188, 255), 8);
        if (pedestal.state == BattlefieldSnapshot::PedestalState::Free) {
            const float pulse = 0.55f + 0.25f * std::sin(s.time * 2.5f + c.x * 0.05f);
            const float a = r * 0.32f;
            const ImU32 mark = Theme::Fade(IM_COL32(255, 255, 255, 255), pulse);
            d.AddLine(ImVec2(c.x - a, c.y), ImVec2(c.x + a, c.y), mark, std::max(2.0f, k * 0.07f));
            d.AddLine(ImVec2(c.x, c.y - a), ImVec2(c.x, c.y + a), mark, std::max(2.0f, k * 0.07f));
        }
        if (selected) {
            const float pulse = 1.0f + 0.06f * std::sin(s.time * 6.0f);
            d.AddCircle(c, r * 1.15f * pulse, Theme::kSelect, 24, std::max(2.0f, k * 0.08f));
        }
    }

    void Tower(const BattlefieldSnapshot::Tower& tower) {
        if (tower.pedestal < 0 || static_cast<std::size_t>(tower.pedestal) >= s.pedestals.size()) return;
        const ImVec2 c = P(s.pedestals[static_cast<std::size_t>(tower.pedestal)].position);
        const ImVec2 head(c.x, c.y - k * 0.16f);
        const float r = k * 0.34f;
        const ImU32 color = Theme::RarityColor(tower.rarity);
        d.AddCircleFilled(ImVec2(head.x, head.y + r * 0.25f), r * 1.02f, Theme::Shade(color, -0.5f), 20);
        d.AddCircleFilled(head, r, color, 20);
        // The barrel, kicked back by the last shot.
        const float dx = std::cos(tower.aim);
        const float dy = -std::sin(tower.aim);
        const float back = tower.recoil * r * 0.35f;
        const float length = r * 1.45f;
        const float half = r * 0.22f;
        const ImVec2 from(head.x - dx * back, head.y - dy * back);
        const ImVec2 to(from.x + dx * length, from.y + dy * length);
        const ImVec2 n(-dy * half, dx * half);
        const ImVec2 barrel[] = {ImVec2(from.x + n.x, from.y + n.y), ImVec2(to.x + n.x, to.y + n.y), ImVec2(to.x - n.x, to.y - n.y),
                                 ImVec2(from.x - n.x, from.y - n.y)};
        d.AddConvexPolyFilled(barrel, 4, IM_COL32(60, 66, 80, 255));
        d.AddCircleFilled(to, half * 1.15f, IM_COL32(40, 44, 54, 255), 10);
        d.AddCircleFilled(head, r * 0.55f, Theme::Shade(color, 0.3f), 16);
        d.AddCircleFilled(ImVec2(head.x - r * 0.2f, head.y - r * 0.25f), r * 0.18f, Theme::Fade(IM_COL32_WHITE, 0.6f), 8);
        d.AddCircle(head, r, Theme::Shade(color, -0.6f), 20, std::max(1.0f, k * 0.03f));
        // Grade pips under the tower.
        const int pips = std::clamp(tower.grade, 0, 6);
        const float pip = k * 0.16f;
        for (int i = 0; i < pips; ++i) {
            const float x = c.x + (static_cast<float>(i) - static_cast<float>(pips - 1) * 0.5f) * pip * 1.1f;
            DrawSpriteGlyph(d, "star", ImVec2(x, c.y + k * 0.42f), pip);
        }
    }

    void Enemy(const BattlefieldSnapshot::Enemy& enemy) {
        const ImVec2 ground = P(enemy.position);
        const float r = enemy.size * k * (enemy.boss ? 1.6f : 1.0f);
        const float lift = enemy.flying ? k * 0.45f : 0.0f;
        const ImVec2 c(ground.x, ground.y - lift - r * 0.3f);
        const ImU32 primary = ToColor(enemy.primary);
        const ImU32 secondary = ToColor(enemy.secondary);
        if (s.shadows) {
            const float sr = enemy.flying ? r * 0.7f : r;
            d.AddCircleFilled(ImVec2(ground.x + r * 0.1f, ground.y + r * 0.15f), sr, IM_COL32(20, 30, 20, 80), 12);
        }
        if (enemy.boss) {
            const float pulse = 0.5f + 0.5f * std::sin(s.time * 5.0f);
            d.AddCircleFilled(c, r * (1.3f + 0.1f * pulse), IM_COL32(255, 60, 40, static_cast<int>(50 + 40 * pulse)), 24);
        }
        if (enemy.flying) {
            const float flap = std::sin(s.time * 14.0f + ground.x * 0.1f) * 0.35f;
            const ImU32 wing = Theme::Shade(secondary, -0.1f);
            d.AddTriangleFilled(ImVec2(c.x - r * 0.3f, c.y), ImVec2(c.x - r * 1.7f, c.y - r * (0.6f + flap)),
                                ImVec2(c.x - r * 1.2f, c.y + r * 0.3f), wing);
            d.AddTriangleFilled(ImVec2(c.x + r * 0.3f, c.y), ImVec2(c.x + r * 1.7f, c.y - r * (0.6f + flap)),
                                ImVec2(c.x + r * 1.2f, c.y + r * 0.3f), wing);
        }
        const int segments = enemy.boss ? 24 : 14;
        d.AddCircleFilled(ImVec2(c.x, c.y + r * 0.12f), r, Theme::Shade(primary, -0.45f), segments);
        d.AddCircleFilled(c, r, primary, segments);
        d.AddCircleFilled(ImVec2(c.x, c.y + r * 0.35f), r * 0.55f, secondary, segments);
        // Eyes look where it walks.
        const float ex = std::cos(enemy.heading) * r * 0.25f;
        const float ey = -std::sin(enemy.heading) * r * 0.15f;
        for (const float side : {-1.0f, 1.0f}) {
            const ImVec2 eye(c.x + side * r * 0.35f + ex, c.y - r * 0.25f + ey);
            d.AddCircleFilled(eye, r * 0.22f, IM_COL32_WHITE, 8);
            d.AddCircleFilled(ImVec2(eye.x + ex * 0.3f, eye.y + ey * 0.3f), r * 0.11f, IM_COL32(20, 20, 30, 255), 6);
        }
        if (enemy.boss) {
            for (const float side : {-1.0f, 1.0f}) {
                d.AddTriangleFilled(ImVec2(c.x + side * r * 0.45f, c.y - r * 0.75f), ImVec2(c.x + side * r * 0.85f, c.y - r * 0.45f),
                                    ImVec2(c.x + side * r * 0.95f, c.y - r * 1.35f), IM_COL32(250, 240, 220, 255));
            }
        }
        d.AddCircle(c, r, Theme::Shade(primary, -0.6f), segments, std::max(1.0f, k * 0.025f));
    }

    void Bar(const BattlefieldSnapshot::Enemy& enemy) {
        if (!(enemy.showBar || enemy.boss)) return;
        const ImVec2 ground = P(enemy.position);
        const float r = enemy.size * k * (enemy.boss ? 1.6f : 1.0f);
        const float lift = enemy.flying ? k * 0.45f : 0.0f;
        const float width = std::max(k * 0.7f, r * 2.2f);
        const float height = std::max(4.0f, k * (enemy.boss ? 0.14f : 0.1f));
        const float top = ground.y - lift - r * 1.6f - height - k * 0.12f;
        const ImVec2 min(ground.x - width * 0.5f, top);
        const ImVec2 max(ground.x + width * 0.5f, top + height);
        const float fraction = std::clamp(enemy.hitPointFraction, 0.0f, 1.0f);
        const ImU32 fill = enemy.boss ? IM_COL32(230, 50, 90, 255)
                           : fraction > 0.5f ? IM_COL32(90, 220, 90, 255)
                           : fraction > 0.25f ? IM_COL32(240, 200, 60, 255)
                                              : IM_COL32(240, 70, 60, 255);
        d.AddRectFilled(ImVec2(min.x - 1.5f, min.y - 1.5f), ImVec2(max.x + 1.5f, max.y + 1.5f), IM_COL32(10, 10, 16, 220), height * 0.5f);
        if (fraction > 0.0f) {
            d.AddRectFilled(min, ImVec2(min.x + width * fraction, max.y), fill, height * 0.5f);
            d.AddRectFilled(min, ImVec2(min.x + width * fraction, min.y + height * 0.4f), Theme::Fade(IM_COL32_WHITE, 0.3f), height * 0.3f);
        }
    }

    void Projectile(const BattlefieldSnapshot::Projectile& projectile) {
        const ImVec2 p = P(projectile.position);
        const float r = std::max(2.0f, projectile.size * k);
        const float dx = std::cos(projectile.heading);
        const float dy = -std::sin(projectile.heading);
        d.AddLine(ImVec2(p.x - dx * r * 4.0f, p.y - dy * r * 4.0f), p, ToColor(projectile.color, 0.35f), r * 1.2f);
        d.AddCircleFilled(p, r * 1.8f, ToColor(projectile.color, 0.3f), 10);
        d.AddCircleFilled(p, r, ToColor(projectile.color), 8);
        d.AddCircleFilled(p, r * 0.5f, IM_COL32_WHITE, 6);
    }

    void Beam(const BattlefieldSnapshot::Beam& beam) {
        const ImVec2 a = P(beam.from);
        const ImVec2 b = P(beam.to);
        const float w = std::max(2.0f, beam.width * k);
        const float flicker = 0.8f + 0.2f * std::sin(s.time * 40.0f + a.x);
        d.AddLine(a, b, ToColor(beam.color, 0.25f * flicker), w * 3.0f);
        d.AddLine(a, b, ToColor(beam.color, 0.8f), w * flicker);
        d.AddLine(a, b, IM_COL32(255, 255, 255, 230), w * 0.35f);
        d.AddCircleFilled(b, w * 1.6f, ToColor(beam.color, 0.5f), 10);
    }

    void Impact(const BattlefieldSnapshot::Impact& impact) {
        const float age = std::clamp(impact.age, 0.0f, 1.0f);
        const ImVec2 c = P(impact.position);
        const float r = impact.radius * k * (0.3f + 0.7f * age);
        const float fade = 1.0f - age;
        d.AddCircleFilled(c, r * 0.6f, ToColor(impact.color, 0.4f * fade), 16);
        d.AddCircle(c, r, ToColor(impact.color, fade), 20, std::max(1.5f, k * 0.08f * fade));
        for (int i = 0; i < 6; ++i) {
            const float angle = static_cast<float>(i) * kPi / 3.0f + impact.position.x;
            d.AddCircleFilled(ImVec2(c.x + std::cos(angle) * r * 1.1f, c.y + std::sin(angle) * r * 1.1f), std::max(1.0f, k * 0.05f * fade),
                              ToColor(impact.color, fade), 4);
        }
    }

    void Vignette(ImVec2 min, ImVec2 max) {
        const float w = (max.x - min.x) * 0.18f;
        const float h = (max.y - min.y) * 0.12f;
        const ImU32 dark = IM_COL32(0, 0, 20, 90);
        const ImU32 clear = IM_COL32(0, 0, 20, 0);
        d.AddRectFilledMultiColor(min, ImVec2(min.x + w, max.y), dark, clear, clear, dark);
        d.AddRectFilledMultiColor(ImVec2(max.x - w, min.y), max, clear, dark, dark, clear);
        d.AddRectFilledMultiColor(min, ImVec2(max.x, min.y + h), dark, dark, clear, clear);
        d.AddRectFilledMultiColor(ImVec2(min.x, max.y - h), max, clear, clear, dark, dark);
    }

    void BossWarning(ImVec2 min, ImVec2 max) {
        const float pulse = 0.5f + 0.5f * std::sin(s.time * 8.0f);
        const float edge = (max.x - min.x) * 0.12f;
        const ImU32 red = IM_COL32(255, 30, 30, static_cast<int>(60 + 90 * pulse));
        const ImU32 clear = IM_COL32(255, 30, 30, 0);
        d.AddRectFilledMultiColor(min, ImVec2(min.x + edge, max.y), red, clear, clear, red);
        d.AddRectFilledMultiColor(ImVec2(max.x - edge, min.y), max, clear, red, red, clear);
        const float cy = min.y + (max.y - min.y) * 0.42f;
        const float bh = (max.x - min.x) * 0.16f;
        const ImVec2 bandMin(min.x, cy - bh * 0.5f);
        const ImVec2 bandMax(max.x, cy + bh * 0.5f);
        d.AddRectFilled(bandMin, bandMax, IM_COL32(20, 10, 10, 200));
        // Hazard stripes along both edges of the band.
        const float stripe = bh * 0.22f;
        const float slide = std::fmod(s.time * stripe * 2.0f, stripe * 2.0f);
        for (float x = min.x - stripe * 2.0f + slide; x < max.x; x += stripe * 2.0f) {
            for (const float y : {bandMin.y, bandMax.y - stripe * 0.6f}) {
                const ImVec2 quad[] = {ImVec2(x, y + stripe * 0.6f), ImVec2(x + stripe * 0.6f, y), ImVec2(x + stripe * 1.4f, y),
                                       ImVec2(x + stripe * 0.8f, y + stripe * 0.6f)};
                d.AddConvexPolyFilled(quad, 4, IM_COL32(255, 200, 40, 255));
            }
        }
        TextStyle style;
        style.size = bh * 0.5f;
        style.bold = true;
        style.color = IM_COL32(255, 235, 220, 255);
        DrawLabel(d, fonts, "<sprite name=boss> BOSS <sprite name=boss>", ImVec2((min.x + max.x) * 0.5f, cy), style, ImVec2(0.5f, 0.5f),
                  0.75f + 0.25f * pulse);
    }

    ImDrawList& d;
    const BattlefieldSnapshot& s;
    const FontSet& fonts;
    BattlefieldView view;
    float k;
};

}  // namespace

void BattlefieldRenderer::Draw(ImDrawList& drawList, const BattlefieldSnapshot& snapshot) const {
    Painter(drawList, snapshot, fonts).Draw();
}

}  // namespace Tavrel::K590::Frontend
