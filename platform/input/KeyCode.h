#pragma once
// Keyboard keys as game code names them. The numbering is the traditional one
// (printable keys carry their lower-case character code), so scene data may
// give a key by name ("Escape") or by number.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};

// One past the largest key number.
inline constexpr int kKeyCodeLimit = 309;

// Every named key with its number, in ascending order.
const std::vector<std::pair<std::string, int>>& KeyCodeNames();
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace platform
