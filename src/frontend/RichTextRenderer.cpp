// Lays rich-text runs out in pieces on lines (sprites as icons, spaced text glyph by glyph) and draws
// them, each line's runs on a shared bottom line, with a drop shadow unless the style turns it off.
#include "frontend/RichTextRenderer.h"

#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"

#include <imgui_internal.h>

#include <algorithm>

namespace Tavrel::K590::Frontend {

namespace {

using Tavrel::Engine::RichTextRun;

// Works in two passes: the first lays parsed runs out as positioned pieces, the second paints
// them. Lay splits runs at their newlines while it moves a pen and keeps a height per line;
// MeasureRichText takes just the resulting size, and DrawRichText turns the pieces into draw
// calls. DrawLabel parses markup, measures it, shifts the box by its alignment and draws, so a
// label is laid out twice. Pieces point into the run vector, which must therefore stay alive and
// unchanged as long as the layout is used.
struct Piece {
    const RichTextRun* run;
    std::string_view text;
    ImFont* font;
    float size;
    float spacing;
    // Pen position from the label's left edge, in pixels; DrawRichText adds topLeft.x.
    float x;
    float width;
    int line;
};

struct Layout {
    std::vector<Piece> pieces;
    // One entry per line, at least one. An entry starts at the style's size and grows with larger
    // runs; the 1.15 line factor is not in it yet.
    std::vector<float> lineHeights;
    ImVec2 size{0.0f, 0.0f};
};

// How far a glyph `width` wide moves the pen with `spacing` added: a negative spacing packs the glyphs
// (the grade's "<cspace=-2em>" stars) but overlaps each at most by a fifth, never running the line back.
float Step(float width, float spacing) { return std::max(width + spacing, width * 0.8f); }

// Width by which `text` moves the pen. Without spacing the string is measured in one call; with
// spacing it is summed glyph by glyph through Step, just as DrawRichText moves, so measured and
// drawn widths agree.
float Advance(ImFont* font, float size, std::string_view text, float spacing) {
    if (text.empty()) return 0.0f;
    if (spacing == 0.0f) return font->CalcTextSizeA(size, 1e9f, 0.0f, text.data(), text.data() + text.size()).x;
    float width = 0.0f;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        unsigned int codepoint = 0;
        const int bytes = ImTextCharFromUtf8(&codepoint, at, end);
        // A 20 px glyph with spacing -40 adds max(-20, 16) = 16; with spacing 3 it adds 23.
        width += Step(font->CalcTextSizeA(size, 1e9f, 0.0f, at, at + std::max(1, bytes)).x, spacing);
        // At least one byte is taken, or a decoder result of 0 would loop forever.
        at += std::max(1, bytes);
    }
    return width;
}

Layout Lay(const FontSet& fonts, const std::vector<RichTextRun>& runs, const TextStyle& style) {
    Layout layout;
    // The first line exists even without runs: an empty label at size 18 measures 0 by 20.7.
    layout.lineHeights.push_back(style.size);
    float x = 0.0f;
    float widest = 0.0f;
    int line = 0;
    for (const RichTextRun& run : runs) {
        const float size = run.size ? run.size->Resolve(style.size) : style.size;
        // Resolved against the run's own size, not the style's, so relative spacing follows a size
        // set in the markup.
        const float spacing = run.spacing.Resolve(size);
        ImFont* font = fonts.Pick(size, style.bold);
        if (run.kind == RichTextRun::Kind::Sprite) {
            const float width = size * 1.1f;
            layout.pieces.push_back({&run, run.text, font, size, spacing, x, width, line});
            x += Step(width, spacing);
            layout.lineHeights[line] = std::max(layout.lineHeights[line], size);
            continue;
        }
        std::string_view rest = run.text;
        // "a\nb" puts "a" on the current line, returns the pen to 0 and puts "b" on the next. A
        // trailing newline leaves an empty part, which adds no piece but keeps its line.
        while (true) {
            const std::size_t newline = rest.find('\n');
            const std::string_view part = rest.substr(0, newline);
            const float width = Advance(font, size, part, spacing);
            if (!part.empty()) layout.pieces.push_back({&run, part, font, size, spacing, x, width, line});
            x += width;
            // Done for an empty part too, so a blank line inside a larger run gets that run's
            // height.
            layout.lineHeights[line] = std::max(layout.lineHeights[line], size);
            if (newline == std::string_view::npos) break;
            widest = std::max(widest, x);
            x = 0.0f;
            ++line;
            layout.lineHeights.push_back(style.size);
            rest.remove_prefix(newline + 1);
        }
    }
    // The last line ends without a newline, so its width is counted here.
    widest = std::max(widest, x);
    float height = 0.0f;
    for (const float h : layout.lineHeights) height += h * 1.15f;
    layout.size = ImVec2(widest, height);
    return layout;
}

ImU32 RunColor(const RichTextRun& run, const TextStyle& style) {
    if (!run.color) return style.color;
    return IM_COL32(run.color->r, run.color->g, run.color->b, run.color->a);
}

}  // namespace

ImVec2 MeasureRichText(const FontSet& fonts, const std::vector<RichTextRun>& runs, const TextStyle& style) {
    return Lay(fonts, runs, style).size;
}

void DrawRichText(ImDrawList& drawList, const FontSet& fonts, ImVec2 topLeft, const std::vector<RichTextRun>& runs,
                  const TextStyle& style, float opacity) {
    const Layout layout = Lay(fonts, runs, style);
    std::vector<float> lineBottoms;
    float y = topLeft.y;
    for (const float h : layout.lineHeights) {
        y += h * 1.15f;
        // A 20 px line takes 23 px and has its bottom line at 21; a 20 px piece then starts at 1
        // and a 10 px piece at 11, both ending at 21.
        lineBottoms.push_back(y - h * 0.1f);
    }
    for (const Piece& piece : layout.pieces) {
        const float top = lineBottoms[static_cast<std::size_t>(piece.line)] - piece.size;
        const ImVec2 at(topLeft.x + piece.x, top);
        if (piece.run->kind == RichTextRun::Kind::Sprite) {
            DrawSpriteGlyph(drawList, piece.text, ImVec2(at.x + piece.width * 0.5f, at.y + piece.size * 0.55f), piece.size,
                            RunColor(*piece.run, style));
            continue;
        }
        const ImU32 color = Theme::Fade(RunColor(*piece.run, style), opacity);
        const ImU32 shadow = Theme::Fade(IM_COL32(0, 0, 0, 150), opacity);
        const float offset = std::max(1.0f, piece.size * 0.06f);
        if (piece.spacing == 0.0f) {
            const char* begin = piece.text.data();
            const char* end = begin + piece.text.size();
            // The shadow goes first, so that the text covers it where the two overlap.
            if (style.shadow) drawList.AddText(piece.font, piece.size, ImVec2(at.x + offset, at.y + offset), shadow, begin, end);
            drawList.AddText(piece.font, piece.size, at, color, begin, end);
            continue;
        }
        float x = at.x;
        const char* glyph = piece.text.data();
        const char* end = glyph + piece.text.size();
        while (glyph < end) {
            unsigned int codepoint = 0;
            const int bytes = std::max(1, ImTextCharFromUtf8(&codepoint, glyph, end));
            if (style.shadow) drawList.AddText(piece.font, piece.size, ImVec2(x + offset, at.y + offset), shadow, glyph, glyph + bytes);
            drawList.AddText(piece.font, piece.size, ImVec2(x, at.y), color, glyph, glyph + bytes);
            x += Step(piece.font->CalcTextSizeA(piece.size, 1e9f, 0.0f, glyph, glyph + bytes).x, piece.spacing);
            glyph += bytes;
        }
    }
}

// With a box of 100 by 20, an anchor at (200, 100) and an align of (0.5, 0.5), the top left corner
// lands on (150, 90).
ImVec2 DrawLabel(ImDrawList& drawList, const FontSet& fonts, std::string_view markup, ImVec2 anchor, const TextStyle& style,
                 ImVec2 align, float opacity) {
    const auto runs = Tavrel::Engine::ParseRichText(markup);
    const ImVec2 size = MeasureRichText(fonts, runs, style);
    DrawRichText(drawList, fonts, ImVec2(anchor.x - size.x * align.x, anchor.y - size.y * align.y), runs, style, opacity);
    return size;
}

}  // namespace Tavrel::K590::Frontend
