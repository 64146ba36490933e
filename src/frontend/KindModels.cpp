// Each shape of a look as Dear ImGui primitives, around a centre in units of the radius `r`.
// Barrels fan or stand side by side by their count; emblems are white marks on the accent cap.
#include "frontend/KindModels.h"

#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tavrel::K590::Frontend::KindModels {

namespace {

using Data::EnemyBody;
using Data::EnemyCrest;
using Data::EnemyLimbs;
using Data::EnemyLook;
using Data::TowerBarrel;
using Data::TowerBody;
using Data::TowerEmblem;
using Data::TowerLook;

constexpr float kPi = 3.14159265f;
const ImU32 kSteel = IM_COL32(104, 112, 130, 255);
const ImU32 kSteelDark = IM_COL32(52, 56, 68, 255);
const ImU32 kMark = IM_COL32(255, 255, 255, 235);

// `x` and `y` are offsets in units of `r`, with y growing downwards as on the screen: at r = 20,
// (0.5, -1) lands 10 pixels right of the centre and 20 above it.
ImVec2 At(ImVec2 c, float r, float x, float y) { return ImVec2(c.x + x * r, c.y + y * r); }

// A point `along` the aim and `side` across it, from `c`.
ImVec2 Aimed(ImVec2 c, float dx, float dy, float along, float side) { return ImVec2(c.x + dx * along - dy * side, c.y + dy * along + dx * side); }

void Ellipse(ImDrawList& list, ImVec2 c, float rx, float ry, ImU32 color) {
    ImVec2 points[20];
    for (int i = 0; i < 20; ++i) {
        // Twenty points 18 degrees apart; the last stands at 342 degrees, so the first point is
        // not repeated when the polygon closes.
        const float a = static_cast<float>(i) * 2.0f * kPi / 20.0f;
        points[i] = ImVec2(c.x + std::cos(a) * rx, c.y + std::sin(a) * ry);
    }
    list.AddConvexPolyFilled(points, 20, color);
}

// A quad from `from` along the unit aim, `length` long and `half` wide on each side.
void Bar(ImDrawList& list, ImVec2 from, float dx, float dy, float length, float half, ImU32 color) {
    // The corners run in order round the edge. Swapping two neighbours would cross the sides, and
    // the convex fill needs a plain outline. `dx` and `dy` must form a unit vector, or both the
    // length and the width scale with it.
    const ImVec2 quad[] = {Aimed(from, dx, dy, 0.0f, half), Aimed(from, dx, dy, length, half), Aimed(from, dx, dy, length, -half),
                           Aimed(from, dx, dy, 0.0f, -half)};
    list.AddConvexPolyFilled(quad, 4, color);
}

// The outline of a tower body, for filling and for tracing.
std::vector<ImVec2> BodyOutline(ImVec2 c, float r, TowerBody body) {
    std::vector<ImVec2> points;
    // Puts `sides` corners evenly on a circle, the first at angle `turn`. The outline is left
    // open: whoever traces it has to close it.
    const auto ring = [&](int sides, float turn, float radius) {
        for (int i = 0; i < sides; ++i) {
            const float a = turn + static_cast<float>(i) * 2.0f * kPi / static_cast<float>(sides);
            points.push_back(ImVec2(c.x + std::cos(a) * radius, c.y + std::sin(a) * radius));
        }
    };
    // The factors differ because a corner radius is not the half width: a polygon with few corners
    // has flat sides well inside its circle, so it gets a larger radius to look about as big as
    // the round body.
    switch (body) {
        // The eighth of a turn puts the corners on the diagonals, so the sides lie level and
        // upright, about 0.81 r from the centre (1.15 times cos 45 degrees). The diamond is the
        // same ring without the turn.
        case TowerBody::Square: ring(4, kPi / 4.0f, r * 1.15f); break;
        case TowerBody::Hexagon: ring(6, 0.0f, r * 1.05f); break;
        // Turned by half a step of 45 degrees, so that a flat side rather than a corner faces up,
        // down, left and right.
        case TowerBody::Octagon: ring(8, kPi / 8.0f, r * 1.03f); break;
        case TowerBody::Diamond: ring(4, 0.0f, r * 1.2f); break;
        // Just the hub of the gear. The teeth are separate quads from `GearTeeth`, as a toothed
        // outline is not convex and could not be filled in one go; a trace of this outline follows
        // the hub too.
        case TowerBody::Gear: ring(16, 0.0f, r * 0.9f); break;
        case TowerBody::Round: ring(20, 0.0f, r); break;
    }
    return points;
}

// Eight teeth 45 degrees apart, each a bar from 0.7 r out to 1.15 r. Their roots lie inside the
// 0.9 r hub, so the hub has to be filled afterwards to hide them.
void GearTeeth(ImDrawList& list, ImVec2 c, float r, ImU32 color) {
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        Bar(list, At(c, r * 0.7f, std::cos(a), std::sin(a)), std::cos(a), std::sin(a), r * 0.45f, r * 0.17f, color);
    }
}

// `e` is the half size of the mark. `TowerTop` passes 0.3 r, which keeps the drawn marks within
// the 0.45 r cap; a mark with points much beyond 1.0 would run over its edge.
void Emblem(ImDrawList& list, ImVec2 c, float e, TowerEmblem emblem) {
    // Never thinner than a pixel: at r = 10, `e` is 3 and the plain product would be 0.66.
    const float line = std::max(1.0f, e * 0.22f);
    switch (emblem) {
        case TowerEmblem::None: break;
        case TowerEmblem::Ring: list.AddCircle(c, e * 0.7f, kMark, 14, line); break;
        case TowerEmblem::Cross:
            list.AddLine(At(c, e, -0.7f, -0.7f), At(c, e, 0.7f, 0.7f), kMark, line * 1.2f);
            list.AddLine(At(c, e, 0.7f, -0.7f), At(c, e, -0.7f, 0.7f), kMark, line * 1.2f);
            break;
        case TowerEmblem::Bolt: {
            // A zigzag from upper right to lower left; the level step at 0.1 gives the bolt its
            // kink.
            const ImVec2 bolt[] = {At(c, e, 0.3f, -1.0f), At(c, e, -0.4f, 0.1f), At(c, e, 0.2f, 0.1f), At(c, e, -0.3f, 1.0f)};
            list.AddPolyline(bolt, 4, kMark, 0, line * 1.2f);
            break;
        }
        case TowerEmblem::Snowflake:
            // Three lines through the centre, 60 degrees apart and starting upright, make the six
            // arms.
            for (int i = 0; i < 3; ++i) {
                const float a = static_cast<float>(i) * kPi / 3.0f + kPi / 2.0f;
                list.AddLine(At(c, e * 0.9f, std::cos(a), std::sin(a)), At(c, e * 0.9f, -std::cos(a), -std::sin(a)), kMark, line);
            }
            break;
        case TowerEmblem::Flame:
            // A triangle with its tip up, and a circle whose top overlaps the triangle's base, so
            // the two read as one shape. The drop is built the same way, a little narrower.
            list.AddTriangleFilled(At(c, e, 0.0f, -1.0f), At(c, e, -0.55f, 0.3f), At(c, e, 0.55f, 0.3f), kMark);
            list.AddCircleFilled(At(c, e, 0.0f, 0.35f), e * 0.55f, kMark, 10);
            break;
        case TowerEmblem::Drop:
            list.AddTriangleFilled(At(c, e, 0.0f, -1.0f), At(c, e, -0.5f, 0.1f), At(c, e, 0.5f, 0.1f), kMark);
            list.AddCircleFilled(At(c, e, 0.0f, 0.3f), e * 0.5f, kMark, 10);
            break;
        case TowerEmblem::Eye:
            Ellipse(list, c, e * 0.9f, e * 0.5f, kMark);
            // The dark pupil goes over the white ellipse, so the order matters.
            list.AddCircleFilled(c, e * 0.3f, IM_COL32(20, 20, 30, 255), 8);
            break;
        case TowerEmblem::Star: DrawSpriteGlyph(list, "star", c, e * 1.9f); break;
        case TowerEmblem::Chevron: {
            // Two open strokes pointing up, the second the same as the first but 0.6 `e` lower.
            const ImVec2 up[] = {At(c, e, -0.7f, 0.2f), At(c, e, 0.0f, -0.5f), At(c, e, 0.7f, 0.2f)};
            const ImVec2 down[] = {At(c, e, -0.7f, 0.8f), At(c, e, 0.0f, 0.1f), At(c, e, 0.7f, 0.8f)};
            list.AddPolyline(up, 3, kMark, 0, line * 1.2f);
            list.AddPolyline(down, 3, kMark, 0, line * 1.2f);
            break;
        }
    }
}

// How far apart, across the aim, barrel `i` of `count` stands.
float Spread(int i, int count, float gap) { return (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * gap; }

// Draws outwards from `head` and leaves the barrel roots bare; `TowerTop` lays the cap over them
// afterwards. `Spread` centres the row on the aim: three barrels stand at -1, 0 and 1 gaps, two at
// -0.5 and 0.5. The fanned kinds use the same numbers as angles in radians.
void Barrels(ImDrawList& list, ImVec2 head, float r, float aim, const TowerLook& look, ImU32 accent) {
    // At least one barrel, so a look with zero still shows one and the square root below never
    // divides by zero.
    const int count = std::clamp(look.barrels, 1, TowerLook::kMostBarrels);
    const float dx = std::cos(aim);
    // The aim counts anticlockwise while screen y grows downwards, hence the minus: an aim of pi /
    // 2 gives (0, -1), straight up.
    const float dy = -std::sin(aim);
    // Wide barrels shrink with the square root of their count, so four are each half as wide as
    // one alone and together cover about the same area at the mouth.
    const float thin = 1.0f / std::sqrt(static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        switch (look.barrel) {
            case TowerBarrel::Gun: {
                // Guns keep their full width at any count: the gap of 0.34 r leaves 0.08 r between
                // neighbours that are 0.26 r wide.
                const ImVec2 from = Aimed(head, dx, dy, 0.0f, Spread(i, count, r * 0.34f));
                Bar(list, from, dx, dy, r * 1.45f, r * 0.13f, kSteel);
                list.AddCircleFilled(Aimed(from, dx, dy, r * 1.45f, 0.0f), r * 0.15f, kSteelDark, 8);
                break;
            }
            case TowerBarrel::Cannon: {
                // The gap shrinks by the same `thin` as the width. At 0.62 against a full width of
                // 0.72 the cannons overlap slightly and stand as one block.
                const ImVec2 from = Aimed(head, dx, dy, 0.0f, Spread(i, count, r * 0.62f * thin));
                Bar(list, from, dx, dy, r * 1.05f, r * 0.36f * thin, kSteel);
                list.AddCircleFilled(Aimed(from, dx, dy, r * 1.05f, 0.0f), r * 0.4f * thin, kSteelDark, 12);
                break;
            }
            case TowerBarrel::Mortar: {
                // A short tube that starts 0.2 r ahead of the centre and ends at 0.8 r. The mouth
                // sits at 0.85 r, a dark rim with a nearly black hole painted over it.
                const ImVec2 from = Aimed(head, dx, dy, r * 0.2f, Spread(i, count, r * 0.7f * thin));
                Bar(list, from, dx, dy, r * 0.6f, r * 0.36f * thin, kSteel);
                const ImVec2 mouth = Aimed(from, dx, dy, r * 0.65f, 0.0f);
                list.AddCircleFilled(mouth, r * 0.44f * thin, kSteelDark, 14);
                list.AddCircleFilled(mouth, r * 0.26f * thin, IM_COL32(15, 15, 20, 255), 12);
                break;
            }
            case TowerBarrel::Rail: {
                const float side = Spread(i, count, r * 0.55f);
                // Two thin rails 0.16 r either side of this barrel's own line. Their inner edges
                // are 0.09 r from it, which leaves room for the accent strip of half width 0.06 r.
                for (const float rail : {-0.16f, 0.16f}) Bar(list, Aimed(head, dx, dy, 0.0f, side + rail * r), dx, dy, r * 1.75f, r * 0.07f, kSteel);
                // The strip runs from 0.5 r to 1.7 r, ending just short of the rails at 1.75 r.
                Bar(list, Aimed(head, dx, dy, r * 0.5f, side), dx, dy, r * 1.2f, r * 0.06f, accent);
                break;
            }
            case TowerBarrel::Prong: {
                // Prongs fan out from one point instead of standing side by side, 0.5 radians
                // (about 29 degrees) apart, so each needs its own direction.
                const float turn = Spread(i, count, 0.5f);
                const float ax = std::cos(aim + turn);
                const float ay = -std::sin(aim + turn);
                Bar(list, head, ax, ay, r * 0.9f, r * 0.14f, kSteel);
                const ImVec2 fork = Aimed(head, ax, ay, r * 0.9f, 0.0f);
                // The two tines mirror each other across the prong's line, and the accent spark
                // sits in the gap between them.
                list.AddTriangleFilled(Aimed(fork, ax, ay, 0.0f, r * 0.3f), Aimed(fork, ax, ay, r * 0.55f, r * 0.22f), Aimed(fork, ax, ay, 0.0f, r * 0.1f), kSteel);
                list.AddTriangleFilled(Aimed(fork, ax, ay, 0.0f, -r * 0.3f), Aimed(fork, ax, ay, r * 0.55f, -r * 0.22f), Aimed(fork, ax, ay, 0.0f, -r * 0.1f), kSteel);
                list.AddCircleFilled(Aimed(fork, ax, ay, r * 0.4f, 0.0f), r * 0.12f, accent, 8);
                break;
            }
            case TowerBarrel::Coil:
                // Rings around the cap, one for each count, and a spike that aims.
                list.AddCircle(head, r * (0.68f + 0.17f * static_cast<float>(i)), accent, 20, std::max(1.5f, r * 0.1f));
                // Drawn once, since the rings are what the count multiplies. Its base at 0.4 r
                // ends up beneath the cap's 0.55 r rim.
                if (i == 0) list.AddTriangleFilled(Aimed(head, dx, dy, r * 1.5f, 0.0f), Aimed(head, dx, dy, r * 0.4f, r * 0.2f), Aimed(head, dx, dy, r * 0.4f, -r * 0.2f), kSteel);
                break;
            case TowerBarrel::Dish: {
                // `turn` holds the full angle here, aim included, unlike in the prong where it is
                // just the offset.
                const float turn = aim + Spread(i, count, 0.9f);
                const float ax = std::cos(turn);
                const float ay = -std::sin(turn);
                // A single dish is large and sits close in; several are smaller and stand further
                // out so that they have room beside each other.
                const float size = r * (count == 1 ? 0.95f : 0.6f);
                const ImVec2 at = Aimed(head, ax, ay, r * (count == 1 ? 0.4f : 0.8f), 0.0f);
                // `PathArcTo` measures angles along the screen axes, so the direction is turned
                // back into an angle after the y flip. Using `turn` itself would mirror the arc up
                // and down.
                const float facing = std::atan2(ay, ax);
                list.PathArcTo(at, size, facing - 1.1f, facing + 1.1f, 12);
                // `PathStroke` also clears the path, so the next dish starts from an empty one.
                list.PathStroke(kSteel, 0, std::max(2.0f, r * 0.2f));
                Bar(list, at, ax, ay, size * 0.8f, r * 0.05f, kSteelDark);
                list.AddCircleFilled(Aimed(at, ax, ay, size * 0.8f, 0.0f), r * 0.1f, accent, 8);
                break;
            }
            case TowerBarrel::Orb: {
                const float turn = aim + Spread(i, count, 1.4f);
                const ImVec2 at = Aimed(head, std::cos(turn), -std::sin(turn), r * 1.05f, 0.0f);
                // The wide faded halo goes first, then the solid core, then a small highlight up
                // and to the left that does not turn with the aim.
                list.AddCircleFilled(at, r * 0.5f, Theme::Fade(accent, 0.35f), 14);
                list.AddCircleFilled(at, r * 0.32f, accent, 12);
                list.AddCircleFilled(At(at, r, -0.1f, -0.1f), r * 0.12f, kMark, 6);
                break;
            }
            case TowerBarrel::Launcher: {
                // One pod holds every rocket, in a row across its face.
                if (i == 0) Bar(list, Aimed(head, dx, dy, -r * 0.2f, 0.0f), dx, dy, r * 1.1f, r * (0.22f + 0.16f * static_cast<float>(count)), kSteel);
                const ImVec2 tip = Aimed(head, dx, dy, r * 0.95f, Spread(i, count, r * 0.32f));
                list.AddCircleFilled(tip, r * 0.13f, IM_COL32(230, 60, 40, 255), 8);
                break;
            }
            case TowerBarrel::Blade: {
                const float turn = aim + Spread(i, count, 0.6f);
                const float ax = std::cos(turn);
                const float ay = -std::sin(turn);
                // The blades fan 0.6 radians apart, each a long triangle from 0.3 r to a point at
                // 1.7 r, with a dark rib along its middle.
                list.AddTriangleFilled(Aimed(head, ax, ay, r * 1.7f, 0.0f), Aimed(head, ax, ay, r * 0.3f, r * 0.28f), Aimed(head, ax, ay, r * 0.3f, -r * 0.28f),
                                       IM_COL32(200, 206, 220, 255));
                Bar(list, Aimed(head, ax, ay, r * 0.3f, 0.0f), ax, ay, r * 1.3f, r * 0.04f, kSteelDark);
                break;
            }
        }
    }
}

}  // namespace

// The channels are taken apart and packed again because ImGui's colour order need not be 0xRRGGBB:
// 0xFF8000 becomes red 255, green 128, blue 0.
ImU32 Accent(std::uint32_t rgb) { return IM_COL32((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255); }

// Draws the body twice, a dark copy a quarter of `r` lower and then the coloured one over it, so
// the rim left showing looks like the side of a solid block. Call it before `TowerTop` with the
// same `head`, `r` and look, as that traces the same outline.
void TowerBase(ImDrawList& list, ImVec2 head, float r, ImU32 color, const TowerLook& look) {
    const ImU32 dark = Theme::Shade(color, -0.5f);
    // The gear's outline is just its hub, so the teeth are added here and the hub fills then cover
    // their roots.
    if (look.body == TowerBody::Gear) {
        GearTeeth(list, ImVec2(head.x, head.y + r * 0.25f), r, dark);
        GearTeeth(list, head, r, color);
    }
    std::vector<ImVec2> below = BodyOutline(ImVec2(head.x, head.y + r * 0.25f), r, look.body);
    list.AddConvexPolyFilled(below.data(), static_cast<int>(below.size()), dark);
    const std::vector<ImVec2> body = BodyOutline(head, r, look.body);
    list.AddConvexPolyFilled(body.data(), static_cast<int>(body.size()), color);
}

// Paints from the bottom up: barrels, the body's outline, the cap, then the emblem. The cap hides
// where the barrels meet, so it cannot move ahead of them. The outline and emblem do not rotate;
// `aim` reaches nothing but the barrels.
void TowerTop(ImDrawList& list, ImVec2 head, float r, ImU32 color, float aim, const TowerLook& look) {
    const ImU32 accent = Accent(look.accent);
    Barrels(list, head, r, aim, look, accent);
    const std::vector<ImVec2> body = BodyOutline(head, r, look.body);
    // The outline from `BodyOutline` stops one step short of a full turn, so the closed flag draws
    // the last side.
    list.AddPolyline(body.data(), static_cast<int>(body.size()), Theme::Shade(color, -0.6f), ImDrawFlags_Closed, std::max(1.0f, r * 0.09f));
    // The cap in the kind's accent, ringed in the rarity's colour, with the emblem on it.
    list.AddCircleFilled(head, r * 0.55f, Theme::Shade(color, 0.3f), 16);
    // Smaller than the disc beneath by 0.1 r, and that strip is what shows as the ring.
    list.AddCircleFilled(head, r * 0.45f, accent, 16);
    // A soft highlight up and to the left; its far edge is about 0.44 r from the centre, just
    // inside the accent cap.
    list.AddCircleFilled(ImVec2(head.x - r * 0.2f, head.y - r * 0.25f), r * 0.12f, Theme::Fade(IM_COL32_WHITE, 0.5f), 8);
    Emblem(list, head, r * 0.3f, look.emblem);
}

// The limbs start inside the body's edge, so they have to be drawn before `EnemyBody`, which
// covers the joints.
void EnemyLimbs(ImDrawList& list, ImVec2 c, float r, ImU32 primary, const EnemyLook& look) {
    const ImU32 accent = Accent(look.accent);
    const ImU32 dark = Theme::Shade(primary, -0.45f);
    const float line = std::max(1.5f, r * 0.18f);
    switch (look.limbs) {
        case EnemyLimbs::None:
        // Wings depend on the time and come from `EnemyWings`, so here they count as no limbs.
        case EnemyLimbs::Wings: break;
        case EnemyLimbs::Legs:
            for (const float side : {-0.5f, -0.2f, 0.2f, 0.5f}) {
                // Each foot stands half as far out again as its hip: the outer legs go from 0.5 r
                // to 0.75 r, so the legs splay.
                list.AddLine(At(c, r, side, 0.5f), At(c, r, side * 1.5f, 1.15f), dark, line);
            }
            break;
        case EnemyLimbs::Arms:
            for (const float side : {-1.0f, 1.0f}) {
                list.AddLine(At(c, r, side * 0.7f, 0.0f), At(c, r, side * 1.3f, 0.35f), dark, line * 1.3f);
                list.AddCircleFilled(At(c, r, side * 1.35f, 0.4f), r * 0.26f, accent, 10);
            }
            break;
        case EnemyLimbs::Tail: {
            const ImVec2 tail[] = {At(c, r, 0.6f, 0.5f), At(c, r, 1.1f, 0.7f), At(c, r, 1.4f, 0.4f), At(c, r, 1.5f, 0.0f)};
            list.AddPolyline(tail, 4, accent, 0, line);
            break;
        }
        case EnemyLimbs::Tentacles:
            for (int i = 0; i < 5; ++i) {
                const float x = -0.6f + 0.3f * static_cast<float>(i);
                // The points sway left, right and left of the start as they go down. All five
                // tentacles share the same wave, 0.3 r apart.
                const ImVec2 wave[] = {At(c, r, x, 0.5f), At(c, r, x - 0.12f, 0.85f), At(c, r, x + 0.1f, 1.1f), At(c, r, x - 0.05f, 1.35f)};
                list.AddPolyline(wave, 4, accent, 0, line * 0.9f);
            }
            break;
    }
}

// Takes the largest of the body, limb and crest figures: a round body with a tail and antennae
// goes from 1.2 to 1.6 to 1.7. The figures are measured along the axes, as for half the side of a
// box, and follow the coordinates in `EnemyLimbs` and `EnemyBody`; change a shape there and its
// number here must follow.
float EnemyReach(const EnemyLook& look) {
    float reach = look.body == EnemyBody::Spiky ? 1.45f : look.body == EnemyBody::Wedge ? 1.25f : 1.2f;
    switch (look.limbs) {
        case EnemyLimbs::Arms: reach = std::max(reach, 1.65f); break;
        case EnemyLimbs::Tail: reach = std::max(reach, 1.6f); break;
        case EnemyLimbs::Tentacles: reach = std::max(reach, 1.45f); break;
        case EnemyLimbs::Legs: reach = std::max(reach, 1.3f); break;
        case EnemyLimbs::None:
        case EnemyLimbs::Wings: break;
    }
    switch (look.crest) {
        case EnemyCrest::Horns: reach = std::max(reach, 1.45f); break;
        case EnemyCrest::Crown: reach = std::max(reach, 1.45f); break;
        case EnemyCrest::Antennae: reach = std::max(reach, 1.7f); break;
        case EnemyCrest::Fin: reach = std::max(reach, 1.6f); break;
        case EnemyCrest::Plume: reach = std::max(reach, 1.6f); break;
        case EnemyCrest::None: break;
    }
    return reach;
}

void EnemyWings(ImDrawList& list, ImVec2 c, float r, const EnemyLook& look, float time) {
    if (look.limbs != EnemyLimbs::Wings) return;
    // Swings between -0.35 and 0.35, which moves the wing tips between 0.25 r and 0.95 r above the
    // centre. No state is kept: the same `time` gives the same pose.
    const float flap = std::sin(time * kWingBeat) * 0.35f;
    const ImU32 wing = Theme::Fade(Accent(look.accent), 0.9f);
    for (const float side : {-1.0f, 1.0f}) {
        list.AddTriangleFilled(At(c, r, side * 0.3f, 0.0f), At(c, r, side * 1.7f, -(0.6f + flap)), At(c, r, side * 1.2f, 0.3f), wing);
    }
}

// Layers from back to front: spikes, a dark copy of the body, the body, shell or belly, eyes,
// crest and outline. Most parts cover the edges of the one before, so the order is part of the
// look.
void EnemyBody(ImDrawList& list, ImVec2 c, float r, ImU32 primary, ImU32 secondary, const EnemyLook& look, float heading) {
    const ImU32 accent = Accent(look.accent);
    const ImU32 dark = Theme::Shade(primary, -0.45f);
    const ImU32 edge = Theme::Shade(primary, -0.6f);
    const float line = std::max(1.0f, r * 0.07f);
    // One silhouette for both passes, so the dark copy always matches the body. Spikes and shell
    // are not part of it; those bodies are plain circles here.
    const auto fill = [&](ImVec2 at, ImU32 color) {
        switch (look.body) {
            case EnemyBody::Oval: Ellipse(list, at, r * 1.15f, r * 0.8f, color); break;
            case EnemyBody::Square: list.AddRectFilled(At(at, r, -0.9f, -0.9f), At(at, r, 0.9f, 0.9f), color, r * 0.25f); break;
            case EnemyBody::Wedge: {
                const ImVec2 wedge[] = {At(at, r, 0.0f, -1.1f), At(at, r, 1.0f, 0.5f), At(at, r, 0.6f, 0.9f), At(at, r, -0.6f, 0.9f), At(at, r, -1.0f, 0.5f)};
                list.AddConvexPolyFilled(wedge, 5, color);
                break;
            }
            case EnemyBody::Blob:
                // Three overlapping circles, since the blob's outline bends inwards and cannot be
                // filled as one convex polygon.
                list.AddCircleFilled(At(at, r, -0.35f, 0.15f), r * 0.7f, color, 14);
                list.AddCircleFilled(At(at, r, 0.35f, 0.15f), r * 0.7f, color, 14);
                list.AddCircleFilled(At(at, r, 0.0f, -0.25f), r * 0.75f, color, 14);
                break;
            case EnemyBody::Round:
            case EnemyBody::Spiky:
            case EnemyBody::Shell: list.AddCircleFilled(at, r, color, 16); break;
        }
    };
    if (look.body == EnemyBody::Spiky) {
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * kPi / 5.0f;
            const float b = 0.3f;
            // Ten spikes 36 degrees apart, from the body's edge out to 1.45 r. They are drawn
            // before the body, which covers their flat bases.
            list.AddTriangleFilled(At(c, r, std::cos(a - b), std::sin(a - b)), At(c, r * 1.45f, std::cos(a), std::sin(a)), At(c, r, std::cos(a + b), std::sin(a + b)), accent);
        }
    }
    fill(ImVec2(c.x, c.y + r * 0.12f), dark);
    fill(c, primary);
    if (look.body == EnemyBody::Shell) {
        // A plated shell over the back, in the accent.
        list.PathArcTo(c, r * 1.05f, kPi, 2.0f * kPi, 14);
        // From pi to 2 pi the arc runs over the top, as screen y grows downwards; the fill closes
        // it along the level line through the centre and clears the path.
        list.PathFillConvex(accent);
        for (const float x : {-0.5f, 0.0f, 0.5f}) list.AddLine(At(c, r, x, 0.0f), At(c, r, x * 1.3f, -0.85f), Theme::Shade(accent, -0.4f), line * 1.5f);
    } else {
        list.AddCircleFilled(ImVec2(c.x, c.y + r * 0.35f), r * 0.5f, secondary, 12);
    }
    // Eyes look where it walks.
    const float ex = std::cos(heading) * r * 0.25f;
    // Up and down the eyes move less than sideways, 0.15 r against 0.25 r. A heading of pi / 2
    // lifts them 0.15 r, as the minus turns the angle to screen y.
    const float ey = -std::sin(heading) * r * 0.15f;
    for (const float side : {-1.0f, 1.0f}) {
        const ImVec2 eye(c.x + side * r * 0.35f + ex, c.y - r * 0.2f + ey);
        list.AddCircleFilled(eye, r * 0.22f, IM_COL32_WHITE, 8);
        // The pupil goes a further 30 percent the same way. That is at most 0.075 r, so with its
        // own 0.11 r it stays inside the 0.22 r white.
        list.AddCircleFilled(ImVec2(eye.x + ex * 0.3f, eye.y + ey * 0.3f), r * 0.11f, IM_COL32(20, 20, 30, 255), 6);
    }
    switch (look.crest) {
        case EnemyCrest::None: break;
        case EnemyCrest::Horns:
            for (const float side : {-1.0f, 1.0f}) {
                list.AddTriangleFilled(At(c, r, side * 0.45f, -0.75f), At(c, r, side * 0.85f, -0.45f), At(c, r, side * 0.95f, -1.35f), IM_COL32(250, 240, 220, 255));
            }
            break;
        case EnemyCrest::Crown: {
            const ImVec2 base[] = {At(c, r, -0.55f, -0.75f), At(c, r, 0.55f, -0.75f), At(c, r, 0.55f, -1.0f), At(c, r, -0.55f, -1.0f)};
            list.AddConvexPolyFilled(base, 4, accent);
            // The points start at -0.98, a little below the band's top at -1.0, so no seam shows
            // between them.
            for (const float x : {-0.55f, 0.0f, 0.55f}) list.AddTriangleFilled(At(c, r, x - 0.2f, -0.98f), At(c, r, x + 0.2f, -0.98f), At(c, r, x, -1.4f), accent);
            break;
        }
        case EnemyCrest::Antennae:
            for (const float side : {-1.0f, 1.0f}) {
                list.AddLine(At(c, r, side * 0.25f, -0.8f), At(c, r, side * 0.6f, -1.45f), edge, std::max(1.0f, r * 0.1f));
                list.AddCircleFilled(At(c, r, side * 0.62f, -1.48f), r * 0.16f, accent, 8);
            }
            break;
        case EnemyCrest::Fin:
            list.AddTriangleFilled(At(c, r, -0.35f, -0.85f), At(c, r, 0.1f, -1.55f), At(c, r, 0.4f, -0.8f), accent);
            break;
        case EnemyCrest::Plume:
            for (int i = 0; i < 3; ++i) {
                // The middle feather points straight up and the others lean 0.45 radians to either
                // side. Only their places fan out: the ellipses themselves stay upright.
                const float a = -kPi / 2.0f + (static_cast<float>(i) - 1.0f) * 0.45f;
                Ellipse(list, At(c, r * 1.2f, std::cos(a), std::sin(a)), r * 0.18f, r * 0.36f, accent);
            }
            break;
    }
    // The outline is a circle of radius `r`, so it would not fit the oval, square, wedge or blob.
    // The shell goes without, as its plate reaches past `r`.
    if (look.body == EnemyBody::Round || look.body == EnemyBody::Spiky) list.AddCircle(c, r, edge, 16, line);
}

}  // namespace Tavrel::K590::Frontend::KindModels
