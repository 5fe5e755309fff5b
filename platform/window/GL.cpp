/*
 * Expands the function list twice, first to define each pointer as null, then to look each up by
 * its gl name, stopping at the first one not found.
 */
#include "platform/window/GL.h"

#include <SDL2/SDL_video.h>

namespace platform::gl {

#define LIMBRUSH_GL_DEFINE(type, name) type name = nullptr;
LIMBRUSH_GL_FUNCTIONS(LIMBRUSH_GL_DEFINE)
#undef LIMBRUSH_GL_DEFINE

std::string Load() {
#define LIMBRUSH_GL_RESOLVE(type, name)                                          \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));            \
    if (name == nullptr) return "gl" #name;
    LIMBRUSH_GL_FUNCTIONS(LIMBRUSH_GL_RESOLVE)
#undef LIMBRUSH_GL_RESOLVE
    return {};
}

}  // namespace platform::gl
