#pragma once
// GLSL 3.30 sources of the renderer's programs.
//
// Vertex layouts (attribute locations):
// - lit meshes: 0 position, 1 normal, 2 uv; per instance 3..6 model matrix
//   columns, 7 colour; 8 vertex colour.
// - sprites, UI, particles, lines, text: 0 position, 2 uv, 8 colour.
// - shadow depth: 0 position; per instance 3..6 model matrix columns.
// - sky: no attributes (one full-screen triangle from gl_VertexID).
namespace platform::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace platform::shaders
