#include "platform/window/Shaders.h"

namespace platform::shaders {

// Lit colour/texture: directional light plus ambient, the sun's shadow map
// and distance fog. The normal transform M * S^-2 equals the inverse
// transpose for rotation-times-scale matrices, which is what transform
// hierarchies produce.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aVertexColor;
uniform mat4 uViewProj;
uniform mat4 uShadowViewProj;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
out vec3 vShadow;
void main() {
    mat3 m = mat3(aModel);
    vec3 invScale2 = 1.0 / max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
    vNormal = m * (aNormal * invScale2);
    vUv = aUv * uTexScale + uTexOffset;
    vColor = aColor * aVertexColor;
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vShadow = (uShadowViewProj * world).xyz * 0.5 + 0.5;
    gl_Position = uViewProj * world;
}
)";

// Shadows: four taps of the comparison sampler, each already filtered over
// 2 x 2 texels, give a soft edge about two texels wide (percentage-closer
// filtering); faces turned from the sun are in their own shade already, and
// points beyond the map's square (the far view) skip the lookups.
const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
in vec3 vShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uTextured;
uniform int uShadows;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // start, 1 / (end - start), on (1) or off (0)
uniform vec3 uFogColor;
out vec4 fragColor;
float Sunlit() {
    float t = uShadowTexel;
    return (texture(uShadowMap, vShadow + vec3(-t, -t * 0.5, 0.0)) + texture(uShadowMap, vShadow + vec3(t, t * 0.5, 0.0))) * 0.5;
}
void main() {
    // Untextured materials skip the sampling (costly on software renderers).
    vec4 base = uColor * vColor;
    if (uTextured != 0) base *= texture(uTexture, vUv);
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        if (uShadows != 0 && diffuse > 0.0 && vShadow.z < 1.0 && all(lessThan(abs(vShadow.xy - 0.5), vec2(0.5))))
            diffuse *= 1.0 - uShadowStrength * (1.0 - Sunlit());
        color *= uAmbient + uLightColor * diffuse;
    }
    if (uFog.z > 0.0) color = mix(color, uFogColor, clamp((distance(vWorld, uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0));
    fragColor = vec4(color, base.a);
}
)";

// Depth only, from the sun: the shadow map's casters.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0));
}
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Unlit coloured and textured geometry built on the CPU each frame: sprites,
// UI quads (fill already cut into the geometry), particles, lines, text.
const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 8) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    // Invisible pixels write nothing, so a mask marks the stencil only where its picture shows.
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";

// Sky gradient: the view ray of each pixel picks a colour between ground,
// horizon and zenith by its height.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProj * vec4(p, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(p, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    // At the far plane: drawn after the opaque meshes, it only fills what they left.
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec4 uZenith;
uniform vec4 uHorizon;
uniform vec4 uGround;
out vec4 fragColor;
void main() {
    float h = normalize(vRay).y;
    vec4 c = h >= 0.0 ? mix(uHorizon, uZenith, pow(h, 0.6)) : mix(uHorizon, uGround, min(-h * 4.0, 1.0));
    fragColor = vec4(c.rgb, 1.0);
}
)";

}  // namespace platform::shaders
