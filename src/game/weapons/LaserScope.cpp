/*
 * Draws a beam along the object's forward axis or between two given points, and animates its
 * material and width. OnEnabled looks up the components once and starts the drift routine, which
 * keeps changing the scroll factor aniDir and the width floor minWidth that OnFrame reads. With
 * CheckRayCast set, OnFrame then casts a ray and fits the line's end, the texture scales and the
 * marker to the nearest obstacle, or hands over to NoObstacle. Without it, OnFrame leaves the
 * points set by AssignLaser alone.
 */
#include "game/weapons/LaserScope.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/characters/Actor.h"
#include "game/characters/BodyPart.h"
#include "game/core/Layers.h"
#include "game/hud/VisualRandom.h"

namespace duskline {

namespace {
constexpr float kTextureScalePerMetre = 0.1f;
constexpr float kMarkerPullBack = 0.01f;  // share of the beam the marker sits in front of its end
constexpr size_t kMaxHits = 32;

/// The actor a struck collider stands for: its own object's, or the character whose hit box it is.
const Actor* ActorStruck(const dusk::Collider& collider) {
  if (const Actor* actor = collider.GetComponent<Actor>()) return actor;
  const BodyPart* part = collider.GetComponent<BodyPart>();
  return part ? part->Owner.Get() : nullptr;
}

}  // namespace

void LaserScope::Describe(dusk::Schema<LaserScope>& s) {
  s.Field("MaxDistance", &LaserScope::MaxDistance)
      .Field("scrollSpeed", &LaserScope::scrollSpeed)
      .Field("pulseSpeed", &LaserScope::pulseSpeed)
      .Field("HasNoise", &LaserScope::HasNoise)
      .Field("noiseSize", &LaserScope::noiseSize)
      .Field("UseCustomWidth", &LaserScope::UseCustomWidth)
      .Field("maxWidth", &LaserScope::maxWidth)
      .Field("minWidth", &LaserScope::minWidth)
      .Field("CheckRayCast", &LaserScope::CheckRayCast)
      .Field("pointer", &LaserScope::pointer)
      .Field("GroupId", &LaserScope::GroupId);
}

void LaserScope::OnEnabled() {
  // Only the first enable looks up the components and makes the marker; without the flag each
  // later enable would add another marker.
  if (!started_) {
    started_ = true;
    lRenderer = GetComponent<dusk::LineRenderer>();
    renderer = GetComponent<dusk::Renderer>();
    if (pointer) {
      dusk::SceneObject& marker = pointer->Instantiate(&GetTransform());
      marker.GetTransform().SetLocalPose(dusk::Vec3(0.0f), dusk::kIdentity);
      marker.SetActive(false);
      pointerInst = marker;
    }
  }
  // Routines end with the beam's disabling, so the drift starts again at each enable.
  StartRoutine(drift());
}

void LaserScope::OnDisabled() {
  if (dusk::SceneObject* marker = pointerInst.Get()) marker->SetActive(false);
}

// Each pass blends a random draw into the old value, so both values drift without big jumps.
// aniDir at 1 with a draw of 1.5 becomes 0.9 + 0.15 = 1.05; minWidth at 0.2 with a draw of 1
// becomes 0.16 + 0.2 = 0.36. The pause before the next pass is up to 2 s.
dusk::Routine LaserScope::drift() {
  while (true) {
    aniDir = aniDir * 0.9f + VisualRandom().Range(0.5f, 1.5f) * 0.1f;
    co_await dusk::NextFrame();
    minWidth = minWidth * 0.8f + VisualRandom().Range(0.1f, 1.0f) * 0.2f;
    co_await dusk::Seconds(2.0f * VisualRandom().Range(0.0f, 1.0f));
  }
}

void LaserScope::setMainScaleX(float x) {
  dusk::Renderer* r = renderer.Get();
  dusk::Material* material = r ? r->MaterialInstance(0) : nullptr;
  if (!material) return;
  dusk::Vec4 st = material->GetVector("_MainTex_ST");
  material->SetTextureScale("_MainTex", {x, st.y});
}

void LaserScope::setNoiseScale(float length) {
  dusk::Renderer* r = renderer.Get();
  dusk::Material* material = r ? r->MaterialInstance(0) : nullptr;
  if (!material || !HasNoise) return;
  material->SetTextureScale("_NoiseTex", {length * kTextureScalePerMetre * noiseSize, noiseSize});
}

void LaserScope::OnFrame() {
  const dusk::Time& time = dusk::GameTime();
  dusk::Renderer* r = renderer.Get();
  if (dusk::Material* material = r ? r->MaterialInstance(0) : nullptr) {
    dusk::Vec4 st = material->GetVector("_MainTex_ST");
    // The offset advances from its present value, so a change in aniDir alters the speed without a
    // jump.
    material->SetTextureOffset("_MainTex", {st.z + time.deltaTime * aniDir * scrollSpeed, st.w});
    if (HasNoise) material->SetTextureOffset("_NoiseTex", {-time.time * aniDir * scrollSpeed, 0});
  }
  dusk::LineRenderer* line = lRenderer.Get();
  if (UseCustomWidth && line) {
    // minWidth is a share of maxWidth, not metres: with 0.2 and 0.5 the width swings between 0.1
    // and 0.5.
    const float w = std::max(minWidth, dusk::PingPong(time.time * pulseSpeed, 1)) * maxWidth;
    line->StartWidth = line->EndWidth = w;
  }
  if (!CheckRayCast) return;

  const dusk::Transform& t = GetTransform();
  std::array<dusk::RaycastHit, kMaxHits> hits;
  const size_t count = dusk::PhysicsWorld::Get().RaycastAll(dusk::Ray{t.Position(), t.Forward()}, MaxDistance, hits,
                                                            static_cast<uint32_t>(Layers::ObstacleLayerMasks),
                                                            dusk::QueryTriggers::Ignore);
  const dusk::RaycastHit* nearest = nullptr;
  for (size_t i = 0; i < count; ++i) {
    const dusk::RaycastHit& hit = hits[i];
    if (!hit.collider) continue;
    const Actor* actor = ActorStruck(*hit.collider);
    // Actors of the beam's own group are skipped rather than ending the search, so the beam passes
    // through them to what lies behind.
    if (actor && actor->GroupId == GroupId) continue;
    if (!nearest || hit.distance < nearest->distance) nearest = &hit;
  }
  if (!nearest) {
    NoObstacle();
    return;
  }
  const float d = nearest->distance;
  if (line) {
    if (line->Points.size() < 2) line->Points.resize(2, dusk::Vec3(0.0f));
    line->SetPosition(1, line->UseWorldSpace ? t.TransformPoint({0, 0, d}) : dusk::Vec3(0, 0, d));
  }
  // The scale follows the length, so the pattern keeps its size instead of stretching: a 20 m beam
  // gets 20 * 0.1 = 2.
  setMainScaleX(d * kTextureScalePerMetre);
  setNoiseScale(d);
  if (dusk::SceneObject* marker = pointerInst.Get()) {
    marker->SetActive(true);
    dusk::Transform& mt = marker->GetTransform();
    // Pulled back by 1% of the distance, 0.1 m for a hit at 10 m, so the marker does not sink into
    // the surface.
    mt.SetPosition(nearest->point + (t.Position() - nearest->point) * kMarkerPullBack);
    mt.SetRotation(dusk::LookRotation(nearest->normal, t.Up()));
  }
}

// With CheckRayCast off this does nothing, so a beam placed by AssignLaser keeps its end and
// marker.
void LaserScope::NoObstacle() {
  if (!CheckRayCast) return;
  if (dusk::SceneObject* marker = pointerInst.Get()) marker->SetActive(false);
  if (dusk::LineRenderer* line = lRenderer.Get()) {
    if (line->Points.size() < 2) line->Points.resize(2, dusk::Vec3(0.0f));
    const dusk::Transform& t = GetTransform();
    line->SetPosition(1, line->UseWorldSpace ? t.TransformPoint({0, 0, MaxDistance}) : dusk::Vec3(0, 0, MaxDistance));
  }
  setMainScaleX(MaxDistance * kTextureScalePerMetre);
  setNoiseScale(MaxDistance);
}

// The line is looked up at the first enable, so a call before that places no points. With
// CheckRayCast on, the next OnFrame sets the second point again.
void LaserScope::AssignLaser(dusk::Vec3 startPoint, dusk::Vec3 endPoint) {
  if (dusk::LineRenderer* line = lRenderer.Get()) {
    if (line->Points.size() < 2) line->Points.resize(2, dusk::Vec3(0.0f));
    line->SetPosition(0, startPoint);
    line->SetPosition(1, endPoint);
  }
  if (dusk::SceneObject* marker = pointerInst.Get()) {
    marker->SetActive(true);
    marker->GetTransform().SetPosition(endPoint + (startPoint - endPoint) * kMarkerPullBack);
  }
}

}  // namespace duskline
