/*
 * Parses hex colour text: FromHex checks the length and the leading '#', then HexChannel reads a
 * pair of digits per channel, and one bad digit rejects the whole text.
 */
#include "platform/math/Color.h"

namespace platform {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Two hex digits at text[index] as one channel in [0, 1].
std::optional<float> HexChannel(std::string_view text, std::size_t index) {
    const auto high = HexDigit(text[index]);
    const auto low = HexDigit(text[index + 1]);
    if (!high || !low) return std::nullopt;
    return static_cast<float>(*high * 16 + *low) / 255.0f;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1 because a text of 7 characters gives a count of 3 and leaves the fourth
    // channel untouched.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // Skips the '#', so the pairs start at index 1, 3, 5 and, with alpha, 7.
        const auto channel = HexChannel(text, 1 + 2 * i);
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace platform
