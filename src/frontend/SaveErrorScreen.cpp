// The save error screen: a dark field, a panel with the title and the reason broken into lines, and
// the QUIT button.
#include "frontend/SaveErrorScreen.h"

#include "engine/ui/PlayerNotices.h"
#include "frontend/Theme.h"
#include "frontend/Widgets.h"

#include <imgui.h>

#include <algorithm>
#include <string_view>

namespace Tavrel::K590::Frontend {

namespace {

// A text of the screen: its key and the English shown when no table of the data has it, as the
// screen must show even then.
struct SaveErrorText {
    std::string_view key;
    std::string_view english;
};
constexpr SaveErrorText kSaveErrorTitle{"saveError.title", "The save cannot be opened"};
constexpr SaveErrorText kSaveErrorQuit{"saveError.quit", "QUIT"};

// Uses Find, whose null answer shows that the key is missing; an entry that is found is shown as
// it stands, even an empty one.
std::string SaveErrorTextIn(const Tavrel::Engine::StringTable& strings, const SaveErrorText& text) {
    const std::string* found = strings.Find(text.key);
    return found != nullptr ? *found : std::string(text.english);
}

}  // namespace

// The texts are copied here, so a later change of the table does not reach the screen; the fonts
// are kept by reference and must outlive it. Inside the initialisers `reason` is the parameter,
// and the member gets its shortened form.
SaveErrorScreen::SaveErrorScreen(const FontSet& fonts, const Tavrel::Engine::StringTable& strings, const std::string& reason,
                                 std::optional<SafeInsets> safeArea)
    : fonts(fonts),
      title(SaveErrorTextIn(strings, kSaveErrorTitle)),
      quitLabel(SaveErrorTextIn(strings, kSaveErrorQuit)),
      reason(Tavrel::Engine::PlayerNotices::Shorten(reason, 240)),
      insets(safeArea.value_or(SafeInsets{})) {}

// Must run between ImGui::NewFrame and ImGui::Render. Targets, notices and recorded texts are
// rebuilt on each call, while `quit` stays true once it is set.
void SaveErrorScreen::Draw() {
    targets.Clear();
    // Lists the reason as stored, before its angle brackets are replaced for drawing.
    shown = {reason};
    drawn.clear();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float left = insets.left;
    const float top = insets.top;
    // Insets larger than the window would turn the area inside out; at least one pixel is kept in
    // both directions.
    const float right = std::max(left + 1.0f, display.x - insets.right);
    const float bottom = std::max(top + 1.0f, display.y - insets.bottom);
    // The tighter direction decides: an area with half the reference width and 0.8 of its height
    // gets scale 0.5. The floor of 0.25 holds in tiny windows.
    const float scale = std::max(0.25f, std::min((right - left) / Theme::kReferenceWidth, (bottom - top) / Theme::kReferenceHeight));
    Widgets ui(fonts, targets, scale);
    ui.RecordTexts(&drawn);

    // Fills the whole display, beyond the safe area too, so no bare strip is left along the edges.
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0.0f, 0.0f), display, IM_COL32(18, 22, 34, 255));
    // The two style variables pushed here are taken off by PopStyleVar(2) at the end; the counts
    // must match.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(display);
    ImGui::Begin("##save-error", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    ImDrawList& d = *ImGui::GetWindowDrawList();

    const float margin = ui.S(28.0f);
    const float padding = ui.S(22.0f);
    const float centerX = (left + right) * 0.5f;
    constexpr float kTextSize = 19.0f;
    // The text is the store's, not markup: an angle bracket is drawn as its look-alike.
    std::string text;
    // Going byte by byte is sound in UTF-8: the byte of '<' does not occur inside a longer
    // character, so other characters stay whole.
    for (const char c : reason) text += c == '<' ? std::string("\u2039") : std::string(1, c);
    const auto lines = ui.BreakLines(text, std::max(ui.S(60.0f), right - left - 2.0f * (margin + padding)), kTextSize, 8);
    const float lineHeight = ui.S(kTextSize) * 1.3f;
    // From top to bottom: padding, title row, text lines, gap, button, padding. The text start and
    // the button position below use the same numbers, so a change here must be made there as well.
    const float panelHeight = padding + ui.S(40.0f) + lineHeight * static_cast<float>(lines.size()) + ui.S(24.0f) + ui.S(64.0f) + padding;
    const ImVec2 min(left + margin, (top + bottom) * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(right - margin, min.y + panelHeight);
    ui.Panel(d, min, max, Theme::kPanel, Theme::kDanger);
    ui.Label(d, title, ImVec2(centerX, min.y + padding), 24.0f, Theme::kDanger, true, ImVec2(0.5f, 0.0f));
    float y = min.y + padding + ui.S(40.0f);
    for (const auto& line : lines) {
        ui.Label(d, line, ImVec2(min.x + padding, y), kTextSize, Theme::kInk);
        y += lineHeight;
    }
    const ImVec2 buttonMin(centerX - ui.S(90.0f), max.y - padding - ui.S(64.0f));
    const ImVec2 buttonMax(centerX + ui.S(90.0f), max.y - padding);
    if (ui.Button(d, "quit", buttonMin, buttonMax, quitLabel, {Theme::kDanger, Theme::Shade(Theme::kDanger, 0.4f)})) quit = true;
    // Dear ImGui wants End for each Begin, whatever Begin answered.
    ImGui::End();
    ImGui::PopStyleVar(2);
}

}  // namespace Tavrel::K590::Frontend
