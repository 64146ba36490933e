// The gold for the time away in the window: the offline gold dialog with its collect button and its
// double panel, twice the gold for a watched video or for one gem, drawn from its view-model.
#include "frontend/OfflineGoldScreen.h"

#include "frontend/Panels.h"
#include "frontend/Theme.h"

#include <algorithm>
#include <string>

namespace Tavrel::K590::Frontend {

OfflineGoldScreen::OfflineGoldScreen(Managers::GameManager& manager, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings,
                                     Managers::SoundManager& sound)
    : manager(manager), dialogs(dialogs), strings(strings), sound(sound) {}

void OfflineGoldScreen::Follow() {
    // An offer made at start-up shows at once.
    if (!offlineGoldDialog) offlineGoldDialog = std::make_unique<UI::OfflineGold::OfflineGoldDialog>(manager, dialogs, strings);
    // The window has room for the double panel from the start.
    if (offlineGoldDialog->IsShown() && !offlineGoldDialog->IsDoublePanelShown()) offlineGoldDialog->Collectx2();
}

bool OfflineGoldScreen::Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at) {
    if (offlineGoldDialog && name == UI::OfflineGold::OfflineGoldDialog::DialogName) {
        DrawOfflineGoldDialog(ui, d, at);
        return true;
    }
    return false;
}

void OfflineGoldScreen::DrawOfflineGoldDialog(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    auto& dialog = *offlineGoldDialog;
    const float panelWidth = std::min(at.width - ui.S(40.0f), ui.S(460.0f));
    const float panelHeight = ui.S(500.0f);
    const ImVec2 min(at.width * 0.5f - panelWidth * 0.5f, at.height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    const float centerX = at.width * 0.5f;
    DrawPanel(ui, d, min, max, strings.Text("offline.title"));
    ui.Paragraph(d, dialog.Message(), ImVec2(min.x + ui.S(28.0f), min.y + ui.S(84.0f)), panelWidth - ui.S(56.0f), 20.0f, Theme::kInk, 3);
    ui.Label(d, dialog.SingleLabel(), ImVec2(centerX, min.y + ui.S(176.0f)), 40.0f, Theme::kGold, true, ImVec2(0.5f, 0.5f));
    const ImVec2 collectMin(centerX - ui.S(120.0f), min.y + ui.S(212.0f));
    if (ui.Button(d, "offline-collect", collectMin, ImVec2(collectMin.x + ui.S(240.0f), collectMin.y + ui.S(66.0f)), strings.Text("offline.collect"),
                  {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("coin");
        dialog.Collectx1();
        return;
    }
    // The double panel: twice the gold for a watched video or for one gem.
    const ImVec2 panelMin(min.x + ui.S(20.0f), min.y + ui.S(300.0f));
    const ImVec2 panelMax(max.x - ui.S(20.0f), max.y - ui.S(20.0f));
    d.AddRectFilled(panelMin, panelMax, IM_COL32(14, 18, 30, 200), ui.S(16.0f));
    ui.Label(d, strings.Format("bonus.doubleIt", {dialog.DoubleLabel()}), ImVec2(centerX, panelMin.y + ui.S(34.0f)), 26.0f, Theme::kGold, true, ImVec2(0.5f, 0.5f));
    const float halfWidth = (panelMax.x - panelMin.x - ui.S(48.0f)) * 0.5f;
    const ImVec2 videoMin(panelMin.x + ui.S(16.0f), panelMin.y + ui.S(78.0f));
    const ImVec2 gemMin(panelMax.x - ui.S(16.0f) - halfWidth, videoMin.y);
    if (ui.Button(d, "offline-double-video", videoMin, ImVec2(videoMin.x + halfWidth, videoMin.y + ui.S(66.0f)), strings.Text("button.watch"),
                  {Theme::kGo, Theme::kGoDark}, dialog.IsAdInteractable(), 22.0f)) {
        sound.PlaySound("tap");
        dialog.DoubleWithAd();
        return;
    }
    if (ui.Button(d, "offline-double-gem", gemMin, ImVec2(gemMin.x + halfWidth, gemMin.y + ui.S(66.0f)), "<sprite name=gem> 1",
                  {Theme::kAction, Theme::kActionDark}, dialog.IsGemInteractable(), 22.0f)) {
        sound.PlaySound("coin");
        dialog.DoubleWithGem();
    }
}

}  // namespace Tavrel::K590::Frontend
