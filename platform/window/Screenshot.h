#pragma once
// Writes what the current GL framebuffer holds (before the buffer swap) to a
// PNG file.
#include <string>

namespace platform {

// Reads width x height pixels from the lower-left corner of the framebuffer.
// Returns false (and logs why) when the file cannot be written.
bool Screenshot(const std::string& path, int width, int height);

}  // namespace platform
