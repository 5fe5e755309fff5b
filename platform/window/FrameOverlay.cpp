/*
 * Formats frame timings as two lines of text and, while the overlay is visible, appends them to
 * the UI geometry on a dark strip across the full width.
 */
#include "platform/window/FrameOverlay.h"

#include "platform/render/GeometryBuffer.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

std::string FrameOverlay::Describe(const FrameTimer::Stats& s) {
    const auto& p = s.partMs;
    return fmt::format("{:.0f} fps  {:.2f} ms\nupdate {:.2f}  physics {:.2f}  anim {:.2f}  ui {:.2f}  draw {:.2f}",
                       s.fps, s.frameMs, p[FrameTimer::Update], p[FrameTimer::Physics], p[FrameTimer::Animation],
                       p[FrameTimer::Ui], p[FrameTimer::Draw]);
}

void FrameOverlay::Append(const FrameTimer::Stats& stats, float width, float height, GeometryBuffer& ui) const {
    if (!visible_) return;
    // A sixtieth of the height, but at least 12: a height of 1080 gives 18 and a strip of 54,
    // while 600 gives 12 and 36.
    float fontSize = std::max(12.0f, height / 60.0f);
    float strip = fontSize * 3.0f;
    const Vector3 corners[4] = {{0, height - strip, 0}, {0, height, 0}, {width, height, 0}, {width, height - strip, 0}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    ui.AddQuad(corners, uvs, Color(0, 0, 0, 0.6f), nullptr);
    TextDraw text;
    text.request.text = Describe(stats);
    // Truncates: a height of 1000 gives 16.67, so the text is 16 while the strip stays 50 high.
    text.request.fontSize = int(fontSize);
    text.request.color = Color(0.6f, 1.0f, 0.6f, 1.0f);
    text.request.richText = false;
    text.anchor = TextAnchor::MiddleLeft;
    text.rect = Rect(fontSize * 0.5f, height - strip, width - fontSize, strip);
    ui.AddText(std::move(text));
}

}  // namespace platform
