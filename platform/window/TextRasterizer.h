#pragma once
// Turns a TextRequest into straight-alpha RGBA pixels with SDL2_ttf: rich
// text runs, word wrap at the request's width, line alignment, line spacing.
#include "platform/render/TextRequest.h"
#include "platform/ui/RichText.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace platform {

struct TextImage {
    int width = 1;
    int height = 1;
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(4, 0);
};

class TextRasterizer {
public:
    // `regularFont` is a .ttf file; bold and oblique faces are looked for beside
    // it (DejaVuSans-Bold.ttf ...), else the regular face is styled by SDL_ttf.
    // Throws std::runtime_error when the font cannot be opened.
    explicit TextRasterizer(std::string regularFont);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    TextImage Rasterize(const TextRequest& request);

private:
    struct Token {
        std::string text;
        const TextRun* run = nullptr;
        _TTF_Font* font = nullptr;
        int width = 0;
        bool space = false;
        bool newline = false;
    };
    struct Line {
        std::vector<const Token*> tokens;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };

    _TTF_Font* Font(int size, bool bold, bool italic);
    std::vector<Token> Tokenize(const std::vector<TextRun>& runs);
    std::vector<Line> BreakLines(const std::vector<Token>& tokens, float wrapWidth, float lineSpacing);
    void DrawToken(const Token& token, int x, int y, TextImage& image);

    std::string regular_, bold_, italic_, boldItalic_;
    std::map<std::tuple<int, bool, bool>, _TTF_Font*> fonts_;
};

}  // namespace platform
