/*
 * Blends, turns and builds directions and rotations, reads colours from text, and tests boxes
 * against points, each other and a view frustum. Nothing is stored here: the velocity SmoothDamp
 * carries between steps belongs to the caller. The rotation builders rely on Normalize returning
 * exactly zero for a very short vector, and answer it with the identity. FrustumPlanes fills the
 * planes TestPlanesAABB reads, and the box must be in the space the matrix transforms from.
 */
#include "engine/math/Math.h"

#include <cctype>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

namespace dusk {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates e^-x without calling exp: at x = 1 it gives 1 / 2.715 = 0.368.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // The goal is pulled in to the clamped distance, which limits the speed; original keeps the real
  // target for the overshoot test.
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float result = target + (change + temp) * exp;
  // Both sides agree once the step has passed the target, from below or above; the value then
  // lands on it and the velocity becomes zero.
  if ((original - current > 0.0f) == (result > original)) {
    result = original;
    velocity = dt > 0.0f ? (result - original) / dt : 0.0f;
  }
  return result;
}

float Angle(Vec3 from, Vec3 to) {
  float denom = std::sqrt(LengthSq(from) * LengthSq(to));
  if (denom < 1e-15f) return 0.0f;
  return AcosDeg(Dot(from, to) / denom);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  float angle = Angle(from, to);
  return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  t = Clamp01(t);
  float la = Length(a), lb = Length(b);
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  Vec3 na = a / la, nb = b / lb;
  float dot = Clamp(Dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // What is left of nb without its part along na: the direction the arc sets off in, at right
  // angles to na.
  Vec3 rel = nb - na * dot;
  if (LengthSq(rel) < 1e-12f) {
    // Parallel or opposite: turn about any axis at right angles to a.
    Vec3 axis = std::fabs(na.y) < 0.99f ? Cross(na, kUp) : Cross(na, kRight);
    rel = Normalize(axis);
    if (dot > 0.0f) return na * LerpUnclamped(la, lb, t);
  } else {
    rel = Normalize(rel);
  }
  return (na * std::cos(theta) + rel * std::sin(theta)) * LerpUnclamped(la, lb, t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitude) {
  float lc = Length(current), lt = Length(target);
  if (lc < 1e-6f || lt < 1e-6f) return MoveTowards(current, target, maxMagnitude);
  float angle = std::acos(Clamp(Dot(current / lc, target / lt), -1.0f, 1.0f));
  // Share of the full angle this step may cover: 1 rad apart with a limit of 0.25 gives 0.25.
  float t = angle > 1e-6f ? std::min(1.0f, maxRadians / angle) : 1.0f;
  Vec3 dir = Normalize(Slerp(current / lc, target / lt, t));
  return dir * MoveTowards(lc, lt, maxMagnitude);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = Normalize(axis);
  if (LengthSq(n) == 0.0f) return kIdentity;
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return Quat(std::cos(half), n.x * s, n.y * s, n.z * s);
}

namespace {
/// `AngleAxis` about one of the unit axes (0: x, 1: y, 2: z), with the same arithmetic and no normalising.
Quat AboutAxis(float degrees, int axis) {
  float half = degrees * kDegToRad * 0.5f;
  // Multiplying by s keeps the sign of zero that AngleAxis gets from a zero component when s is
  // negative.
  float s = std::sin(half), zero = 0.0f * s;
  return Quat(std::cos(half), axis == 0 ? s : zero, axis == 1 ? s : zero, axis == 2 ? s : zero);
}
}  // namespace

// Sampled for every animated bone of every character each frame: the axes are known to be unit ones.
Quat Euler(Vec3 d) { return AboutAxis(d.y, 1) * AboutAxis(d.x, 0) * AboutAxis(d.z, 2); }

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative angle plus 360 rounds to exactly 360, which has to become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Vec3 EulerAngles(Quat q) {
  q = Normalize(q);
  // Matrix of q = Ry * Rx * Rz; read pitch from the forward axis' height.
  Mat3 m = glm::mat3_cast(q);
  // Columns are the rotated axes: m[2] = forward, m[0] = right, m[1] = up.
  Vec3 f = m[2];
  float pitch = AsinDeg(-f.y);
  float yaw, roll;
  // Within about 0.26 degrees of vertical, cos(pitch) nears zero and both atan2 calls would work
  // on rounding noise.
  if (std::fabs(f.y) < 0.99999f) {
    yaw = std::atan2(f.x, f.z) * kRadToDeg;
    roll = std::atan2(m[0].y, m[1].y) * kRadToDeg;
  } else {
    // Looking straight up or down: fold roll into yaw.
    Vec3 r = m[0];
    // Straight down, only yaw minus roll can be recovered: pitch 90, yaw 50, roll 20 comes back as
    // 90, 30, 0.
    yaw = std::atan2(-r.z, r.x) * kRadToDeg;
    roll = 0.0f;
  }
  return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = Normalize(forward);
  if (LengthSq(f) == 0.0f) return kIdentity;
  Vec3 r = Cross(up, f);
  if (LengthSq(r) < 1e-12f) {
    // Up is parallel to forward: pick any right angle.
    return FromToRotation(kForward, f);
  }
  r = Normalize(r);
  Vec3 u = Cross(f, r);
  Mat3 m(r, u, f);
  return Normalize(glm::quat_cast(m));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  Vec3 a = Normalize(from), b = Normalize(to);
  if (LengthSq(a) == 0.0f || LengthSq(b) == 0.0f) return kIdentity;
  float d = Clamp(Dot(a, b), -1.0f, 1.0f);
  if (d > 0.999999f) return kIdentity;
  if (d < -0.999999f) {
    // A half turn fits any axis at right angles to a; up replaces right when a lies along X.
    Vec3 axis = Cross(kRight, a);
    if (LengthSq(axis) < 1e-6f) axis = Cross(kUp, a);
    return AngleAxis(180.0f, axis);
  }
  Vec3 c = Cross(a, b);
  // s is twice the cosine of the half angle, so s / 2 is w and c / s is as long as its sine. At 90
  // degrees s = 1.414 and both are 0.707.
  float s = std::sqrt((1.0f + d) * 2.0f);
  return Normalize(Quat(s * 0.5f, c.x / s, c.y / s, c.z / s));
}

Quat Slerp(Quat a, Quat b, float t) { return Normalize(glm::slerp(a, b, Clamp01(t))); }

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  if (glm::dot(a, b) < 0.0f) b = -b;
  return Normalize(Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

float Angle(Quat a, Quat b) {
  float d = std::min(std::fabs(glm::dot(Normalize(a), Normalize(b))), 1.0f);
  // Angles under about 0.16 degrees count as 0, which RotateTowards treats as arrived instead of
  // dividing by it.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

bool ParseHtmlColor(const char* text, Color& out) {
  if (!text) return false;
  if (*text == '#') ++text;
  size_t n = std::strlen(text);
  if (n != 6 && n != 8) return false;
  // Alpha stays 255 for six digits; out is written only after every pair has parsed.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n; i += 2) {
    unsigned byte = 0;
    for (size_t k = 0; k < 2; ++k) {
      int c = std::tolower(static_cast<unsigned char>(text[i + k]));
      int digit = std::isdigit(c) ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1);
      if (digit < 0) return false;
      byte = byte * 16 + static_cast<unsigned>(digit);
    }
    v[i / 2] = byte;
  }
  out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
  return true;
}

bool Bounds::Contains(Vec3 p) const {
  Vec3 lo = Min(), hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vec3 Bounds::ClosestPoint(Vec3 p) const { return glm::clamp(p, Min(), Max()); }

void Bounds::Encapsulate(Vec3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }

void Bounds::Encapsulate(const Bounds& o) { *this = FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }

Bounds Bounds::Transformed(const Mat4& m) const {
  Vec3 c = Vec3(m * Vec4(center, 1.0f));
  Vec3 e{0.0f};
  // Absolute values add up the furthest reach on each axis: extents of 1 turned 45 degrees about Y
  // give 0.707 + 0.707 = 1.414 along X.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * extents[j];
  return {c, e};
}

void FrustumPlanes(const Mat4& viewProjection, Plane out[6]) {
  // Rows of the matrix (glm is column-major).
  const Mat4& m = viewProjection;
  auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  // Inside means -w <= x, y, z <= w in clip space; each inequality, such as w + x >= 0, is one
  // plane.
  Vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (int i = 0; i < 6; ++i) {
    Vec3 n(p[i]);
    float len = Length(n);
    out[i].normal = len > 0.0f ? n / len : n;
    out[i].distance = len > 0.0f ? p[i].w / len : p[i].w;
  }
}

bool TestPlanesAABB(const Plane planes[6], const Bounds& b) {
  for (int i = 0; i < 6; ++i) {
    const Plane& pl = planes[i];
    // The box's half width along the normal: extents of 1 with normal (0.6, 0, 0.8) give 1.4, so a
    // centre 1 behind the plane still passes.
    float r = b.extents.x * std::fabs(pl.normal.x) + b.extents.y * std::fabs(pl.normal.y) +
              b.extents.z * std::fabs(pl.normal.z);
    if (pl.SignedDistance(b.center) < -r) return false;
  }
  return true;
}

Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

}  // namespace dusk
