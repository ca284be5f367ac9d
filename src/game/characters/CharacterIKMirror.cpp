// Hands switched to the other side: a body aiming from the left of a tall cover holds its weapon in the left hand.

#include "game/characters/CharacterIK.h"
#include "game/weapons/BaseGun.h"

namespace duskline {

namespace {

using dusk::Transform;
using dusk::Vec3;

/// The grips of a gun, in the order a switched-weapon record keeps them.
std::array<Transform*, 5> Grips(BaseGun& gun) {
  const GunLeftHandOverwrite& o = gun.LeftHandOverwrite;
  return {gun.LeftHandDefault.Get(), o.Aim.Get(), o.Crouch.Get(), o.LowCover.Get(), o.TallCover.Get()};
}

std::array<Vec3*, 5> Saved(SwitchedWeapon& r) {
  return {&r.OriginalLeftHand, &r.OriginalLeftHandAim, &r.OriginalLeftHandCrouch, &r.OriginalLeftHandLowCover,
          &r.OriginalLeftHandTallCover};
}

void Record(SwitchedWeapon& record, Transform& item) {
  record = SwitchedWeapon{};
  record.Weapon = &item;
  record.OriginalBone = item.Parent();
  record.OriginalLocalPosition = item.LocalPosition();
  record.OriginalLocalRotation = item.LocalRotation();
  record.OriginalLocalScale = item.LocalScale();
}

}  // namespace

void CharacterIK::Mirror(dusk::SceneObject* right, dusk::SceneObject* left, bool preferSwapping) {
  if (preferSwapping && right && left) {
    Transform& r = right->GetTransform();
    Transform& l = left->GetTransform();
    if (!r.Parent() || !l.Parent()) return;
    Restore(_right);
    Restore(_left);
    Record(_right, r);
    Record(_left, l);
    _right.SwitchedBone = l.Parent();
    _left.SwitchedBone = r.Parent();
    r.SetParent(_right.SwitchedBone.Get(), false);
    r.SetLocalPose(_left.OriginalLocalPosition, _left.OriginalLocalRotation);
    r.SetLocalScale(_left.OriginalLocalScale);
    l.SetParent(_left.SwitchedBone.Get(), false);
    l.SetLocalPose(_right.OriginalLocalPosition, _right.OriginalLocalRotation);
    l.SetLocalScale(_right.OriginalLocalScale);
    // Only two guns have grips to exchange.
    BaseGun* rightGun = right->GetComponent<BaseGun>();
    BaseGun* leftGun = left->GetComponent<BaseGun>();
    if (rightGun && leftGun) {
      const auto rg = Grips(*rightGun), lg = Grips(*leftGun);
      const auto rs = Saved(_right), ls = Saved(_left);
      for (size_t i = 0; i < rg.size(); ++i) {
        if (rg[i]) *rs[i] = rg[i]->LocalPosition();
        if (lg[i]) *ls[i] = lg[i]->LocalPosition();
      }
      for (size_t i = 0; i < rg.size(); ++i) {
        if (rg[i] && lg[i]) {
          rg[i]->SetLocalPosition(*ls[i]);
          lg[i]->SetLocalPosition(*rs[i]);
        }
      }
      _right.NeedsToRestoreLeftHand = _left.NeedsToRestoreLeftHand = true;
    }
    return;
  }
  if (right)
    MirrorItem(_right, *right);
  else
    Restore(_right);
  if (left)
    MirrorItem(_left, *left);
  else
    Restore(_left);
}

void CharacterIK::MirrorItem(SwitchedWeapon& record, dusk::SceneObject& object) {
  Transform& item = object.GetTransform();
  if (record.Weapon.Get() == &item) return;  // Already on the other side.
  Restore(record);
  // The nearest bone above the item (guns hang under a weapon point, not under the hand itself).
  Transform* bone = item.Parent();
  while (bone && !_mirror.count(bone)) bone = bone->Parent();
  Transform* other = bone ? MirrorOf(bone) : nullptr;
  if (!other || other == bone) return;
  Record(record, item);
  record.SwitchedBone = other;
  const Vec3 forward = item.Forward();
  // The item keeps its place relative to the bone, now on the other one, turned inside out across it.
  const dusk::Quat inverse = dusk::Inverse(bone->Rotation());
  const Vec3 position = inverse * (item.Position() - bone->Position());
  const dusk::Quat rotation = dusk::Normalize(inverse * item.Rotation());
  item.SetParent(other, false);
  item.SetLocalPose(position, rotation);
  const Vec3 scale = item.LocalScale();
  item.SetLocalScale(Vec3(scale.x, -scale.y, scale.z));
  if (dusk::Dot(item.Forward(), forward) < 0) {
    item.SetLocalPosition(-item.LocalPosition());
    item.SetRotation(dusk::Normalize(dusk::AngleAxis(180, dusk::kUp) * item.Rotation()));
  }
}

void CharacterIK::Restore(SwitchedWeapon& record) {
  Transform* item = record.Weapon.Get();
  Transform* original = record.OriginalBone.Get();
  Transform* switched = record.SwitchedBone.Get();
  // An item returned to the pool or handed elsewhere since is left where it is.
  if (item && original && switched && item->Parent() == switched && !item->Owner().IsDestroying()) {
    item->SetParent(original, false);
    item->SetLocalPose(record.OriginalLocalPosition, record.OriginalLocalRotation);
    item->SetLocalScale(record.OriginalLocalScale);
    if (record.NeedsToRestoreLeftHand)
      if (BaseGun* gun = item->Owner().GetComponent<BaseGun>()) {
        const auto grips = Grips(*gun);
        const auto saved = Saved(record);
        for (size_t i = 0; i < grips.size(); ++i)
          if (grips[i]) grips[i]->SetLocalPosition(*saved[i]);
      }
  }
  record = SwitchedWeapon{};
}

void CharacterIK::Unmirror() {
  Restore(_right);
  Restore(_left);
}

}  // namespace duskline
