// The desktop's rewarded video in the window: the house video over everything while it plays, a
// slow sweep of colour for its picture, with its countdown, its bar and its skip button.
#include "frontend/HouseVideoScreen.h"

#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"

#include <cmath>
#include <string>

namespace Tavrel::K590::Frontend {

// Paints the playing video over whatever the frame has drawn so far. The service owns the playback
// state and is asked afresh on each draw, so the screen keeps no progress of its own, and the skip
// button hands its tap back to that service. The clock is held by reference: the float behind it
// must outlive the screen and be moved on before Draw.
HouseVideoScreen::HouseVideoScreen(Tavrel::Engine::HouseVideoService& houseVideo, const Tavrel::Engine::StringTable& strings,
                                   Managers::SoundManager& sound, const float& time)
    : houseVideo(houseVideo), strings(strings), sound(sound), time(time) {}

void HouseVideoScreen::Draw(Widgets& ui, ImDrawList& d) {
    if (!houseVideo.IsShowing()) return;
    // HudScreen blocks the widgets while a video shows, so they are freed here, or the skip button
    // would take no tap.
    ui.SetBlocked(false);
    const ImGuiIO& io = ImGui::GetIO();
    const float width = io.DisplaySize.x;
    const float height = io.DisplaySize.y;
    d.AddRectFilled(ImVec2(0.0f, 0.0f), io.DisplaySize, IM_COL32(6, 8, 14, 250));
    // A slow sweep of colour stands in for the picture.
    const float phase = std::fmod(time * 0.25f, 1.0f);
    // The phase runs from 0 to 1 every four seconds and lifts one corner's green from 120 towards
    // 200 before it falls back: at 6 seconds it is 0.5, which gives 160.
    d.AddRectFilledMultiColor(ImVec2(0.0f, height * 0.25f), ImVec2(width, height * 0.65f), IM_COL32(40, 60, 120, 255),
                              IM_COL32(110, 40, 120, 255), IM_COL32(40, 120 + static_cast<int>(80.0f * phase), 90, 255),
                              IM_COL32(20, 40, 80, 255));
    DrawSpriteGlyph(d, "gem", ImVec2(width * 0.5f, height * 0.40f), ui.S(120.0f));
    ui.Label(d, strings.Text("video.title"), ImVec2(width * 0.5f, height * 0.55f), 28.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    const float remaining = houseVideo.Remaining();
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time remains.
    ui.Label(d, std::to_string(static_cast<int>(std::ceil(remaining))), ImVec2(width * 0.5f, height * 0.72f), 64.0f, Theme::kGold, true,
             ImVec2(0.5f, 0.5f));
    ui.Label(d, strings.Text("video.rewardHint"), ImVec2(width * 0.5f, height * 0.80f), 18.0f, Theme::kInkDim, false, ImVec2(0.5f, 0.5f));
    const ImVec2 barMin(ui.S(40.0f), height * 0.85f);
    const ImVec2 barMax(width - ui.S(40.0f), barMin.y + ui.S(10.0f));
    d.AddRectFilled(barMin, barMax, IM_COL32(255, 255, 255, 40), ui.S(5.0f));
    // With 6 of 15 seconds left the bar is 0.6 full; a length of zero would divide by zero, so it
    // counts as played out.
    const float played = houseVideo.Length() > 0.0f ? 1.0f - remaining / houseVideo.Length() : 1.0f;
    d.AddRectFilled(barMin, ImVec2(barMin.x + (barMax.x - barMin.x) * played, barMax.y), Theme::kGold, ui.S(5.0f));
    const ImVec2 skipMin(width - ui.S(150.0f), ui.S(24.0f));
    if (ui.Button(d, "skip-video", skipMin, ImVec2(skipMin.x + ui.S(126.0f), skipMin.y + ui.S(56.0f)), strings.Text("video.skip"),
                  {Theme::kDisabled, Theme::kDisabledDark}, true, 22.0f)) {
        sound.PlaySound("tap");
        houseVideo.Skip();
    }
}

}  // namespace Tavrel::K590::Frontend
