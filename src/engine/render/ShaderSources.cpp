/*
 * Supplies the program text for meshes, billboards, the sky, edge smoothing and the depth-only
 * shadow pass. Vertex stages hand world position, colour and the like to fragment stages through
 * "out" and "in" variables, whose names and types must agree or the program does not link.
 * Variants are chosen by preprocessor symbols, which have to be inserted after the "#version"
 * line, since GLSL wants that line first. The lighting text has no version line or main of its own
 * and is compiled as part of the lit fragment stage. Fog uses the same distance formula in each
 * stage that applies it, so a change to one belongs in the others too.
 */
#include "engine/render/ShaderSources.h"

namespace dusk::shaders {

// SKINNED wins over INSTANCED when both are defined, and its bone matrices lead straight to world
// space, so uModel plays no part there. Bone weights should add up to 1, because vWorldPos takes
// xyz without dividing by w. Instance normals go through the inverse transpose, which keeps them
// perpendicular to the surface under uneven scale. The outline push comes before vWorldPos is set,
// so fog sees the widened position. SHADOW_OFFSET must be defined unless UNSHADOWED is, and
// MAX_BONES whenever SKINNED is. The invariant position lets passes built from the same inputs and
// the same arithmetic land on equal depths.
const std::string_view kMeshVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 6) in float aUnlit;
#ifdef SKINNED
layout(location = 4) in uvec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uBones[MAX_BONES];
#endif
#ifdef INSTANCED
layout(location = 7) in vec4 aModel0;
layout(location = 8) in vec4 aModel1;
layout(location = 9) in vec4 aModel2;
layout(location = 10) in vec4 aModel3;
#endif
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec4 _MainTex_ST;
#ifdef OUTLINE
uniform float _Width;
#endif
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
#ifndef UNSHADOWED
out vec4 vShadowPos;
#endif
out float vUnlit;
invariant gl_Position;
void main() {
#ifdef SKINNED
  mat4 skin = uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y + uBones[aBones.z] * aWeights.z +
              uBones[aBones.w] * aWeights.w;
  vec4 world = skin * vec4(aPosition, 1.0);
  vec3 normal = mat3(skin) * aNormal;
#elif defined(INSTANCED)
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 normal = transpose(inverse(mat3(model))) * aNormal;
#else
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 normal = uNormalMatrix * aNormal;
#endif
#ifdef OUTLINE
  world.xyz += normalize(normal) * _Width;
#endif
  vWorldPos = world.xyz;
  vNormal = normal;
  vColor = aColor;
  vUnlit = aUnlit;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#ifndef UNSHADOWED
  // Shadows are looked up a little off the surface, along its normal, so lit faces do not shadow themselves.
  vShadowPos = uShadowMatrix * vec4(world.xyz + normalize(normal) * SHADOW_OFFSET, 1.0);
#endif
  gl_Position = uViewProj * world;
}
)";

const std::string_view kLighting = R"(
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uRimLight;
uniform vec4 uBase;
uniform vec4 uFogColor;
uniform vec3 uFog;
uniform float uExposure;
#ifndef UNSHADOWED
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uShadow;
#endif
uniform vec4 uPointPos[4];
uniform vec4 uPointColor[4];
uniform int uPointCount;
uniform float _Dissolve;
uniform vec4 _DissolveColor;

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
             f.z);
}
// Discards what has dissolved; returns the glow of the burning edge.
float DissolveEdge(vec3 worldPos) {
  if (_Dissolve <= 0.0) return 0.0;
  float n = Noise(worldPos * 4.0) * 0.7 + Noise(worldPos * 11.0) * 0.3;
  if (n < _Dissolve) discard;
  return 1.0 - smoothstep(_Dissolve, _Dissolve + 0.06, n);
}
#ifndef UNSHADOWED
float SunShadow(vec4 shadowPos) {
  vec3 p = shadowPos.xyz / shadowPos.w;
  if (uShadow.x <= 0.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float t = uShadow.y;
  float lit = texture(uShadowMap, vec3(p.xy + vec2(-t, -t) * 0.5, p.z)) + texture(uShadowMap, vec3(p.xy + vec2(t, -t) * 0.5, p.z)) +
              texture(uShadowMap, vec3(p.xy + vec2(-t, t) * 0.5, p.z)) + texture(uShadowMap, vec3(p.xy + vec2(t, t) * 0.5, p.z));
  // Shadows fade out at the far end of the fitted distance instead of stopping at an edge.
  float fade = smoothstep(0.8, 1.0, length(vWorldPos - uCameraPos) / uShadow.z);
  return mix(mix(1.0, lit * 0.25, uShadow.x), 1.0, fade);
}
#endif
vec3 Light(vec3 albedo, vec3 n, vec3 v, vec3 worldPos) {
  float ndl = dot(n, uSunDir);
  float sun = max(ndl, 0.0);
#ifndef UNSHADOWED
  if (sun > 0.0) sun *= SunShadow(vShadowPos);
#endif
  // Walls darken toward the ground they stand on; floors do not.
  float base = mix(uBase.z, 1.0, smoothstep(0.0, uBase.y, worldPos.y - uBase.x));
  base = mix(base, 1.0, clamp(n.y, 0.0, 1.0));
  vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) * base;
  vec3 light = ambient + uSunColor * sun;
  // Bounded by the count, not by the array's size: a loop of fixed length is unrolled by the software rasteriser,
  // which then shades every turn, lights or none.
  for (int i = 0; i < uPointCount; ++i) {
    vec3 toLight = uPointPos[i].xyz - worldPos;
    float d = length(toLight);
    float fall = clamp(1.0 - d / uPointPos[i].w, 0.0, 1.0);
    light += uPointColor[i].rgb * fall * fall * max(dot(n, toLight / max(d, 1e-4)), 0.0);
  }
  vec3 h = normalize(uSunDir + v);
  // Powers by squaring: far cheaper than pow() on a software rasteriser.
  float spec = max(dot(n, h), 0.0);
  spec *= spec;
  spec *= spec;
  spec *= spec;
  spec *= spec;
  spec *= spec * sun * 0.25;
  // Silhouettes catch the sky; floors and roofs do not.
  float rim = 1.0 - max(dot(n, v), 0.0);
  rim *= rim;
  rim *= rim * base * (1.0 - abs(n.y));
  return albedo * light + uSunColor * spec + uRimLight * rim;
}
vec3 Display(vec3 c) {
  c *= uExposure;
  c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
  // Close to the display's curve, at a fraction of the cost of pow().
  return sqrt(c);
}
vec3 Fog(vec3 c, vec3 worldPos) {
  float f = smoothstep(uFog.x, uFog.y, length(worldPos - uCameraPos)) * uFogColor.a;
  return uFog.z > 0.5 ? c * (1.0 - f) : mix(c, uFogColor.rgb, f);
}
)";

// The lighting text goes between the inputs and main because its functions use both the varyings
// above and are called below. PLAIN leaves out the texture read and the dissolve test, and its
// zero edge cancels the dissolve colour. Back faces flip the normal, so a two-sided surface is lit
// on the side that is seen. SEE_THROUGH replaces the emission with a rim that also adds opacity:
// an alpha of 0.2 with _RimColor.a at 0.5 becomes 0.7 at the silhouette. Fog is mixed in after
// Display, so uFogColor counts as a display colour and is not tone mapped. UNSHADOWED has to be
// set alike in both stages.
const std::string_view kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
#ifndef UNSHADOWED
in vec4 vShadowPos;
#endif
in float vUnlit;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Glow;
uniform vec4 _EmissionColor;
#ifdef SEE_THROUGH
uniform vec4 _RimColor;
#endif
out vec4 fragColor;
#pragma lighting
void main() {
#ifdef PLAIN
  float edge = 0.0;
  vec4 albedo = vColor * _Color;
#else
  float edge = DissolveEdge(vWorldPos);
  vec4 albedo = vColor * _Color * texture(_MainTex, vUv);
#endif
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 v = normalize(uCameraPos - vWorldPos);
  vec3 c = Light(albedo.rgb, n, v, vWorldPos);
#ifdef SEE_THROUGH
  float rim = pow(1.0 - abs(dot(n, v)), 2.0);
  c += _RimColor.rgb * rim * 1.5;
  albedo.a = clamp(albedo.a + rim * _RimColor.a, 0.0, 1.0);
#else
  c += _EmissionColor.rgb * _Glow;
#endif
  c += _DissolveColor.rgb * edge * 3.0;
  // Unlit vertices (eyes, lamps) keep their colour in shade and sun alike, and draw with the rest of the mesh: their
  // linear colour goes through the display's curve alone, without the exposure and the tone map, so it shows as
  // authored.
  fragColor = vec4(Fog(mix(Display(c), sqrt(albedo.rgb), vUnlit), vWorldPos), albedo.a);
}
)";

// Reads only the position, colour and UV inputs, which both the mesh and the billboard vertex
// stages write. The square root is taken before the tint and texture are multiplied in, so those
// two count as display colours already. Dissolving works on alpha after _Alpha: with _Dissolve at
// 0.3, an alpha of 0.3 drops to 0 and is discarded, 0.375 is halved to 0.1875, and 0.45 or more
// stays as it is. With uFog.z above 0.5 the colour fades to black instead of to the fog colour, so
// that additive blending adds nothing in full fog.
const std::string_view kUnlitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPos;
in vec4 vColor;
in vec2 vUv;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Alpha;
uniform float _Dissolve;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
#ifdef LINEAR_COLORS
  // A model's vertex colours are linear, for the lit stages: they show as authored through the display's curve.
  c.rgb = sqrt(c.rgb);
#endif
  c *= _Color * texture(_MainTex, vUv);
  c.a *= _Alpha;
  // Particles dissolve by their own alpha: the thinnest parts go first.
  if (_Dissolve > 0.0) c.a *= smoothstep(_Dissolve, _Dissolve + 0.15, c.a);
  if (c.a <= 0.002) discard;
  float f = smoothstep(uFog.x, uFog.y, length(vWorldPos - uCameraPos)) * uFogColor.a;
  c.rgb = uFog.z > 0.5 ? c.rgb * (1.0 - f) : mix(c.rgb, uFogColor.rgb, f);
  fragColor = c;
}
)";

// The rim is 0 where the surface faces the camera and 1 at the silhouette; abs makes both sides of
// a surface behave alike. With _RimPower at 2 and a dot product of 0.5, the rim is 0.25. _RimPower
// must be above zero, as pow(0, 0) is undefined in GLSL and a surface seen head-on has that zero
// base. A floor of 0.25 keeps the middle tinted, and a _Glow of 2 lifts the silhouette to 2.25.
// Fog scales down the colour but leaves alpha alone.
const std::string_view kOverlayFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPos;
in vec3 vNormal;
uniform vec4 _Color;
uniform float _Glow;
uniform float _RimPower;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPos - vWorldPos);
  float rim = pow(1.0 - abs(dot(n, v)), _RimPower);
  float f = smoothstep(uFog.x, uFog.y, length(vWorldPos - uCameraPos)) * uFogColor.a;
  float strength = (0.25 + rim * _Glow) * (1.0 - f);
  // Added, the colour counts by alpha; blended, the rim is the most opaque.
  fragColor = vec4(_Color.rgb * strength, clamp(_Color.a * (0.5 + rim), 0.0, 1.0));
}
)";

// A flat colour without light or shadow, so the line looks the same all round the mesh. It mixes
// toward the fog colour whatever uFog.z says, and its alpha does not change. uFogColor.a caps the
// fog: at 0.5, an outline beyond uFog.y still keeps half its own colour. uFog.x must be less than
// uFog.y, since smoothstep is undefined otherwise.
const std::string_view kOutlineFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPos;
uniform vec4 _Color;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  float f = smoothstep(uFog.x, uFog.y, length(vWorldPos - uCameraPos)) * uFogColor.a;
  fragColor = vec4(mix(_Color.rgb, uFogColor.rgb, f), _Color.a);
}
)";

// A vertex with an axis is a point on a streak: it moves only sideways, by aCorner.x, at right
// angles to both the axis and the line of sight, and aCorner.y is ignored. A zero axis gives a
// flat card that spans the camera's right and up. Orthographic rays are parallel, so they use the
// camera's forward instead of the direction to the point. When the view runs straight down the
// axis, the cross product vanishes, and uCameraRight stands in to avoid a division by zero. Corner
// offsets are added after uModel, so its scale does not change them.
const std::string_view kBillboardVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aAxis;
layout(location = 2) in vec2 aCorner;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraForward;
uniform float uOrthographic;
uniform vec4 _MainTex_ST;
out vec3 vWorldPos;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec3 p = (uModel * vec4(aPosition, 1.0)).xyz;
  vec3 axis = mat3(uModel) * aAxis;
  if (dot(axis, axis) > 0.0) {
    vec3 view = uOrthographic > 0.5 ? uCameraForward : p - uCameraPos;
    vec3 side = cross(axis, view);
    float len = length(side);
    p += (len > 1e-6 ? side / len : uCameraRight) * aCorner.x;
  } else {
    p += uCameraRight * aCorner.x + uCameraUp * aCorner.y;
  }
  vWorldPos = p;
  vColor = aColor;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// Needs no vertex attributes, just a draw of three vertices starting from index 0. Their ids give
// (-1, -1), (3, -1) and (-1, 3), and clipping cuts the triangle to the screen. Since z equals w,
// depth comes out as exactly 1, so over a depth buffer cleared to 1 the test must accept equal
// values.
const std::string_view kSkyVertex = R"(#version 300 es
precision highp float;
out vec2 vNdc;
void main() {
  // One triangle that covers the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is unprojected to the far plane to get its view direction. Elevation is in degrees,
// and so is uSkylineHeight: at 10, a tower of share 0.7 tops out at 7 degrees in the near row and
// 5.25 in the far one. Bearing runs from 0 to 1 around the circle, so whole cell counts put the
// seam at the edge of a cell. The far row is painted first and the near row covers it. Tower's
// `across` is meaningful only when its height is above zero, hence the tests on the rows. The tiny
// z term keeps `level` finite when looking straight up.
const std::string_view kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunGlow;
uniform vec3 uSkyline;
uniform float uSkylineHeight;
out vec4 fragColor;
float Hash(float x) { return fract(sin(x * 127.1) * 43758.5453); }
// A tower in each cell of a row at a bearing: its height (a share of the skyline's), zero in the gap beside it. Towers
// differ in width, some have a narrower top storey or a mast; `across` is where the bearing crosses the tower, 0 at
// its left edge and 1 at its right, and `id` names the tower.
float Tower(float bearing, float cells, float seed, out float across, out float id) {
  float x = bearing * cells;
  id = floor(x);
  float f = fract(x);
  float left = 0.03 + 0.2 * Hash(id * 5.3 + seed);
  float right = 0.97 - 0.2 * Hash(id * 7.9 + seed);
  across = (f - left) / (right - left);
  if (across < 0.0 || across > 1.0) return 0.0;
  float h = mix(0.25, 0.7, Hash(id + seed));
  float tall = step(0.82, Hash(id * 1.7 + seed));
  h += tall * 0.35 * Hash(id * 3.1 + seed);
  float setback = step(0.45, Hash(id * 2.3 + seed));
  if (setback > 0.5 && (across < 0.22 || across > 0.78)) h *= 0.86;
  if (tall > 0.5 && abs(across - 0.5) < 0.015) h += 0.2;
  return h;
}
void main() {
  vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPos);
  float up = dir.y;
  float elevation = degrees(asin(clamp(up, -1.0, 1.0)));
  // Warm at the horizon, through a dusky rose, to deep blue overhead.
  float rise = pow(clamp(up, 0.0, 1.0), 0.45);
  vec3 rose = mix(uHorizon, uZenith, 0.45) + vec3(0.06, 0.0, 0.02);
  vec3 c = up >= 0.0 ? (rise < 0.5 ? mix(uHorizon, rose, rise * 2.0) : mix(rose, uZenith, rise * 2.0 - 1.0))
                     : mix(uHorizon, uGround, pow(clamp(-up * 4.0, 0.0, 1.0), 0.6));
  float sun = max(dot(dir, uSunDir), 0.0);
  c += uSunGlow * (pow(sun, 6.0) * 0.28 + pow(sun, 60.0) * 0.45);
  c = mix(c, vec3(1.0, 0.92, 0.75), smoothstep(0.9993, 0.9997, sun));
  float bearing = atan(dir.x, dir.z) / 6.2831853 + 0.5;
  // The light on a tower's front, which faces the camera, and on its side faces: a narrow side shows on the side
  // the sun is, or on the other in shade when the sun is behind the camera.
  vec3 level = normalize(vec3(dir.x, 0.0, dir.z) + vec3(0.0, 0.0, 1e-5));
  vec3 rightNormal = vec3(level.z, 0.0, -level.x);
  float frontLight = max(dot(-level, uSunDir), 0.0);
  float sideLight = dot(rightNormal, uSunDir);
  float sunRight = step(0.0, sideLight);
  sideLight = abs(sideLight);
  // Two rows of towers: the far one paler, lost in the haze, with a lit side of its own.
  float farAcross, farId, nearAcross, nearId;
  float farRow = Tower(bearing, 140.0, 11.0, farAcross, farId) * uSkylineHeight * 0.75;
  float nearRow = Tower(bearing, 70.0, 37.0, nearAcross, nearId) * uSkylineHeight;
  float haze = smoothstep(-0.5, uSkylineHeight * 0.3, elevation);
  if (farRow > 0.0 && elevation < farRow && elevation > -2.0) {
    vec3 back = mix(uSkyline, uHorizon, 0.5 + 0.1 * Hash(farId * 9.7));
    float side = mix(farAcross, 1.0 - farAcross, sunRight);
    back *= 0.92 + 0.16 * mix(frontLight, sideLight, step(side, 0.2));
    c = mix(c, back, haze);
  }
  if (nearRow > 0.0 && elevation < nearRow && elevation > -2.0) {
    // Each tower its own shade, darker toward its foot; the narrow face toward the sun lit by it, a rim of sky
    // along its roof.
    vec3 wall = uSkyline * (0.86 + 0.28 * Hash(nearId * 9.7 + 3.0));
    wall = mix(wall, uHorizon, 0.18 * clamp(1.0 - elevation / nearRow, 0.0, 1.0));
    float side = mix(nearAcross, 1.0 - nearAcross, sunRight);
    float litSide = step(side, 0.25);
    wall *= mix(0.8 + 0.4 * frontLight, 0.6 + 0.8 * sideLight, litSide);
    wall = mix(wall, mix(uHorizon, uSunGlow, 0.3), litSide * sideLight * 0.25);
    wall = mix(wall, uHorizon + uSunGlow * 0.15, step(nearRow - 0.1, elevation) * (0.3 + 0.3 * (1.0 - frontLight)));
    // A few lit windows on the towers' fronts: small upright panes on a grid.
    vec2 grid = vec2(bearing * 1400.0, elevation * 2.2);
    vec2 pane = fract(grid);
    vec2 cell = floor(grid);
    float inside = step(0.3, pane.x) * step(pane.x, 0.7) * step(0.25, pane.y) * step(pane.y, 0.75);
    float lit = inside * step(0.86, Hash(cell.x * 13.0 + cell.y * 57.0)) * step(0.3, elevation) *
                step(elevation, nearRow - 0.3) * (1.0 - litSide);
    c = mix(wall, vec3(1.0, 0.78, 0.45), lit * 0.75);
    c = mix(c, uHorizon, (1.0 - haze) * 0.6);
  }
  fragColor = vec4(c, 1.0);
}
)";

// Corner reads are clamped because texelFetch outside the texture is undefined. The contrast
// needed is 0.06 for a brightest luma of 0.5, and never below 0.04. For a vertical edge with 0 on
// the left and 1 on the right, dir is (0, -2), which runs along the edge; reduce is 0.0625, the
// scale 16, and the clamp cuts -32 to -8 texels. Result `a` averages two near taps and `b` adds
// the two ends; when b's luma leaves the local range, the long taps have reached something else,
// and `a` is used. uTexel must be one over uScene's size.
const std::string_view kFxaaFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uScene;
uniform vec2 uTexel;
uniform vec2 uOrigin;  // Window pixels of the screen's corner.
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  // Unfiltered reads for the test, the cheapest kind on a software rasteriser.
  vec2 frag = gl_FragCoord.xy - uOrigin;
  ivec2 p = ivec2(frag);
  ivec2 last = textureSize(uScene, 0) - 1;
  vec3 m = texelFetch(uScene, p, 0).rgb;
  float lumaNW = Luma(texelFetch(uScene, clamp(p + ivec2(-1, -1), ivec2(0), last), 0).rgb);
  float lumaNE = Luma(texelFetch(uScene, clamp(p + ivec2(1, -1), ivec2(0), last), 0).rgb);
  float lumaSW = Luma(texelFetch(uScene, clamp(p + ivec2(-1, 1), ivec2(0), last), 0).rgb);
  float lumaSE = Luma(texelFetch(uScene, clamp(p + ivec2(1, 1), ivec2(0), last), 0).rgb);
  float lumaM = Luma(m);
  float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
  float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
  // Flat areas keep their pixel.
  if (lumaMax - lumaMin < max(0.04, lumaMax * 0.12)) {
    fragColor = vec4(m, 1.0);
    return;
  }
  // Blur along the edge, across the direction in which the luma changes most.
  vec2 uv = frag * uTexel;
  vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
  float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uScene, uv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uScene, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, uv - dir * 0.5).rgb + texture(uScene, uv + dir * 0.5).rgb);
  float lumaB = Luma(b);
  fragColor = vec4(lumaB < lumaMin || lumaB > lumaMax ? a : b, 1.0);
}
)";

// The rasteriser writes depth by itself, so main has nothing to do, but GLSL ES still needs a
// fragment stage to link a program. Nothing is discarded here, so texture, alpha and dissolving do
// not change the shape of a shadow.
const std::string_view kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

}  // namespace dusk::shaders
