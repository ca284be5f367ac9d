// Stands in for the battle until the game's own code arrives.
#include "app/demo/RootMotionWalker.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/World.h"

namespace dusk {
namespace {

float Flat(Vec3 a, Vec3 b) { return Length(Vec2(b.x - a.x, b.z - a.z)); }

}  // namespace

Vec3 RootMotionWalker::StandPoint() const { return (Goal ? Goal->Position() : GetTransform().Position()) + GoalOffset; }

void RootMotionWalker::OnStart() { animator_ = GetComponent<Animator>(); }

void RootMotionWalker::Repath(const NavMesh& mesh) {
  mesh.CalculatePath(GetTransform().Position(), StandPoint(), path_);
  corner_ = 1;
  repathIn_ = RepathSeconds;
}

float RootMotionWalker::TurnToward(Vec3 point, float dt) {
  Transform& t = GetTransform();
  Vec3 to = point - t.Position();
  if (Length(Vec2(to.x, to.z)) < 1e-3f) return 0;
  float yaw = Yaw(t.Forward());
  float wanted = Yaw(to);
  t.SetRotation(AngleAxis(MoveTowardsAngle(yaw, wanted, TurnSpeed * dt), kUp));
  return std::abs(DeltaAngle(Yaw(t.Forward()), wanted));
}

void RootMotionWalker::OnFrame() {
  if (!animator_) return;
  AnimatorRuntime& anim = animator_->Runtime();
  float dt = GameTime().deltaTime;
  NavMeshSurface* surface = NavMeshSurface::Current();
  const NavMesh* mesh = surface ? surface->Mesh() : nullptr;
  Vec3 position = GetTransform().Position();
  Vec3 stand = StandPoint();

  arrived_ = arrived_ || Flat(position, stand) <= StopDistance;
  if (arrived_) {
    anim.SetFloat("Speed", 0.0f, 0.15f, dt);
    TurnToward(Goal ? Goal->Position() : stand, dt);
    attackIn_ -= dt;
    if (attackIn_ <= 0) {
      anim.SetTrigger("Attack");
      attackIn_ = AttackSeconds;
    }
    return;
  }
  if (!mesh) return;
  repathIn_ -= dt;
  if (path_.corners.empty() || repathIn_ <= 0) Repath(*mesh);
  if (path_.status == NavPathStatus::Invalid || path_.corners.size() < 2) {
    anim.SetFloat("Speed", 0.0f, 0.15f, dt);
    return;
  }
  while (corner_ + 1 < path_.corners.size() && Flat(position, path_.corners[corner_]) < CornerRadius) ++corner_;
  float error = TurnToward(path_.corners[corner_], dt);
  // Slows into sharp turns, so that the stride does not carry it wide of the corner.
  float pace = Clamp01((90.0f - error) / 60.0f);
  anim.SetFloat("Speed", WalkSpeed * std::max(pace, 0.15f), 0.2f, dt);
}

void RootMotionWalker::OnAfterFrame() {
  if (!animator_) return;
  Vec3 delta = animator_->Runtime().DeltaPosition();
  delta.y = 0;
  Transform& t = GetTransform();
  Vec3 next = t.Position() + delta;
  NavMeshSurface* surface = NavMeshSurface::Current();
  Vec3 onMesh;
  // Kept on the mesh across, but at its own height: the mesh lies up to a voxel above the ground it was built from.
  if (surface && surface->Mesh() && surface->Mesh()->FindNearestPoint(next, 0.5f, onMesh)) {
    next.x = onMesh.x;
    next.z = onMesh.z;
  }
  t.SetPosition(next);
}

void RootMotionWalker::OnDisabled() {
  if (animator_) animator_->Runtime().SetFloat("Speed", 0.0f);
}

}  // namespace dusk
