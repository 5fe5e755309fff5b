/*
 * Lays out styled text and paints it into an RGBA image. Rasterize turns the request into runs,
 * Tokenize cuts them into words, groups of spaces and newlines with measured widths, BreakLines
 * gathers these into lines, and DrawToken blends each word into the picture. A Token points to its
 * TextRun and a Line to its Tokens, so both vectors must stay alive and unchanged until drawing is
 * done. Fonts are opened on first use for each size and style and stay open until the destructor.
 */
#include "platform/window/TextRasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace platform {
namespace {

// "DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf" when that file exists, else "".
std::string Face(const std::string& regular, const char* suffix) {
    std::filesystem::path p(regular);
    std::filesystem::path face = p.parent_path() / (p.stem().string() + suffix + p.extension().string());
    return std::filesystem::exists(face) ? face.string() : std::string();
}

// Straight-alpha "over": paints `alpha` of colour c onto the pixel.
void Blend(std::uint8_t* px, const Color32& c, float alpha) {
    float da = px[3] / 255.0f;
    // The image holds straight alpha, so the weighted colours are divided by the combined
    // coverage. White at alpha 0.5 over opaque black gives 127.5 + 0.5, stored as 128; over an
    // empty pixel the division by 0.5 keeps it at 255.
    float oa = alpha + da * (1.0f - alpha);
    if (oa <= 0.0f) return;
    const std::uint8_t src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) px[i] = std::uint8_t((src[i] * alpha + px[i] * da * (1.0f - alpha)) / oa + 0.5f);
    px[3] = std::uint8_t(oa * 255.0f + 0.5f);
}

}  // namespace

TextRasterizer::TextRasterizer(std::string regularFont) : regular_(std::move(regularFont)) {
    // SDL_ttf is started only if nothing has done so yet, so further rasterizers share it.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    bold_ = Face(regular_, "-Bold");
    italic_ = Face(regular_, "-Oblique");
    boldItalic_ = Face(regular_, "-BoldOblique");
    Font(14, false, false);  // fails early on a missing font
}

TextRasterizer::~TextRasterizer() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

_TTF_Font* TextRasterizer::Font(int size, bool bold, bool italic) {
    // Clamping comes before the key is made, so sizes 512 and 600 share one entry and 0 opens as
    // size 1.
    size = std::clamp(size, 1, 512);
    auto key = std::make_tuple(size, bold, italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& styled = bold && italic ? boldItalic_ : bold ? bold_ : italic ? italic_ : regular_;
    TTF_Font* font = TTF_OpenFont((styled.empty() ? regular_ : styled).c_str(), size);
    if (font == nullptr) throw std::runtime_error("cannot open font " + regular_ + ": " + TTF_GetError());
    // With no separate face file, SDL_ttf thickens or slants the regular one. A real bold or
    // oblique face is left alone, as it would otherwise be styled twice.
    if (styled.empty()) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    fonts_.emplace(key, font);
    return font;
}

// A run holding two words with three spaces between them gives three tokens. Tokens never span
// runs, so a word that changes colour halfway is two tokens and can be wrapped at that point.
std::vector<TextRasterizer::Token> TextRasterizer::Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        TTF_Font* font = Font(run.size, run.bold, run.italic);
        size_t i = 0;
        while (i < run.text.size()) {
            Token t;
            t.run = &run;
            t.font = font;
            char c = run.text[i];
            if (c == '\n') {
                t.newline = true;
                ++i;
            } else {
                t.space = c == ' ';
                // Cutting at spaces and newlines cannot split a UTF-8 character, since the bytes
                // of a multi-byte one all lie above the ASCII range.
                size_t j = i;
                while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == t.space) ++j;
                t.text = run.text.substr(i, j - i);
                TTF_SizeUTF8(font, t.text.c_str(), &t.width, nullptr);
                i = j;
            }
            tokens.push_back(std::move(t));
        }
    }
    return tokens;
}

std::vector<TextRasterizer::Line> TextRasterizer::BreakLines(const std::vector<Token>& tokens, float wrapWidth,
                                                             float lineSpacing) {
    std::vector<Line> lines(1);
    // A line takes the largest ascent and height among its tokens, so mixed sizes fit the tallest.
    auto measure = [&](Line& line, TTF_Font* font) {
        line.ascent = std::max(line.ascent, TTF_FontAscent(font));
        line.height = std::max(line.height, int(std::ceil(float(TTF_FontLineSkip(font)) * lineSpacing)));
    };
    for (const Token& t : tokens) {
        if (t.newline) {
            // The newline's font gives an otherwise empty line its height.
            measure(lines.back(), t.font);
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        // With a wrap width of 100, a line at 80 and a word of 30, 110 is too wide and the word
        // starts a new line. The first token of a line is exempt, so a word wider than the limit
        // stays whole and sticks out. A width of 0 or less turns wrapping off.
        bool overflow = wrapWidth > 0.0f && !line.tokens.empty() && float(line.width + t.width) > wrapWidth;
        if (overflow && t.space) continue;  // a wrap swallows the spaces at it
        if (overflow) lines.emplace_back();
        Line& target = lines.back();
        target.tokens.push_back(&t);
        target.width += t.width;
        measure(target, t.font);
    }
    // Trailing spaces take no room in the alignment.
    for (Line& line : lines) {
        while (!line.tokens.empty() && line.tokens.back()->space) {
            // A line of spaces alone ends up with width 0 and no tokens but keeps its height.
            line.width -= line.tokens.back()->width;
            line.tokens.pop_back();
        }
    }
    return lines;
}

void TextRasterizer::DrawToken(const Token& token, int x, int y, TextImage& image) {
    // The word is rendered in white because only its coverage is used; the colour comes from the
    // run.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(token.font, token.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) return;
    // In this format the top 8 bits of each 32-bit pixel are alpha, which the shift below relies
    // on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (argb == nullptr) return;
    Color32 color(token.run->color);
    float runAlpha = token.run->color.a;
    for (int row = 0; row < argb->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= image.height) continue;
        // Rows lie pitch bytes apart, which may be more than the width times 4.
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 size_t(row) * size_t(argb->pitch));
        for (int col = 0; col < argb->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= image.width) continue;
            // Coverage is multiplied by the run's opacity: 128 of 255 in a run at 0.5 paints with
            // about 0.25.
            float alpha = float(src[col] >> 24) / 255.0f * runAlpha;
            if (alpha > 0.0f) Blend(&image.rgba[(size_t(ty) * size_t(image.width) + size_t(tx)) * 4], color, alpha);
        }
    }
    SDL_FreeSurface(argb);
}

TextImage TextRasterizer::Rasterize(const TextRequest& request) {
    bool bold = request.fontStyle == FontStyle::Bold || request.fontStyle == FontStyle::BoldAndItalic;
    bool italic = request.fontStyle == FontStyle::Italic || request.fontStyle == FontStyle::BoldAndItalic;
    std::vector<TextRun> runs =
        request.richText ? RichText::Parse(request.text, TextStyle{request.color, bold, italic, request.fontSize})
                         : std::vector<TextRun>{TextRun{request.text, request.color, bold, italic, request.fontSize}};
    std::vector<Token> tokens = Tokenize(runs);
    std::vector<Line> lines = BreakLines(tokens, request.wrapWidth, request.lineSpacing);
    TextImage image;
    // BreakLines returns at least one line even without tokens, and with these minimums an empty
    // text still gives an image of at least 1 x 1.
    image.width = 1;
    image.height = 0;
    for (const Line& line : lines) {
        image.width = std::max(image.width, line.width);
        // No line is lower than the request's own font, even if its runs are smaller. The drawing
        // loop advances y by the same maximum, and the two must agree or the last lines would be
        // clipped.
        image.height += std::max(line.height, TTF_FontLineSkip(Font(request.fontSize, bold, italic)));
    }
    image.height = std::max(image.height, 1);
    image.rgba.assign(size_t(image.width) * size_t(image.height) * 4, 0);
    float alignX = AnchorFractionX(request.alignment);
    int y = 0;
    for (const Line& line : lines) {
        // The free width is shared out by the fraction: a line of 120 in an image of 200 starts at
        // 40 for a fraction of 0.5.
        int x = int(std::lround(float(image.width - line.width) * alignX));
        for (const Token* t : line.tokens) {
            // Tokens share the line's baseline: with a line ascent of 30, a token whose font has
            // 12 starts 18 pixels lower. Spaces are not drawn but still advance x.
            if (!t->space) DrawToken(*t, x, y + line.ascent - TTF_FontAscent(t->font), image);
            x += t->width;
        }
        y += std::max(line.height, TTF_FontLineSkip(Font(request.fontSize, bold, italic)));
    }
    return image;
}

}  // namespace platform
