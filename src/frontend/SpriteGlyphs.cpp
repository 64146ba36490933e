// The inline icons drawn from Dear ImGui's primitives, each around its centre in units of half its
// size; a name without an icon of its own gets a badge with its first letter.
#include "frontend/SpriteGlyphs.h"

#include "frontend/Theme.h"

#include <cctype>
#include <cmath>
#include <string>

namespace Tavrel::K590::Frontend {

namespace {

// DrawSpriteGlyph strips an "icon_" prefix, matches the rest of the name and hands over to one
// drawing function, with Badge for names that match none. The shapes are laid out on a square from
// -1 to 1 with y pointing down, and this helper turns such a point into pixels: with r = 10, (0.5,
// -1) lies 5 right of and 10 above the centre. Later shapes cover earlier ones, so the order of
// the draw calls is part of each picture.
ImVec2 At(ImVec2 center, float r, float x, float y) { return ImVec2(center.x + x * r, center.y + y * r); }

void Gem(ImDrawList& d, ImVec2 c, float r) {
    // Listed clockwise on screen, as the convex fill below expects: top left, top right, right,
    // left.
    const ImVec2 top[] = {At(c, r, -0.55f, -0.7f), At(c, r, 0.55f, -0.7f), At(c, r, 0.95f, -0.25f), At(c, r, -0.95f, -0.25f)};
    const ImVec2 bottom = At(c, r, 0.0f, 0.95f);
    d.AddTriangleFilled(top[3], top[2], bottom, IM_COL32(40, 150, 220, 255));
    // Covers the left half of the darker triangle just drawn, which leaves the right half in
    // shade.
    d.AddTriangleFilled(top[3], At(c, r, 0.0f, -0.25f), bottom, IM_COL32(60, 190, 250, 255));
    d.AddConvexPolyFilled(top, 4, IM_COL32(150, 235, 255, 255));
    d.AddTriangleFilled(top[0], top[1], At(c, r, 0.0f, -0.25f), IM_COL32(220, 250, 255, 255));
    const ImVec2 outline[] = {top[0], top[1], top[2], bottom, top[3]};
    // The line never gets thinner than a pixel: r = 8 would give 0.8 and is raised to 1, r = 20
    // gives 2.
    d.AddPolyline(outline, 5, IM_COL32(20, 70, 120, 255), ImDrawFlags_Closed, std::fmax(1.0f, r * 0.1f));
}

void Coin(ImDrawList& d, ImVec2 c, float r) {
    // Slightly larger and lower than the gold disc over it, so a dark rim shows, thickest at the
    // bottom.
    d.AddCircleFilled(At(c, r, 0.0f, 0.08f), r * 0.95f, Theme::kGoldDark, 20);
    d.AddCircleFilled(c, r * 0.92f, Theme::kGold, 20);
    d.AddCircle(c, r * 0.62f, Theme::kGoldDark, 20, std::fmax(1.0f, r * 0.12f));
    d.AddRectFilled(At(c, r, -0.12f, -0.38f), At(c, r, 0.12f, 0.38f), Theme::kGoldDark, r * 0.08f);
    d.AddCircleFilled(At(c, r, -0.4f, -0.45f), r * 0.16f, IM_COL32(255, 250, 210, 220), 8);
}

void Medal(ImDrawList& d, ImVec2 c, float r) {
    // The two ribbons come first, since the disc has to cover their lower tips.
    d.AddTriangleFilled(At(c, r, -0.6f, -1.0f), At(c, r, -0.05f, -1.0f), At(c, r, 0.1f, 0.1f), IM_COL32(220, 60, 60, 255));
    d.AddTriangleFilled(At(c, r, 0.6f, -1.0f), At(c, r, 0.05f, -1.0f), At(c, r, -0.1f, 0.1f), IM_COL32(60, 100, 220, 255));
    d.AddCircleFilled(At(c, r, 0.0f, 0.35f), r * 0.62f, IM_COL32(200, 110, 40, 255), 18);
    d.AddCircleFilled(At(c, r, 0.0f, 0.35f), r * 0.5f, Theme::kMedal, 18);
    d.AddNgonFilled(At(c, r, 0.0f, 0.35f), r * 0.26f, IM_COL32(255, 230, 160, 255), 5);
}

void Mana(ImDrawList& d, ImVec2 c, float r) {
    d.AddCircleFilled(At(c, r, 0.0f, 0.3f), r * 0.62f, Theme::kMana, 18);
    // The base of the triangle is 1.2 wide at y = 0.2, where the disc is about as wide, so the two
    // join into one drop without a step.
    d.AddTriangleFilled(At(c, r, 0.0f, -1.0f), At(c, r, -0.6f, 0.2f), At(c, r, 0.6f, 0.2f), Theme::kMana);
    d.AddCircleFilled(At(c, r, -0.22f, 0.2f), r * 0.16f, IM_COL32(210, 230, 255, 230), 8);
}

void Star(ImDrawList& d, ImVec2 c, float r, ImU32 color) {
    ImVec2 points[10];
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, the first straight up. Even ones lie on the outer radius
        // and odd ones at 0.45 of it, which makes five tips.
        const float angle = -1.5707964f + static_cast<float>(i) * 0.62831855f;
        const float radius = (i % 2 == 0 ? 1.0f : 0.45f) * r;
        points[i] = ImVec2(c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius);
    }
    // A concave star: a fan of triangles from the centre.
    for (int i = 0; i < 10; ++i) d.AddTriangleFilled(c, points[i], points[(i + 1) % 10], color);
}

void Boss(ImDrawList& d, ImVec2 c, float r) {
    d.AddCircleFilled(At(c, r, 0.0f, 0.1f), r * 0.8f, Theme::kDanger, 18);
    // The horns and the eyes are mirrored pairs: a change to one side needs the same change with x
    // negated on the other.
    d.AddTriangleFilled(At(c, r, -0.75f, -0.3f), At(c, r, -0.35f, -0.55f), At(c, r, -0.85f, -1.0f), IM_COL32(250, 240, 220, 255));
    d.AddTriangleFilled(At(c, r, 0.75f, -0.3f), At(c, r, 0.35f, -0.55f), At(c, r, 0.85f, -1.0f), IM_COL32(250, 240, 220, 255));
    d.AddCircleFilled(At(c, r, -0.3f, 0.0f), r * 0.16f, IM_COL32(255, 240, 120, 255), 8);
    d.AddCircleFilled(At(c, r, 0.3f, 0.0f), r * 0.16f, IM_COL32(255, 240, 120, 255), 8);
    d.AddRectFilled(At(c, r, -0.35f, 0.4f), At(c, r, 0.35f, 0.52f), IM_COL32(90, 10, 10, 255));
}

// A voucher: a ticket with notched ends and a star, in the colour of its rarity.
void Voucher(ImDrawList& d, ImVec2 c, float r, ImU32 color) {
    d.AddRectFilled(At(c, r, -0.95f, -0.6f), At(c, r, 0.95f, 0.6f), Theme::Shade(color, -0.4f), r * 0.2f);
    // Smaller than the dark rectangle below it by 0.1 on each side, which leaves that one showing
    // as a border.
    d.AddRectFilled(At(c, r, -0.85f, -0.5f), At(c, r, 0.85f, 0.5f), color, r * 0.15f);
    d.AddCircleFilled(At(c, r, -0.95f, 0.0f), r * 0.22f, Theme::Shade(color, -0.4f), 12);
    d.AddCircleFilled(At(c, r, 0.95f, 0.0f), r * 0.22f, Theme::Shade(color, -0.4f), 12);
    Star(d, c, r * 0.45f, Theme::kGold);
}

void Badge(ImDrawList& d, std::string_view name, ImVec2 c, float r, ImU32 tint) {
    d.AddRectFilled(At(c, r, -0.9f, -0.9f), At(c, r, 0.9f, 0.9f), Theme::Shade(tint, -0.45f), r * 0.35f);
    // White stands for no tint and gets the default action colour; the border above is shaded from
    // the tint as given.
    d.AddRectFilled(At(c, r, -0.8f, -0.8f), At(c, r, 0.8f, 0.8f), tint == IM_COL32_WHITE ? Theme::kAction : tint, r * 0.3f);
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    // "sword" gives "S", an empty name gives "?", and the closing zero ends the string for the
    // font calls.
    const char letter[2] = {name.empty() ? '?' : static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))), 0};
    ImFont* font = ImGui::GetFont();
    const float size = r * 1.3f;
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0.0f, letter);
    // AddText takes the top left corner, so half of the measured size is taken off to centre the
    // letter.
    d.AddText(font, size, ImVec2(c.x - extent.x * 0.5f, c.y - extent.y * 0.5f), Theme::kInk, letter);
}

}  // namespace

void DrawSpriteGlyph(ImDrawList& drawList, std::string_view name, ImVec2 center, float size, ImU32 tint) {
    const float r = size * 0.5f;
    // The game's texts name their icons "icon_gem", "icon_medal" and so on.
    if (name.substr(0, 5) == "icon_") name.remove_prefix(5);
    // The match is exact and minds case: "icon_gem" arrives here as "gem", while "Gem" falls
    // through to a badge with a G.
    if (name == "gem" || name == "gems" || name == "diamond") {
        Gem(drawList, center, r);
    } else if (name == "coin" || name == "gold" || name == "icon_gold") {
        Coin(drawList, center, r);
    } else if (name == "medal" || name == "medals" || name == "icon_medal") {
        Medal(drawList, center, r);
    } else if (name == "mana") {
        Mana(drawList, center, r);
    } else if (name == "star" || name == "grade") {
        Star(drawList, center, r, Theme::kGold);
    } else if (name == "epic" || name == "epicVoucher") {
        Voucher(drawList, center, r, Theme::RarityColor(3));
    } else if (name == "legend" || name == "legendVoucher") {
        Voucher(drawList, center, r, Theme::RarityColor(4));
    } else if (name == "boss" || name == "skull") {
        Boss(drawList, center, r);
    } else {
        Badge(drawList, name, center, r, tint);
    }
}

}  // namespace Tavrel::K590::Frontend
