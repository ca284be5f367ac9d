// Checkers of the asset kinds of the render, model, animation and audio modules. Models and sound recipes are known
// by their folders (the loaders find them there), sprites by their extension, the others by the members they hold.

#include "dev/Checks.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Model.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Texture.h"

namespace dusk::dev {
namespace {

bool InFolder(const AssetEntry& e, std::string_view folder) {
  return e.parsed && e.resource.starts_with(folder) && e.resource.size() > folder.size() &&
         e.resource[folder.size()] == '/';
}

const Json* Member(const AssetEntry& e, const char* name) {
  return e.parsed && e.json.IsObject() ? e.json.Find(name) : nullptr;
}

/// Loads through the asset cache, as the game would, and keeps the reason when it fails.
template <typename T>
void LoadAsset(const AssetEntry& e, std::vector<std::string>& errors) {
  std::string error;
  if (!Asset<T>::Load(e.resource, &error)) errors.push_back(error.empty() ? e.resource + ": cannot be loaded" : error);
}

const bool kRegistered = [] {
  Checks& c = Checks::Get();
  c.Add({"models", [](const AssetEntry& e) { return InFolder(e, "Models"); }, LoadAsset<Model>});
  c.Add({"skeletons",
         [](const AssetEntry& e) {
           const Json* bones = Member(e, "bones");
           return bones && bones->IsArray() && !InFolder(e, "Models");
         },
         LoadAsset<Skeleton>});
  c.Add({"clips",
         [](const AssetEntry& e) {
           const Json* bones = Member(e, "bones");
           return (Member(e, "length") || (bones && bones->IsObject()) || Member(e, "curves")) && !InFolder(e, "Audio");
         },
         LoadAsset<AnimationClip>});
  c.Add({"controllers", [](const AssetEntry& e) { return Member(e, "layers") && !InFolder(e, "Audio"); },
         LoadAsset<AnimatorController>});
  c.Add({"sounds", [](const AssetEntry& e) { return InFolder(e, "Audio"); },
         [](const AssetEntry& e, std::vector<std::string>& errors) {
           SoundRecipe recipe;
           std::string error;
           if (!ParseRecipe(e.json, recipe, error)) errors.push_back(e.file + ": " + error);
         }});
  c.Add({"materials", [](const AssetEntry& e) { return Member(e, "Shader") != nullptr; },
         [](const AssetEntry& e, std::vector<std::string>& errors) {
           Material material;
           std::string error;
           if (!ReadMaterial(e.json, material, error)) errors.push_back(e.file + ": " + error);
         }});
  c.Add({"sprites", [](const AssetEntry& e) { return e.extension == ".svg"; },
         [](const AssetEntry& e, std::vector<std::string>& errors) {
           std::string error;
           if (!Texture::LoadSvg(e.file, {0, 0}, &error)) errors.push_back(e.file + ": " + error);
         }});
  return true;
}();

}  // namespace
}  // namespace dusk::dev
