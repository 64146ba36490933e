// The timed bonuses in the window: the bonus panel with its icons, and the gem, gold and medal
// dialogs drawn from their view-models.
#include "frontend/BonusesScreen.h"

#include "frontend/Theme.h"
#include "game/managers/AdvertisementManager.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Tavrel::K590::Frontend {

// Only references are kept, so all five arguments must outlive the screen. The time above all must
// be a lasting variable: it is read anew at each draw, and a temporary passed here would dangle.
BonusesScreen::BonusesScreen(const Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::HouseVideoService& houseVideo,
                             const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time)
    : dialogs(dialogs), houseVideo(houseVideo), strings(strings), sound(sound), time(time) {}

// Runs over one table twice: the first pass counts the shown icons to size the panel, the second
// draws them. The shown flags are read once, while the table is built, so both passes agree on the
// count.
void BonusesScreen::DrawBonusPanel(Widgets& ui, ImDrawList& d, UI::Main::MainMenu* mainMenu, ImVec2 topLeft) {
    if (!mainMenu || !mainMenu->IsBonusPanelShown()) return;
    struct Icon {
        bool shown;
        const char* id;
        const char* glyph;
        ButtonColors colors;
        // A pointer to the menu's method, so that one loop can serve every bonus; a further bonus
        // needs only a row in the table.
        void (UI::Main::MainMenu::*claim)();
    };
    const Icon icons[] = {
        {mainMenu->IsGemBonusShown(), "bonus-gem", "gem", {IM_COL32(40, 110, 150, 255), IM_COL32(20, 60, 90, 255)}, &UI::Main::MainMenu::ClaimGemBonus},
        {mainMenu->IsGoldBonusShown(), "bonus-gold", "coin", {Theme::kGoldDark, IM_COL32(120, 76, 10, 255)}, &UI::Main::MainMenu::ClaimGoldBonus},
        {mainMenu->IsMedalBonusShown(), "bonus-medal", "medal", {IM_COL32(170, 90, 40, 255), IM_COL32(100, 50, 20, 255)},
         &UI::Main::MainMenu::ClaimMedalBonus},
    };
    int count = 0;
    for (const Icon& icon : icons) count += icon.shown ? 1 : 0;
    if (count == 0) return;
    const float step = ui.S(70.0f);
    // Under the row of boost indicators.
    const ImVec2 min(topLeft.x + ui.S(10.0f), topLeft.y + ui.S(56.0f));
    // The height follows the count: two icons give 2 * 70 + 8 = 148 units before scaling, with 4
    // units of padding above and below the rows.
    const ImVec2 max(topLeft.x + ui.S(80.0f), min.y + step * static_cast<float>(count) + ui.S(8.0f));
    ui.Panel(d, min, max, Theme::Fade(Theme::kPanel, 0.75f), Theme::Fade(Theme::kPanelEdge, 0.7f), 18.0f);
    // A soft pulse once a real second draws the eye to a new gift.
    const float pulse = 0.5f + 0.5f * std::cos(time * 6.2831853f);
    float y = min.y + ui.S(4.0f) + step * 0.5f;
    for (const Icon& icon : icons) {
        if (!icon.shown) continue;
        const ImVec2 center((min.x + max.x) * 0.5f, y);
        // The pulse runs from 0 to 1, so the ring's radius goes from 30 to 34 units and its
        // opacity from 0.3 to 0.8. It is widest at whole seconds, where the cosine is 1.
        d.AddCircle(center, ui.S(30.0f + 4.0f * pulse), Theme::Fade(Theme::kSelect, 0.3f + 0.5f * pulse), 32, ui.S(3.0f));
        if (ui.IconButton(d, icon.id, center, 26.0f, icon.glyph, icon.colors)) {
            sound.PlaySound("tap");
            ((*mainMenu).*icon.claim)();
            // A claim may change what is on offer while the table still holds the flags from
            // before it, so the remaining icons wait for the next frame.
            return;
        }
        y += step;
    }
}

bool BonusesScreen::IsBonusDialog(const std::string& name) {
    return name == UI::Main::GemBonusDialog::DialogName || name == UI::Main::GoldBonusDialog::DialogName ||
           name == UI::Main::MedalBonusDialog::DialogName;
}

void BonusesScreen::DrawBonusDialogs(Widgets& ui, ImDrawList& d, UI::Main::MainMenu* mainMenu) {
    const auto& shown = dialogs.Shown();
    if (shown.empty() || !mainMenu) return;
    const auto* top = &shown.back();
    const Tavrel::Engine::DialogService::Dialog* bonus = nullptr;
    // The top dialog is tried first; the one below it counts only while the advertisement's notice
    // lies on top. The size check comes before the index because size() - 2 is unsigned and would
    // wrap with a single dialog.
    if (IsBonusDialog(top->name)) {
        bonus = top;
    } else if (top->name == Managers::AdvertisementManager::NoticeName && shown.size() >= 2 && IsBonusDialog(shown[shown.size() - 2].name)) {
        bonus = &shown[shown.size() - 2];
    }
    if (bonus == nullptr) return;
    const ImGuiIO& io = ImGui::GetIO();
    d.AddRectFilled(ImVec2(0.0f, 0.0f), io.DisplaySize, IM_COL32(0, 0, 8, 150));
    // Under the notice it is shown but takes no taps.
    ui.SetBlocked(bonus != top || houseVideo.IsShowing());
    DrawBonusDialog(ui, d, *mainMenu, bonus->name);
}

// Draws the frame, title and message common to the three dialogs, then branches on the name. The
// gem and gold branches return, so the rest of the method belongs to the medal dialog.
void BonusesScreen::DrawBonusDialog(Widgets& ui, ImDrawList& d, UI::Main::MainMenu& mainMenu, const std::string& name) {
    const ImGuiIO& io = ImGui::GetIO();
    const float width = io.DisplaySize.x;
    const float height = io.DisplaySize.y;
    const auto* dialog = dialogs.Find(name);
    if (dialog == nullptr) return;
    const bool medal = name == UI::Main::MedalBonusDialog::DialogName;
    // Read once, so the panel's height and the choice of buttons agree for the whole call, even
    // when a tap below opens the double panel; the taller layout then comes with the next frame.
    const bool doubled = medal && mainMenu.MedalDialog().IsDoublePanelShown();
    const float panelWidth = std::min(width - ui.S(40.0f), ui.S(440.0f));
    const float panelHeight = ui.S(doubled ? 470.0f : 330.0f);
    const ImVec2 min(width * 0.5f - panelWidth * 0.5f, height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    const float centerX = width * 0.5f;
    ui.Panel(d, min, max, Theme::kPanel, Theme::kPanelEdge, 22.0f);
    d.AddRectFilled(min, ImVec2(max.x, min.y + ui.S(64.0f)), IM_COL32(44, 56, 90, 255), ui.S(22.0f), ImDrawFlags_RoundCornersTop);
    ui.Label(d, dialog->title, ImVec2(centerX, min.y + ui.S(32.0f)), 30.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    ui.Label(d, dialog->message, ImVec2(centerX, min.y + ui.S(92.0f)), 19.0f, Theme::kInkDim, false, ImVec2(0.5f, 0.5f));

    // The 72 units are two side margins and a gap of 24 each: a panel 440 wide gets two buttons of
    // (440 - 72) / 2 = 184.
    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 leftMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 rightMin(max.x - ui.S(24.0f) - buttonWidth, leftMin.y);
    const ImVec2 buttonSize(buttonWidth, ui.S(66.0f));
    const auto at = [](ImVec2 corner, ImVec2 size) { return ImVec2(corner.x + size.x, corner.y + size.y); };
    const ButtonColors action{Theme::kAction, Theme::kActionDark};
    const ButtonColors go{Theme::kGo, Theme::kGoDark};

    if (name == UI::Main::GemBonusDialog::DialogName) {
        auto& gem = mainMenu.GemDialog();
        ui.Label(d, gem.AmountText(), ImVec2(centerX, min.y + ui.S(160.0f)), 40.0f, Theme::kGem, true, ImVec2(0.5f, 0.5f));
        if (gem.IsWaitingForVideo()) {
            ui.Label(d, strings.Text("video.watchToEnd"), ImVec2(centerX, min.y + ui.S(205.0f)), 16.0f, Theme::kInkDim, false, ImVec2(0.5f, 0.5f));
        }
        // The else-if lets one frame run at most one action: once close is tapped, the claim
        // button is not even tested.
        if (ui.Button(d, "close", leftMin, at(leftMin, buttonSize), strings.Text("button.close"), action)) {
            sound.PlaySound("tap");
            gem.Close();
        } else if (ui.Button(d, "claim", rightMin, at(rightMin, buttonSize), strings.Text("button.watch"), go, gem.IsClaimInteractable())) {
            sound.PlaySound("tap");
            gem.ClaimBonus();
        }
        return;
    }
    if (name == UI::Main::GoldBonusDialog::DialogName) {
        auto& gold = mainMenu.GoldDialog();
        ui.Label(d, "<sprite name=coin> " + gold.AmountText(), ImVec2(centerX, min.y + ui.S(165.0f)), 40.0f, Theme::kGold, true,
                 ImVec2(0.5f, 0.5f));
        // The only button of this dialog, so it is centred: half of its 220 units lies on either
        // side of the middle.
        const ImVec2 claimMin(centerX - ui.S(110.0f), leftMin.y);
        if (ui.Button(d, "claim", claimMin, at(claimMin, ImVec2(ui.S(220.0f), ui.S(66.0f))), strings.Text("button.claim"), go)) {
            sound.PlaySound("coin");
            gold.ClaimBonus();
        }
        return;
    }
    // The caller passes only names that IsBonusDialog accepts, so what is left here is the medal
    // dialog. A new bonus dialog needs its own branch above this line.
    auto& medalDialog = mainMenu.MedalDialog();
    ui.Label(d, medalDialog.SingleText(), ImVec2(centerX, min.y + ui.S(160.0f)), 40.0f, Theme::kMedal, true, ImVec2(0.5f, 0.5f));
    if (doubled) {
        // The double panel: twice the medals for a watched video or for one gem.
        const ImVec2 panelMin(min.x + ui.S(20.0f), min.y + ui.S(200.0f));
        // The box spans 200 to 360 units below the panel's top. In the taller panel the bottom
        // buttons start at 470 - 96 = 374 and clear it; with the plain height of 330 they would
        // start at 234, inside it.
        const ImVec2 panelMax(max.x - ui.S(20.0f), panelMin.y + ui.S(160.0f));
        d.AddRectFilled(panelMin, panelMax, IM_COL32(14, 18, 30, 200), ui.S(16.0f));
        ui.Label(d, strings.Format("bonus.doubleIt", {medalDialog.DoubleText()}), ImVec2(centerX, panelMin.y + ui.S(30.0f)), 24.0f, Theme::kMedal, true,
                 ImVec2(0.5f, 0.5f));
        // Three gaps of 16 make up the 48 units: in a box 400 wide each button gets (400 - 48) / 2
        // = 176.
        const float halfWidth = (panelMax.x - panelMin.x - ui.S(48.0f)) * 0.5f;
        const ImVec2 adMin(panelMin.x + ui.S(16.0f), panelMin.y + ui.S(68.0f));
        const ImVec2 gemMin(panelMax.x - ui.S(16.0f) - halfWidth, adMin.y);
        const ImVec2 smallSize(halfWidth, ui.S(66.0f));
        if (ui.Button(d, "double-ad", adMin, at(adMin, smallSize), strings.Text("button.watch"), go, medalDialog.IsAdInteractable(), 22.0f)) {
            sound.PlaySound("tap");
            medalDialog.DoubleByAd();
            // Leaves before the other buttons are tested, so a doubling and a claim cannot both
            // run in one frame.
            return;
        }
        if (ui.Button(d, "double-gem", gemMin, at(gemMin, smallSize), "<sprite name=gem> 1", action, medalDialog.IsGemInteractable(), 22.0f)) {
            sound.PlaySound("tap");
            medalDialog.DoubleByGem();
            return;
        }
    }
    // The claim keeps the left place in both layouts. The right place holds the double button
    // until the double panel is open, and the close button from then on.
    if (ui.Button(d, "claim", leftMin, at(leftMin, buttonSize), strings.Text("button.claim"), go, medalDialog.IsClaimInteractable())) {
        sound.PlaySound("tap");
        medalDialog.ClaimBonus();
    } else if (!doubled && ui.Button(d, "double", rightMin, at(rightMin, buttonSize), strings.Text("button.double"), action)) {
        sound.PlaySound("tap");
        medalDialog.ShowDouble();
    } else if (doubled && ui.Button(d, "close", rightMin, at(rightMin, buttonSize), strings.Text("button.close"), action)) {
        sound.PlaySound("tap");
        medalDialog.Close();
    }
}

}  // namespace Tavrel::K590::Frontend
