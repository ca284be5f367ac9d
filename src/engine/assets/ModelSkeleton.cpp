/*
 * Turns a JSON list of bones into model-space rest matrices in one pass. Find sees only the bones
 * stored so far, so a parent must be listed before its children; this rules out loops and means a
 * parent's matrix is final when a child uses it.
 */
#include "engine/assets/ModelSkeleton.h"

#include <fmt/format.h>

#include "engine/assets/ModelJson.h"
#include "engine/base/Json.h"

namespace dusk {

bool ModelSkeleton::Read(const Json& bones, const std::string& file, std::string& error) {
  // A read that fails midway keeps the bones before the bad one, so the list is complete only
  // after true.
  bones_.clear();
  if (!bones.IsArray()) {
    error = fmt::format("{}: bones: expected an array, found {}", file, bones.TypeName());
    return false;
  }
  for (size_t i = 0; i < bones.Size(); ++i) {
    JsonPlace place(bones[i], file, fmt::format("bones[{}]", i), error);
    ModelBone bone;
    std::string parent;
    Vec3 position(0.0f), rotation(0.0f);
    if (!place.Members({"name", "parent", "position", "rotation"}) || !place.String("name", bone.name, true) ||
        !place.String("parent", parent) || !place.Vector("position", position) || !place.Vector("rotation", rotation)) {
      return false;
    }
    if (Find(bone.name) >= 0) return place.Fail("name", fmt::format("bone \"{}\" is listed twice", bone.name));
    Mat4 local = TRS(position, Euler(rotation), kOne3);
    if (!parent.empty()) {
      bone.parent = Find(parent);
      if (bone.parent < 0) return place.Fail("parent", fmt::format("no earlier bone \"{}\"", parent));
      // Parent first, then local: under an unrotated parent at height 1, an offset of 0.5 up ends
      // at 1.5.
      local = bones_[static_cast<size_t>(bone.parent)].rest * local;
    }
    bone.rest = local;
    bones_.push_back(std::move(bone));
  }
  return true;
}

int ModelSkeleton::Find(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace dusk
