#include "platform/render/gl/GlShaders.h"

namespace engine {

const char* const GlShaders::kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
uniform mat4 uLightSpace;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vShadow;
out vec4 vClip;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vColor = aColor * aTint;
    vUv = aUv;
    vShadow = uLightSpace * world;
    gl_Position = uViewProjection * world;
    vClip = gl_Position;
}
)";

// A water surface (uWater) shows uReflectionTex at its own place on the screen, tinted by its colour and
// shifted by two crossing ripples that the wave offsets (A in xy, B in zw) move.
// Light i: uLightPosition xyz and its type in w (0 spot, 1 directional, 2 point); uLightDirection the way
// it shines and the cosine of half the spot's opening in w; uLightColor its colour times intensity and
// its range in w.
const char* const GlShaders::kLitFragment = R"(#version 330 core
const int kMaxLights = 8;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vShadow;
in vec4 vClip;
uniform sampler2D uMainTex;
uniform sampler2DShadow uShadowMap;
uniform sampler2D uReflectionTex;
uniform int uWater;
uniform vec4 uWaveOffset;
uniform int uLit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];
uniform vec4 uLightDirection[kMaxLights];
uniform vec4 uLightColor[kMaxLights];
uniform int uShadowLight;
out vec4 fragColor;

float Lit() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0)
        return 1.0;
    return texture(uShadowMap, vec3(p.xy, p.z - 0.003));
}

const float kRipple = 0.01;

void main() {
    vec4 base = texture(uMainTex, vUv) * vColor;
    if (uWater != 0) {
        vec2 screen = vClip.xy / vClip.w * 0.5 + 0.5;
        vec2 ripple = kRipple * vec2(sin(vWorld.x * 6.0 + uWaveOffset.x) + sin(vWorld.z * 5.0 + uWaveOffset.z),
                                     sin(vWorld.z * 6.0 + uWaveOffset.y) + sin(vWorld.x * 5.0 + uWaveOffset.w));
        fragColor = vec4(texture(uReflectionTex, screen + ripple).rgb * base.rgb, base.a);
        return;
    }
    if (uLit == 0) {
        fragColor = base;
        return;
    }
    float normalLength = length(vNormal);
    vec3 n = normalLength > 1e-5 ? vNormal / normalLength : vec3(0.0);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        int type = int(uLightPosition[i].w + 0.5);
        vec3 toLight = -uLightDirection[i].xyz;
        float reach = 1.0;
        if (type != 1) {
            vec3 offset = uLightPosition[i].xyz - vWorld;
            float distance = length(offset);
            toLight = offset / max(distance, 1e-5);
            float range = max(uLightColor[i].w, 1e-5);
            float fade = clamp(1.0 - (distance * distance) / (range * range), 0.0, 1.0);
            reach = fade * fade;
            if (type == 0) {
                float edge = uLightDirection[i].w;
                reach *= smoothstep(edge, mix(edge, 1.0, 0.2), dot(-toLight, uLightDirection[i].xyz));
            }
        }
        float facing = normalLength > 1e-5 ? max(dot(n, toLight), 0.0) : 1.0;
        if (i == uShadowLight)
            facing *= Lit();
        light += uLightColor[i].rgb * facing * reach;
    }
    fragColor = vec4(base.rgb * light, base.a);
}
)";

const char* const GlShaders::kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kShadowFragment = R"(#version 330 core
void main() {
}
)";

const char* const GlShaders::kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
out vec2 vPosition;
void main() {
    vColor = aColor;
    vUv = aUv;
    vPosition = aPosition.xy;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const GlShaders::kUnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uMainTex, vUv) * vColor;
}
)";

// Canvas graphics (after the unlit vertex stage): positions in their canvas's space, cut to uClipRect (xMin,
// yMin, xMax, yMax there) while uClip is set, faded over uSoftness units inside its edges; while uAlphaClip
// is set (a mask's shape going into the stencil) the transparent parts are left out.
const char* const GlShaders::kCanvasFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in vec2 vPosition;
uniform sampler2D uMainTex;
uniform int uClip;
uniform vec4 uClipRect;
uniform vec2 uSoftness;
uniform int uAlphaClip;
out vec4 fragColor;
void main() {
    vec4 color = texture(uMainTex, vUv) * vColor;
    if (uClip != 0) {
        vec2 inside = min(vPosition - uClipRect.xy, uClipRect.zw - vPosition);
        if (inside.x < 0.0 || inside.y < 0.0)
            discard;
        vec2 fade = vec2(1.0);
        if (uSoftness.x > 0.0)
            fade.x = clamp(inside.x / uSoftness.x, 0.0, 1.0);
        if (uSoftness.y > 0.0)
            fade.y = clamp(inside.y / uSoftness.y, 0.0, 1.0);
        color.a *= fade.x * fade.y;
    }
    if (uAlphaClip != 0 && color.a < 0.001)
        discard;
    fragColor = color;
}
)";

const char* const GlShaders::kSkyVertex = R"(#version 330 core
out vec2 vClip;
void main() {
    vClip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

// Above the horizon the sky pales from the zenith down to it; the ground below fades in over a narrow band.
const char* const GlShaders::kSkyFragment = R"(#version 330 core
const float kHorizonBand = 0.02;
in vec2 vClip;
uniform mat4 uClipToDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 far = uClipToDirection * vec4(vClip, 1.0, 1.0);
    float up = normalize(far.xyz / far.w).y;
    vec3 sky = mix(uHorizon, uZenith, sqrt(max(up, 0.0)));
    fragColor = vec4(mix(uGround, sky, smoothstep(-kHorizonBand, kHorizonBand, up)), 1.0);
}
)";

}  // namespace engine
