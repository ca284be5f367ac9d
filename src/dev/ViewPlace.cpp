// Viewers of templates, scene files and models.

#include "dev/Viewers.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Model.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace dusk::dev {

Viewers& Viewers::Get() {
  static Viewers viewers;
  return viewers;
}

const Viewer* Viewers::Find(const AssetEntry& entry) const {
  for (const Viewer& v : viewers_)
    if (v.claims(entry)) return &v;
  return nullptr;
}

namespace {

constexpr int kMaxInheritance = 16;  ///< Models deeper than this are taken to loop.
/// What a clip file is played on: every character shares this one's skeleton.
constexpr std::string_view kClipFigure = "Models/Zombies/ZombieBase";

/// The skeleton of a model: the file it names, or the model's own bones list, itself or through what it inherits.
std::shared_ptr<const Skeleton> SkeletonOf(const std::string& model, std::string& error) {
  std::string resource = model;
  for (int depth = 0; depth < kMaxInheritance && !resource.empty(); ++depth) {
    std::optional<std::string> text = ReadFile(AssetFile(resource, ".json"));
    Json json;
    if (!text || !Json::Parse(*text, json, &error)) break;
    if (const Json* path = json.Find("skeleton")) return Skeleton::Load(path->AsString(), &error).Shared();
    if (const Json* bones = json.Find("bones")) {
      Json only = Json::MakeObject();
      only["bones"] = *bones;
      auto skeleton = std::make_shared<Skeleton>();
      if (Skeleton::Parse(only, *skeleton, &error)) return skeleton;
      error = resource + ": bones: " + error;
      return nullptr;
    }
    const Json* base = json.Find("inherit");
    resource = base ? base->AsString() : std::string();
  }
  if (error.empty()) error = model + ": a skinned model with no skeleton";
  return nullptr;
}

/// Materials by the model's slot names: "Materials/NAME" when there is such a file, else a plain one (lit for the
/// default slot, unlit for the others, which are glows and flashes).
std::vector<std::shared_ptr<const Material>> ModelMaterials(const Model& model) {
  std::vector<std::shared_ptr<const Material>> materials;
  for (const std::string& name : model.materials) {
    if (name != "Default" && FileExists(AssetFile("Materials/" + name, ".json"))) {
      if (Asset<Material> m = Asset<Material>::Load("Materials/" + name)) {
        materials.push_back(m.Shared());
        continue;
      }
    }
    materials.push_back(std::make_shared<Material>(name == "Default" ? ShaderId::Lit : ShaderId::Unlit));
  }
  return materials;
}

/// Bone objects of the model's skeleton under `root`, in their rest pose.
bool AddBones(SceneObject& root, const std::string& model, std::string& error) {
  std::shared_ptr<const Skeleton> skeleton = SkeletonOf(model, error);
  if (!skeleton) return false;
  std::vector<Transform*> bones;
  for (int i = 0; i < skeleton->BoneCount(); ++i) {
    const Bone& bone = skeleton->GetBone(i);
    Transform* parent = bone.parent < 0 ? &root.GetTransform() : bones[static_cast<size_t>(bone.parent)];
    SceneObject& object = World::Get().Create(bone.name, parent);
    object.GetTransform().SetLocalPose(bone.rest.position, bone.rest.rotation);
    object.GetTransform().SetLocalScale(bone.rest.scale);
    bones.push_back(&object.GetTransform());
  }
  return true;
}

SceneObject* PlaceTemplate(const AssetEntry& e, std::string& error) {
  Asset<Template> t = Asset<Template>::Load(e.resource, &error);
  return t ? &t->Instantiate() : nullptr;
}

/// Whether a template's root holds a component of one of these types.
bool RootHolds(const AssetEntry& e, std::initializer_list<std::string_view> types) {
  const Json* components = HoldsAny(e, {"components"}) ? e.json.Find("components") : nullptr;
  for (const Json& c : components ? components->Items() : Json::Array{}) {
    const Json* type = c.Find("type");
    for (std::string_view t : types)
      if (type && type->AsString() == t) return true;
  }
  return false;
}

/// A screen as it is; a widget on a screen-space canvas of its own, where its anchors put it.
SceneObject* PlaceInterface(const AssetEntry& e, std::string& error) {
  Asset<Template> t = Asset<Template>::Load(e.resource, &error);
  if (!t) return nullptr;
  if (RootHolds(e, {"Canvas"})) return &t->Instantiate();
  SceneObject& canvas = World::Get().Create("ViewCanvas");
  canvas.AddComponent<Canvas>();
  return &t->Instantiate(&canvas.GetTransform());
}

SceneObject* PlaceScene(const AssetEntry& e, std::string& error) {
  if (!SceneLoader::LoadNow(e.resource, true)) error = e.resource + ": the scene did not load";
  return nullptr;
}

const bool kRegistered = [] {
  Viewers& v = Viewers::Get();
  v.Add({"model", [](const AssetEntry& e) { return e.resource.starts_with("Models/"); },
         [](const AssetEntry& e, std::string& error) { return PlaceModel(e.resource, error); }});
  v.Add({"clip",
         [](const AssetEntry& e) {
           const Json* bones = HoldsAny(e, {"bones"}) ? e.json.Find("bones") : nullptr;
           return HoldsAny(e, {"length"}) && bones && bones->IsObject();
         },
         [](const AssetEntry&, std::string& error) { return PlaceModel(std::string(kClipFigure), error); }, true, false,
         true});
  v.Add({"scene", [](const AssetEntry& e) { return HoldsAny(e, {"objects"}); }, PlaceScene, false, false, false, true});
  v.Add({"interface",
         [](const AssetEntry& e) {
           return RootHolds(e, {"Canvas", "RectTransform"});
         },
         PlaceInterface, false, true});
  v.Add({"template",
         [](const AssetEntry& e) {
           return HoldsAny(e, {"components", "children", "inherits"});
         },
         PlaceTemplate});
  return true;
}();

}  // namespace

SceneObject* PlaceModel(const std::string& resource, std::string& error) {
  Asset<Model> model = Asset<Model>::Load(resource, &error);
  if (!model) return nullptr;
  SceneObject& root = World::Get().Create(resource.substr(resource.rfind('/') + 1));
  const std::vector<std::shared_ptr<const Material>> materials = ModelMaterials(*model);
  bool skinned = false;
  for (const ModelPiece& piece : model->pieces) skinned = skinned || piece.mesh.IsSkinned();
  if (skinned && !AddBones(root, resource, error)) return nullptr;
  for (const ModelPiece& piece : model->pieces) {
    SceneObject& holder = piece.name.empty() ? root : World::Get().Create(piece.name, &root.GetTransform());
    // The cache's copy of the piece's mesh, shared with everything else that draws it.
    Asset<MeshData> mesh = Asset<MeshData>::Load(piece.name.empty() ? resource : resource + "#" + piece.name, &error);
    if (!mesh) return nullptr;
    // Exactly one material a slot of the piece: one more would draw the whole piece again over itself.
    const std::vector<std::shared_ptr<const Material>> slots(
        materials.begin(),
        materials.begin() +
            static_cast<std::ptrdiff_t>(std::min(materials.size(), std::max<size_t>(1, piece.mesh.subMeshes.size()))));
    if (piece.mesh.IsSkinned()) {
      auto* r = holder.AddComponent<SkinnedMeshRenderer>();
      r->RootBone = Ref<Transform>(root.GetTransform());
      r->SetMesh(mesh.Shared());
      r->SetSharedMaterials(slots);
    } else {
      auto* r = holder.AddComponent<MeshRenderer>();
      r->SetMesh(mesh.Shared());
      r->SetSharedMaterials(slots);
    }
  }
  return &root;
}

}  // namespace dusk::dev
