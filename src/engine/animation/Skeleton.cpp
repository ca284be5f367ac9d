/*
 * Builds skeletons from JSON and answers lookups over their bones. Load goes through the asset
 * cache, where the loader set by RegisterLoader reads the file and hands it to Parse. Parse
 * appends the bones in file order, and Finish then derives the rest pose, the humanoid slots and
 * the mirror table from the complete list, so it has to run last.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/JsonReader.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace dusk {

bool Skeleton::Parse(const Json& json, Skeleton& out, std::string* error) {
  JsonReader reader(error);
  // Starts from an empty skeleton, so nothing of an earlier parse survives. A failure further down
  // leaves the bones read so far without the tables of Finish; the result is usable only when
  // Parse returns true.
  out = Skeleton();
  if (!reader.Members(json, "", {"comment", "bones"})) return false;
  const Json* bones = json.Find("bones");
  if (!bones || !bones->IsArray()) return reader.Fail("", "needs a \"bones\" array");
  for (size_t i = 0; i < bones->Size(); ++i) {
    const Json& b = (*bones)[i];
    std::string where = "bones[" + std::to_string(i) + "]";
    if (!reader.Members(b, where, {"name", "parent", "position", "rotation", "scale"})) return false;
    Bone bone;
    if (!reader.String(b, "name", where, bone.name, true)) return false;
    if (out.FindBone(bone.name) >= 0) return reader.Fail(where, "repeats the bone \"" + bone.name + "\"");
    std::string parent;
    if (!reader.String(b, "parent", where, parent, false)) return false;
    if (!parent.empty()) {
      // Only bones already read can be found here, so a parent's index is smaller than its child's
      // and no cycle can form. A walk in index order therefore meets parents first. A bone that
      // names no parent keeps -1, and several such roots are accepted.
      bone.parent = out.FindBone(parent);
      if (bone.parent < 0) return reader.Fail(where, "parent \"" + parent + "\" is not an earlier bone");
    }
    Vec3 euler{0.0f};
    if (!reader.Vector(b, "position", where, bone.rest.position) || !reader.Vector(b, "rotation", where, euler) ||
        !reader.Vector(b, "scale", where, bone.rest.scale))
      return false;
    bone.rest.rotation = Euler(euler);
    out.bones_.push_back(std::move(bone));
  }
  out.Finish();
  return true;
}

Asset<Skeleton> Skeleton::Load(std::string_view path, std::string* error) { return Asset<Skeleton>::Load(path, error); }

void Skeleton::RegisterLoader() {
  AssetCache::SetLoader(typeid(Skeleton), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
    Json json;
    if (!ReadJsonAsset(path, json, error)) return nullptr;
    auto skeleton = std::make_shared<Skeleton>();
    std::string reason;
    if (Parse(json, *skeleton, &reason)) return skeleton;
    error = path + ": " + reason;
    return nullptr;
  });
}

int Skeleton::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Skeleton::Finish() {
  rest_.clear();
  for (const Bone& b : bones_) rest_.push_back(b.rest);
  for (int s = 0; s < kHumanBoneCount; ++s) human_[s] = FindBone(HumanBoneName(static_cast<HumanBone>(s)));
  humanoid_ = true;
  for (HumanBone required :
       {HumanBone::Hips, HumanBone::Spine, HumanBone::Head, HumanBone::LeftUpperArm, HumanBone::LeftLowerArm,
        HumanBone::LeftHand, HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand,
        HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot, HumanBone::RightUpperLeg,
        HumanBone::RightLowerLeg, HumanBone::RightFoot})
    humanoid_ = humanoid_ && HumanBoneIndex(required) >= 0;
  // One entry per bone, holding a valid index even without a counterpart. "LeftHand" loses its
  // first 4 letters and looks up "RightHand"; if that is absent, the bone maps to itself.
  mirror_.resize(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    const std::string& name = bones_[i].name;
    int other = -1;
    if (name.rfind("Left", 0) == 0) other = FindBone("Right" + name.substr(4));
    if (name.rfind("Right", 0) == 0) other = FindBone("Left" + name.substr(5));
    mirror_[i] = other >= 0 ? other : static_cast<int>(i);
  }
}

}  // namespace dusk
