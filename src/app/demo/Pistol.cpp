// Stands in for the battle until the game's own code arrives.
#include "app/demo/Pistol.h"

#include "app/demo/ShotEffects.h"
#include "app/demo/ZombieDeath.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace dusk {
void Pistol::Describe(Schema<Pistol>& s) {
  s.Field("View", &Pistol::View).Field("Action", &Pistol::Action).Field("FireClip", &Pistol::FireClip);
  s.Field("Flash", &Pistol::Flash).Field("Sparks", &Pistol::Sparks).Field("Muzzle", &Pistol::Muzzle);
  s.Field("Port", &Pistol::Port).Field("CasingTemplate", &Pistol::CasingTemplate);
  s.Field("TracerTemplate", &Pistol::TracerTemplate).Field("ShotSound", &Pistol::ShotSound);
  s.Field("CasingSound", &Pistol::CasingSound).Field("GroundSound", &Pistol::GroundSound);
  s.Field("FlashSeconds", &Pistol::FlashSeconds).Field("SparkCount", &Pistol::SparkCount);
  s.Field("Range", &Pistol::Range).Field("KickBack", &Pistol::KickBack).Field("KickPitch", &Pistol::KickPitch);
  s.Field("CameraKick", &Pistol::CameraKick).Field("KickRecovery", &Pistol::KickRecovery);
  s.Field("SwayAmount", &Pistol::SwayAmount).Field("SwayRate", &Pistol::SwayRate);
}

void Pistol::OnStart() {
  Owner().SetLayerRecursively(Owner().Layer());
  if (SceneObject* parent = Owner().Parent()) {
    battle_ = parent->GetComponentInParent<Camera>();
    battleRotation_ = parent->GetTransform().LocalRotation();
  }
  if (View) {
    viewPosition_ = View->LocalPosition();
    viewRotation_ = View->LocalRotation();
  }
  if (Flash) {
    flashScale_ = Flash->GetTransform().LocalScale();
    Flash->SetActive(false);
  }
}

void Pistol::OnFrame() {
  Engine* engine = Engine::Current();
  // Through the viewport rather than pixels: the pointer's share of the window is right whatever size it is.
  // A press on the overlay's controls is theirs, not a shot.
  if (engine && engine->GetInput().PointerPressed() &&
      !UiSystem::Get().TopmostAt(engine->GetInput().PointerPosition())) {
    Vec2 uv = engine->GetInput().PointerUv();
    FireAt(Vec2(uv.x, 1.0f - uv.y));
  }
}

void Pistol::OnAfterFrame() {
  float dt = GameTime().deltaTime;
  kick_ *= std::exp(-KickRecovery * dt);
  swayTime_ += dt;
  // Hidden once its time is up, so that it shows in at least the frame of the shot.
  if (flashLeft_ <= 0 && Flash && Flash->ActiveSelf()) Flash->SetActive(false);
  flashLeft_ -= dt;
  // The kick rises at once and eases back; the sway is a slow figure of eight, quietened while the gun recovers.
  float calm = 1.0f - Clamp01(kick_ * 3.0f);
  float phase = swayTime_ * SwayRate * 2.0f * kPi;
  Vec3 sway = Vec3(std::sin(phase) * SwayAmount, std::sin(phase * 2.0f) * SwayAmount * 0.5f, 0) * calm;
  if (View) {
    View->SetLocalPosition(viewPosition_ + sway + Vec3(0, kick_ * KickBack * 0.2f, -kick_ * KickBack));
    View->SetLocalRotation(viewRotation_ * Euler(Vec3(-kick_ * KickPitch, 0, -kick_ * KickPitch * 0.25f)));
  }
  if (battle_) battle_->GetTransform().SetLocalRotation(battleRotation_ * Euler(Vec3(-kick_ * CameraKick, 0, 0)));
}

void Pistol::FireAt(Vec2 viewport) {
  ++shots_;
  kick_ = 1.0f;
  Play(ShotSound, nullptr);
  if (Action) Action->Player().Play(FireClip);
  if (Flash) {
    Flash->SetActive(true);
    Transform& f = Flash->GetTransform();
    f.SetLocalRotation(Euler(Vec3(0, 0, looks_.Range(0.0f, 360.0f))));
    f.SetLocalScale(flashScale_ * looks_.Range(0.8f, 1.15f));
    flashLeft_ = FlashSeconds;
  }
  if (Sparks) Sparks->Emit(SparkCount);
  EjectCasing();

  RaycastHit hit;
  if (!Aim(viewport, hit)) return;
  if (TracerTemplate) {
    SceneObject& streak = TracerTemplate->Instantiate();
    if (auto* tracer = streak.GetComponent<Tracer>()) {
      tracer->From = MuzzleInWorld();
      tracer->To = hit.point;
    }
  }
  if (!hit.collider) return;
  if (auto* zombie = hit.collider->Owner().GetComponentInParent<ZombieDeath>())
    zombie->Hit(hit, hit.point - battle_->GetTransform().Position());
  else
    Play(GroundSound, &hit.point);
}

bool Pistol::Aim(Vec2 viewport, RaycastHit& hit) const {
  if (!battle_) return false;
  Ray ray = battle_->ViewportPointToRay(viewport);
  uint32_t notHands = ~(1u << static_cast<uint32_t>(Owner().Layer()));
  if (!PhysicsWorld::Get().Raycast(ray, Range, &hit, notHands, QueryTriggers::Ignore)) {
    hit = {};
    hit.point = ray.At(Range);
  }
  return true;
}

Vec3 Pistol::MuzzleInWorld() const {
  auto* own = GetComponent<Camera>();
  if (!own || !battle_ || !Muzzle) return battle_ ? battle_->GetTransform().Position() : Vec3(0.0f);
  Vec3 seen = own->WorldToViewportPoint(Muzzle->Position());
  // The same place on screen, as far in front of the battle camera as the muzzle is in front of its own.
  return battle_->ViewportToWorldPoint(Vec3(seen.x, seen.y, std::max(seen.z, 0.3f)));
}

void Pistol::EjectCasing() {
  if (!CasingTemplate || !Port) return;
  SceneObject& casing = CasingTemplate->Instantiate(Port->Position(), Port->Rotation(), &GetTransform());
  casing.SetLayerRecursively(Owner().Layer());
  if (auto* flight = casing.GetComponent<Casing>()) {
    // Up over the slide and off to the right, in the view's space, so that it shows above the gun as it arcs away.
    flight->Velocity = Vec3(looks_.Range(0.6f, 0.9f), looks_.Range(1.8f, 2.3f), looks_.Range(-0.1f, 0.1f));
    flight->Spin = Vec3(looks_.Range(600.0f, 1100.0f), looks_.Range(-300.0f, 300.0f), looks_.Range(200.0f, 500.0f));
  }
  Vec3 where = Port->Position();
  Play(CasingSound, &where, looks_.Range(0.42f, 0.55f));
}

void Pistol::Play(const Asset<AudioClip>& clip, const Vec3* where, float delay) {
  AudioSystem* audio = AudioSystem::Instance();
  if (!audio || !clip) return;
  OneShot shot;
  if (where) shot.position = *where;
  shot.delay = delay;
  shot.pitch = looks_.Range(0.95f, 1.05f);
  audio->PlayOneShot(clip.Shared(), shot);
}

}  // namespace dusk
