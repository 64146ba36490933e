// The player's skill slots on the main screen: the three skill buttons right of RESET while the run
// is started, each with its icon, its mana cost, its cooldown and running time, or its lock.
#include "frontend/SkillButtonsScreen.h"

#include "frontend/SkillIcons.h"
#include "frontend/Theme.h"

#include <string>

namespace Tavrel::K590::Frontend {

SkillButtonsScreen::SkillButtonsScreen(Managers::GameManager& manager, Managers::PlayerController& player, const Tavrel::Engine::StringTable& strings,
                                       Managers::SoundManager& sound)
    : manager(manager), player(player), strings(strings), sound(sound) {}

void SkillButtonsScreen::Make() {
    for (std::int32_t slot = 0; slot < 3; ++slot) skillButtons.emplace_back(player, slot);
}

void SkillButtonsScreen::Draw(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    const auto* session = manager.SessionData();
    if (skillButtons.empty() || session == nullptr || !session->IsStarted()) return;
    const float size = ui.S(72.0f);
    for (auto& button : skillButtons) {
        const float x = at.left + ui.S(186.0f) + ui.S(82.0f) * static_cast<float>(button.SlotIndex());
        const ImVec2 min(x, at.bottom - at.bottomBand + ui.S(28.0f));
        const ImVec2 max(min.x + size, min.y + size);
        const ImVec2 center((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
        const std::string id = "skill-" + std::to_string(button.SlotIndex());
        const bool usable = button.IsUsable();
        if (ui.Button(d, id, min, max, "", {Theme::kPanel, Theme::kPanelEdge}, usable, 18.0f)) {
            sound.PlaySound(button.TryActiveSkill() ? "start" : "tap");
        }
        if (button.IsLocked()) {
            DrawLock(d, center, ui.S(30.0f));
            ui.Label(d, strings.Text("armory.locked"), ImVec2(center.x, max.y - ui.S(10.0f)), 11.0f, Theme::kInkDim, true, ImVec2(0.5f, 0.5f));
            continue;
        }
        DrawSkillIcon(d, ui, button.Icon(), button.Name(), ImVec2(center.x, center.y - ui.S(4.0f)), ui.S(24.0f), !usable);
        // The cooldown darkens the button from the top while it runs, its seconds in the middle.
        if (const float fill = button.CooldownFill(); fill > 0.0f) {
            d.AddRectFilled(min, ImVec2(max.x, min.y + (max.y - min.y) * fill), IM_COL32(0, 0, 0, 120), ui.S(12.0f));
            ui.Label(d, button.CooldownText(), ImVec2(center.x, center.y - ui.S(4.0f)), 22.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
        }
        if (const auto active = button.ActiveText(); !active.empty()) {
            d.AddRect(min, max, Theme::kGold, ui.S(12.0f), 0, ui.S(3.0f));
            ui.Label(d, active + " s", ImVec2(max.x - ui.S(4.0f), min.y + ui.S(4.0f)), 12.0f, Theme::kGold, true, ImVec2(1.0f, 0.0f));
        }
        ui.Label(d, "<sprite name=mana> " + button.CostText(), ImVec2(center.x, max.y - ui.S(9.0f)), 11.0f, Theme::kInk, true,
                 ImVec2(0.5f, 0.5f));
    }
}

}  // namespace Tavrel::K590::Frontend
