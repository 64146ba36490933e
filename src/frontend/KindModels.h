// The tower and enemy kinds drawn from their authored looks: a turret's body, barrels, cap and
// emblem; an enemy's body, limbs, crest and wings. The battlefield and every screen that shows a
// kind draw it with these, so a kind looks the same wherever it appears.
#pragma once

#include "game/data/KindLooks.h"

#include <imgui.h>

namespace Tavrel::K590::Frontend::KindModels {

// A look's 0xRRGGBB accent, opaque.
ImU32 Accent(std::uint32_t rgb);

// The turret's base in the rarity's `color`, the same however it aims.
void TowerBase(ImDrawList& list, ImVec2 head, float r, ImU32 color, const Data::TowerLook& look);
// What turns with the aim (radians): barrels, the cap in the accent colour and the emblem on it.
void TowerTop(ImDrawList& list, ImVec2 head, float r, ImU32 color, float aim, const Data::TowerLook& look);

// Legs, arms, tail or tentacles, drawn under the body; wings are drawn apart, as they flap.
void EnemyLimbs(ImDrawList& list, ImVec2 c, float r, ImU32 primary, const Data::EnemyLook& look);
// Wings beat once every 2 pi / kWingBeat seconds of `time`.
inline constexpr float kWingBeat = 14.0f;
void EnemyWings(ImDrawList& list, ImVec2 c, float r, const Data::EnemyLook& look, float time);
// How far from the centre, in radii, the limbs, body and crest reach (the wings aside).
float EnemyReach(const Data::EnemyLook& look);
// The body, belly, eyes towards `heading` (radians) and crest.
void EnemyBody(ImDrawList& list, ImVec2 c, float r, ImU32 primary, ImU32 secondary, const Data::EnemyLook& look, float heading);

}  // namespace Tavrel::K590::Frontend::KindModels
