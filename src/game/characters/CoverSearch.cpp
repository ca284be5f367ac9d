/*
 * Gathers nearby covers with one physics query and then answers several questions about them from
 * that snapshot. Update must run first: it stores the body's position, radii, settings and a copy
 * of its cover state, and the Find methods read those until the next Update. A held cover is
 * judged by looser limits than a new one, so a body near a limit does not flicker in and out.
 * Component look-ups go through a cache shared by all searches.
 */
#include "game/characters/CoverSearch.h"

#include <algorithm>
#include <unordered_map>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/Cover.h"
#include "game/core/Layers.h"

namespace duskline {

using dusk::Vec3;

namespace {

struct CachedCover {
  dusk::Ref<dusk::SceneObject> object;
  dusk::Ref<Cover> cover;  ///< None for an object without a cover.
};

struct CoverCache {
  std::unordered_map<uint64_t, CachedCover> entries;  ///< By the object's instance id.
  size_t sweepAt = 64;                                ///< Entry count at which entries of freed objects go.
};

CoverCache& Cache() {
  static CoverCache cache;
  return cache;
}

/// Shared by every search; each search reads its results before the next one runs.
std::array<dusk::Collider*, 256>& Colliders() {
  static std::array<dusk::Collider*, 256> colliders;
  return colliders;
}

}  // namespace

// Objects without a cover are cached too, so other colliders on the cover layers cost one
// component look-up. That answer stays until Forget is called or a sweep finds the object gone.
Cover* CoverSearch::GetCover(dusk::SceneObject& object) {
  CoverCache& cache = Cache();
  uint64_t id = object.InstanceId();
  if (auto it = cache.entries.find(id); it != cache.entries.end()) return it->second.cover.Get();
  if (cache.entries.size() >= cache.sweepAt) {
    std::erase_if(cache.entries, [](const auto& entry) { return !entry.second.object; });
    // The next sweep waits until the survivors have doubled, which keeps its cost small per
    // insertion: 100 left means the next one at 200, and never below 64.
    cache.sweepAt = std::max<size_t>(64, cache.entries.size() * 2);
  }
  Cover* cover = object.GetComponent<Cover>();
  cache.entries.emplace(id, CachedCover{&object, cover});
  return cover;
}

void CoverSearch::Forget(const dusk::SceneObject& object) { Cache().entries.erase(object.InstanceId()); }

void CoverSearch::Update(const CoverState& current, Vec3 position, Vec3 head, float takeRadius, float crouchRadius,
                         float climbRadius, float capsuleRadius, const CoverSettings& settings) {
  current_ = current;
  position_ = position;
  head_ = head;
  takeRadius_ = takeRadius;
  crouchRadius_ = crouchRadius;
  climbRadius_ = climbRadius;
  capsuleRadius_ = capsuleRadius;
  settings_ = settings;

  count_ = 0;
  auto& colliders = Colliders();
  // MaxRadius reads the three radii stored above, so they must be set before this query.
  size_t hits = dusk::PhysicsWorld::Get().OverlapSphere(position, MaxRadius(), colliders, Layers::CoverLayerMasks);
  // Covers are kept in the order the query returns them, not by distance; past 16 the rest are
  // ignored.
  for (size_t i = 0; i < hits && count_ < MaxCovers; ++i) {
    dusk::SceneObject& object = colliders[i]->Owner();
    if (!object.ActiveInHierarchy()) continue;
    if (Cover* cover = GetCover(object)) covers_[count_++] = cover;
  }
  // Empties the slots left over from a larger earlier result.
  for (int i = count_; i < MaxCovers; ++i) covers_[i].Reset();
}

void CoverSearch::Clear() {
  for (auto& cover : covers_) cover.Reset();
  count_ = 0;
}

Cover* CoverSearch::Found(int index) const { return index >= 0 && index < count_ ? covers_[index].Get() : nullptr; }

float CoverSearch::MaxRadius() const { return std::max({takeRadius_, crouchRadius_, climbRadius_}); }

bool CoverSearch::doesCoverFit(Cover* cover, bool checkDistance, float& distance) const {
  distance = 0;
  if (!cover || !cover->IsActiveAndEnabled()) return false;
  // The top must be at least half a metre above the feet: with feet at 2.0, a top at 2.4 is
  // rejected.
  if (cover->Top() < position_.y + 0.5f) return false;

  // Measures from the front of the capsule rather than its centre, so a body touching the cover is
  // at a distance near zero.
  Vec3 q = position_ + cover->Forward() * capsuleRadius_;
  distance = dusk::Distance(q, cover->ClosestPointTo(q, 0, 0));

  bool isCurrent = current_.Main == cover;
  bool tall = cover->CheckTall(position_.y);
  // The held cover gets the smaller side radius, so the body may go nearer to an end before losing
  // it: 0.05 m against 0.15 m for a tall cover by default.
  float sideRadius = tall ? (isCurrent ? settings_.TallSideLeaveRadius : settings_.TallSideEnterRadius)
                          : (isCurrent ? settings_.LowSideLeaveRadius : settings_.LowSideEnterRadius);

  if (!cover->IsInFront(position_, isCurrent)) return false;
  // Past an end the side probe leaves the stand line, unless a neighbour carries it on.
  if (!cover->RightAdjacent && !cover->IsInFront(position_ + cover->Right() * sideRadius, isCurrent)) return false;
  if (!cover->LeftAdjacent && !cover->IsInFront(position_ + cover->Left() * sideRadius, isCurrent)) return false;

  if (!checkDistance) return true;
  // By default, at 0.2 m a held cover stays held but a new one is not yet taken.
  return distance <= (isCurrent ? settings_.LeaveDistance : settings_.EnterDistance);
}

// The held cover is tried first and others must be strictly nearer, so a tie keeps it. It competes
// only if the last Update gathered it.
Cover* CoverSearch::FindClosest() {
  float best = MaxRadius() + 1;
  Cover* result = nullptr;
  Cover* main = current_.Main.Get();
  float distance = 0;
  if (main && main->IsActiveAndEnabled()) {
    for (int i = 0; i < count_; ++i) {
      if (covers_[i].Get() != main) continue;
      if (doesCoverFit(main, true, distance) && distance < best) {
        best = distance;
        result = main;
      }
      break;
    }
  }
  head_.y = position_.y;
  for (int i = 0; i < count_; ++i) {
    Cover* cover = covers_[i].Get();
    if (!cover || cover == main || !cover->IsActiveAndEnabled()) continue;
    if (doesCoverFit(cover, true, distance) && distance < best) {
      best = distance;
      result = cover;
    }
  }
  return result;
}

bool CoverSearch::FindClosestCrouchPosition(Vec3& position) {
  // Puts the head at foot height so that the distances below are horizontal.
  head_.y = position_.y;
  bool found = false;
  float distance = 0;
  for (int i = 0; i < count_; ++i) {
    Cover* cover = covers_[i].Get();
    // This asks for the cover's own height, top to bottom, whereas doesCoverFit measures it from
    // the feet.
    if (!cover || cover->IsTall()) continue;
    if (!doesCoverFit(cover, false, distance)) continue;
    Vec3 point = cover->ClosestPointTo(head_, 0, 0);
    if (!found || dusk::Distance(head_, point) < crouchRadius_) {
      position = point;
      found = true;
    }
  }
  return found;
}

Cover* CoverSearch::FindClimbCoverInDirection(Vec3 direction) {
  Cover* result = nullptr;
  float bestDistance = 0, bestAlignment = 0;
  for (int i = 0; i < count_; ++i) {
    Cover* cover = covers_[i].Get();
    if (!cover || dusk::Dot(cover->Forward(), direction) < 0.5f) continue;
    Vec3 v = cover->ClosestPointTo(position_, 0, 0) - position_;
    // Keeps the division below finite when the body is exactly on the stand point; the alignment
    // is then 0 and the cover is skipped.
    float d = std::max(dusk::Length(v), dusk::kEpsilon);
    float a = dusk::Dot(v / d, direction);
    if (a < dusk::kEpsilon) continue;
    // A later cover must be both nearer and better aligned to replace the current choice.
    if (!result || (d < bestDistance && a > bestAlignment)) {
      result = cover;
      bestDistance = d;
      bestAlignment = a;
    }
  }
  return result;
}

}  // namespace duskline
