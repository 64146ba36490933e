// The notices in the window: the screen's notices over the battlefield, newest at the bottom, each on
// a dark pill, and the message about the save in its panel under the top bar with how many wait.
#include "frontend/NoticesScreen.h"

#include "frontend/RichTextRenderer.h"
#include "frontend/Theme.h"

#include <algorithm>
#include <utility>

namespace Tavrel::K590::Frontend {

// The board, strings and fonts are held by reference and playerNotices as a bare pointer, so they
// must outlive this screen.
NoticesScreen::NoticesScreen(Tavrel::Engine::NoticeBoard& notices, const Tavrel::Engine::Clock& realClock, Tavrel::Engine::PlayerNotices* playerNotices,
                             const Tavrel::Engine::StringTable& strings, const FontSet& fonts)
    : notices(notices), saveNotices(realClock, 1), playerNotices(playerNotices), strings(strings), fonts(fonts) {}

void NoticesScreen::Advance() {
    notices.Update();
    saveNotices.Update();
    // Updating first lets a message that has just run out make room in the same frame. Taking only
    // into an empty board leaves the rest queued, where DrawSaveNotice counts them for its title.
    if (saveNotices.Notices().empty() && playerNotices != nullptr) {
        if (auto next = playerNotices->Take()) saveNotices.Post(std::move(*next), kSaveNoticeSeconds);
    }
}

void NoticesScreen::DrawSaveNotice(Widgets& ui, ImDrawList& d, const ScreenLayout& at) {
    if (saveNotices.Notices().empty()) return;
    const auto& notice = saveNotices.Notices().back();
    const float opacity = saveNotices.Opacity(notice);
    // Goes in at the front, so the save message leads the list even if DrawNotices has already
    // added its texts. Both methods only add; without ClearShownNotices between frames the list
    // keeps growing.
    shownNotices.insert(shownNotices.begin(), notice.text);
    // The text is the log's, not markup: an angle bracket is drawn as its look-alike.
    std::string text;
    // Going byte by byte is fine for UTF-8, since no byte of a multi-byte character equals '<'.
    for (const char c : notice.text) text += c == '<' ? std::string("\u2039") : std::string(1, c);
    const std::size_t waiting = playerNotices != nullptr ? playerNotices->Waiting() : 0;
    const std::string title = waiting == 0 ? strings.Text("save.noticeTitle") : strings.Format("save.noticeTitleMore", {std::to_string(waiting)});

    const float margin = ui.S(14.0f);
    const float padding = ui.S(14.0f);
    const ImVec2 min(at.left + margin, at.top + at.barHeight + ui.S(8.0f));
    // The floor keeps the wrapping width positive in a very narrow window.
    const float innerWidth = std::max(ui.S(60.0f), at.right - at.left - 2.0f * margin - 2.0f * padding);
    constexpr float kTextSize = 17.0f;
    constexpr int kMaxLines = 5;
    const auto lines = ui.BreakLines(text, innerWidth, kTextSize, kMaxLines);
    const float lineHeight = ui.S(kTextSize) * 1.25f;
    const float titleHeight = ui.S(26.0f);
    // The panel grows with its wrapped text: at a scale of 1, two lines give 14 + 26 + 2 * 21.25 +
    // 14 = 96.5 in height.
    const ImVec2 max(at.right - margin, min.y + padding + titleHeight + lineHeight * static_cast<float>(lines.size()) + padding);
    d.AddRectFilled(min, max, Theme::Fade(IM_COL32(14, 16, 28, 235), opacity), ui.S(14.0f));
    d.AddRect(min, max, Theme::Fade(Theme::kGold, opacity), ui.S(14.0f), 0, ui.S(2.0f));
    ui.Label(d, title, ImVec2(min.x + padding, min.y + padding), 18.0f, Theme::kGold, true, ImVec2(0.0f, 0.0f), opacity);
    float y = min.y + padding + titleHeight;
    for (const auto& line : lines) {
        ui.Label(d, line, ImVec2(min.x + padding, y), kTextSize, Theme::kInk, false, ImVec2(0.0f, 0.0f), opacity);
        y += lineHeight;
    }
}

void NoticesScreen::DrawNotices(Widgets& ui, ImDrawList& d, const ScreenLayout& at, std::set<std::string>* recorded) {
    for (const auto& notice : notices.Notices()) shownNotices.push_back(notice.text);
    // The bottom edge of the next pill. The loop runs from the last notice to the first, so the
    // pills stack upwards from the bottom band.
    float noticeY = at.bottom - at.bottomBand - ui.S(16.0f);
    for (auto it = notices.Notices().rbegin(); it != notices.Notices().rend(); ++it) {
        const float opacity = notices.Opacity(*it);
        TextStyle style;
        style.size = ui.S(20.0f);
        style.bold = true;
        const auto runs = Tavrel::Engine::ParseRichText(it->text);
        // The raw text is recorded, markup included, and a repeated text is kept once.
        if (recorded != nullptr) recorded->insert(it->text);
        const ImVec2 size = MeasureRichText(fonts, runs, style);
        // With noticeY at 600 and text 24 high at a scale of 1, the pill spans 562 to 600 and the
        // next one ends at 554.
        const ImVec2 min(at.centerX - size.x * 0.5f - ui.S(18.0f), noticeY - size.y - ui.S(14.0f));
        const ImVec2 max(at.centerX + size.x * 0.5f + ui.S(18.0f), noticeY);
        d.AddRectFilled(min, max, Theme::Fade(IM_COL32(10, 12, 20, 210), opacity), ui.S(16.0f));
        DrawRichText(d, fonts, ImVec2(min.x + ui.S(18.0f), min.y + ui.S(6.0f)), runs, style, opacity);
        noticeY = min.y - ui.S(8.0f);
    }
}

}  // namespace Tavrel::K590::Frontend
