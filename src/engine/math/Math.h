#pragma once
// Numbers of the whole project. Y is up, Z forward, X right (left-handed); angles are degrees; float throughout.
// A yaw of 0 looks along +Z and grows toward +X. Euler angles (pitch x, yaw y, roll z) apply roll, then pitch, then
// yaw; a positive pitch looks down.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace dusk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// The smallest positive float (a denormal), not the machine epsilon: comparisons against it are effectively exact.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kBack{0, 0, -1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kLeft{-1, 0, 0};
inline const Vec3 kZero3{0, 0, 0};
inline const Vec3 kOne3{1, 1, 1};
inline const Quat kIdentity{1, 0, 0, 0};

// ---- Scalars -------------------------------------------------------------------------------------------------------

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// Clamps to 0..1; NaN becomes 0.
inline float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
/// Interpolation always clamps its factor to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
/// t wrapped into 0..length.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
/// Triangle wave between 0 and length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
/// Signed shortest difference between two angles, in -180..180.
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
/// Equal within a relative 1e-6 or eight smallest floats: in effect exact for the game's values.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}
inline bool IsFinite(float v) { return std::isfinite(v); }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
/// Arc sine and cosine clamp their argument, in degrees.
inline float AsinDeg(float v) { return std::asin(Clamp(v, -1.0f, 1.0f)) * kRadToDeg; }
inline float AcosDeg(float v) { return std::acos(Clamp(v, -1.0f, 1.0f)) * kRadToDeg; }
/// Frame-rate independent smoothing factor 1 - e^(-2 rate dt).
inline float SmoothFactor(float rate, float dt) { return Clamp01(1.0f - std::exp(-2.0f * rate * dt)); }

/// Float to int saturates at the ends of the range; NaN gives 0.
inline int32_t SaturateToInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (v < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
inline int32_t SaturateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
inline int32_t FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
inline int32_t CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }
inline int32_t TruncToInt(float v) { return SaturateToInt(std::trunc(v)); }
/// Rounds halves to even (2.5 -> 2, 3.5 -> 4).
inline float RoundHalfEven(float v) { return std::nearbyint(v); }
inline int32_t RoundToInt(float v) { return SaturateToInt(std::nearbyint(v)); }
/// Rounds halves away from zero (2.5 -> 3, -2.5 -> -3).
inline int32_t RoundAwayToInt(float v) { return SaturateToInt(std::round(v)); }

/// Critically damped smoothing toward target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

// ---- Vectors -------------------------------------------------------------------------------------------------------

inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float LengthSq(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
/// Normalising a vector shorter than 1e-5 gives zero.
inline Vec3 Normalize(Vec3 v) {
  float len = Length(v);
  return len > 1e-5f ? v / len : Vec3(0.0f);
}
inline Vec2 Normalize(Vec2 v) {
  float len = Length(v);
  return len > 1e-5f ? v / len : Vec2(0.0f);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float len = Length(d);
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}
inline Vec3 Reflect(Vec3 v, Vec3 normal) { return v - 2.0f * Dot(v, normal) * normal; }
inline Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
/// Unsigned angle between two vectors in degrees; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
/// Angle from `from` to `to` about `axis`, negative when clockwise seen from the axis tip.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Heading of a direction about the up axis: 0 along +Z, 90 along +X, in -180..180.
inline float Yaw(Vec3 v) { return std::atan2(v.x, v.z) * kRadToDeg; }
/// Direction on the ground plane for a heading.
inline Vec3 YawToDirection(float yawDeg) { return {std::sin(yawDeg * kDegToRad), 0.0f, std::cos(yawDeg * kDegToRad)}; }
/// Spherical interpolation of directions that also interpolates the length; factor clamped.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitude);

// ---- Rotations -----------------------------------------------------------------------------------------------------

Quat AngleAxis(float degrees, Vec3 axis);
/// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// Euler angles of a rotation, each in 0..360.
Vec3 EulerAngles(Quat q);
/// Rotation looking along forward with up as near as possible; a zero forward gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Rotation that turns from onto to; safe for zero and opposite vectors.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Clamped spherical and linear blends of rotations.
Quat Slerp(Quat a, Quat b, float t);
Quat Lerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Angle between two rotations in degrees.
float Angle(Quat a, Quat b);
inline Quat Inverse(Quat q) { return glm::inverse(q); }
inline Quat Normalize(Quat q) {
  float len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
  return len > 1e-12f ? Quat(q.w / len, q.x / len, q.y / len, q.z / len) : kIdentity;
}
inline Vec3 Rotate(Quat q, Vec3 v) { return q * v; }

// ---- Colour --------------------------------------------------------------------------------------------------------

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  Vec4 ToVec4() const { return {r, g, b, a}; }
  /// Channels clamped to 0..1.
  Color Clamped() const { return {Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};
inline Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
/// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional, either case); false on anything else.
bool ParseHtmlColor(const char* text, Color& out);

// ---- Shapes --------------------------------------------------------------------------------------------------------

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0, 0, 1};
  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Axis-aligned box by centre and half size.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }
  static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  bool Contains(Vec3 p) const;
  bool Intersects(const Bounds& o) const;
  Vec3 ClosestPoint(Vec3 p) const;
  void Encapsulate(Vec3 p);
  void Encapsulate(const Bounds& o);
  /// Bounds of this box after a transform by m.
  Bounds Transformed(const Mat4& m) const;
};

struct Plane {
  Vec3 normal{0, 1, 0};
  float distance = 0;  ///< Signed distance of the origin along normal: dot(n, p) + distance = 0 on the plane.
  float SignedDistance(Vec3 p) const { return Dot(normal, p) + distance; }
};

/// The six planes of a view-projection matrix, normals pointing inward.
void FrustumPlanes(const Mat4& viewProjection, Plane out[6]);
bool TestPlanesAABB(const Plane planes[6], const Bounds& b);

/// Translation-rotation-scale matrix.
Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace dusk
