/*
 * Keeps the cover a body holds with its two neighbours, and answers height, angle and corner
 * questions from them. Take starts a hold and Maintain renews it; both store the observer position
 * that the height checks use, and both rely on a CoverSearch that has already been updated.
 * Clearing drops the three covers but leaves Direction and Observer as they were.
 */
#include "game/characters/CoverState.h"

#include "game/characters/Cover.h"
#include "game/characters/CoverSearch.h"

namespace duskline {

bool CoverState::In() const { return Main.Alive(); }

bool CoverState::IsTall() const {
  Cover* main = Main.Get();
  return main && main->CheckTall(Observer.y);
}

float CoverState::Width() const {
  Cover* main = Main.Get();
  return main ? main->Width() : 0;
}

float CoverState::ForwardAngle() const {
  Cover* main = Main.Get();
  return main ? main->Angle() : 0;
}

dusk::Vec3 CoverState::ForwardDirection() const {
  Cover* main = Main.Get();
  return main ? main->Forward() : dusk::Vec3(0.0f);
}

float CoverState::FaceAngle(bool isCrouching) const {
  // With the cover facing 90, a standing body behind a tall one faces 270. The sum is not wrapped,
  // so it can pass 360.
  if (IsTall() && !isCrouching) return ForwardAngle() + 180;
  return MovementAngle();
}

// Standing left puts the movement angle 90 below the forward angle, a difference of +90. With
// Direction 0 the difference is 0 and neither side is reported.
bool CoverState::IsStandingLeft() const { return In() && dusk::DeltaAngle(MovementAngle(), ForwardAngle()) > 0; }

bool CoverState::IsStandingRight() const { return In() && dusk::DeltaAngle(MovementAngle(), ForwardAngle()) < 0; }

bool CoverState::HasLeftAdjacent() const { return LeftAdjacent.Alive(); }

bool CoverState::HasRightAdjacent() const { return RightAdjacent.Alive(); }

bool CoverState::IsLeftAdjacentTall() const {
  Cover* left = LeftAdjacent.Get();
  return left && left->Top() - Observer.y >= TallThreshold;
}

bool CoverState::IsRightAdjacentTall() const {
  Cover* right = RightAdjacent.Get();
  return right && right->Top() - Observer.y >= TallThreshold;
}

float CoverState::LeftAdjacentAngle() const {
  Cover* main = Main.Get();
  Cover* left = LeftAdjacent.Get();
  // Main minus left here, and right minus main in RightAngleDiff, so a row turning one way gives
  // the same sign at both ends. Zero can also mean no neighbour.
  return main && left ? dusk::DeltaAngle(left->Angle(), main->Angle()) : 0;
}

float CoverState::RightAngleDiff() const {
  Cover* main = Main.Get();
  Cover* right = RightAdjacent.Get();
  return main && right ? dusk::DeltaAngle(main->Angle(), right->Angle()) : 0;
}

bool CoverState::HasLeftCorner() const {
  Cover* main = Main.Get();
  // A neighbour normally closes the end, but a low one beside a tall cover still leaves a corner
  // to step out from.
  return main && main->OpenLeft && (!HasLeftAdjacent() || (IsTall() && !IsLeftAdjacentTall()));
}

bool CoverState::HasRightCorner() const {
  Cover* main = Main.Get();
  return main && main->OpenRight && (!HasRightAdjacent() || (IsTall() && !IsRightAdjacentTall()));
}

bool CoverState::Take(CoverSearch& search, dusk::Vec3 observer, const Cover* lastCover) {
  Observer = observer;
  bool wasIn = In();
  Cover* closest = search.FindClosest();
  if (!wasIn && closest && closest != lastCover) {
    Main = closest;
    LeftAdjacent = closest->LeftAdjacent;
    RightAdjacent = closest->RightAdjacent;
  } else {
    // Also reached when a cover was already held, which releases it; Maintain is the call that
    // keeps a hold.
    Clear();
  }
  return In() && !wasIn;
}

void CoverState::Maintain(CoverSearch& search, dusk::Vec3 observer) {
  Observer = observer;
  Cover* closest = search.FindClosest();
  Cover* main = Main.Get();
  if (main && closest != main) {
    // When a neighbour is the closest fit, Main stays as it is; switching is left to the MoveTo
    // calls.
    if (!closest || (!main->IsLeftAdjacent(closest, observer) && !main->IsRightAdjacent(closest, observer)))
      Main.Reset();
  }
  if (Cover* held = Main.Get()) {
    LeftAdjacent = held->LeftAdjacent;
    RightAdjacent = held->RightAdjacent;
  } else {
    Clear();
  }
}

void CoverState::Clear() {
  Main.Reset();
  LeftAdjacent.Reset();
  RightAdjacent.Reset();
}

void CoverState::MoveToLeftAdjacent() {
  // Main must be saved before it is overwritten. Without a left neighbour, Main becomes empty and
  // the body reads as out of cover. The new far neighbour stays unset until Maintain fills it.
  RightAdjacent = Main;
  Main = LeftAdjacent;
  LeftAdjacent.Reset();
}

void CoverState::MoveToRightAdjacent() {
  LeftAdjacent = Main;
  Main = RightAdjacent;
  RightAdjacent.Reset();
}

}  // namespace duskline
