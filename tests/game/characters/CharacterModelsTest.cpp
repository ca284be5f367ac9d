// The characters' models as shipped: within budget, the head a piece of its own (hidden on a head kill), the zombies'
// eyes glowing in the head's one slot, and a body about 2 m tall with its feet on the ground, narrow enough for its
// capsule.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ModelLoader.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"

using namespace dusk;

namespace {

bool HasBone(const MeshData& mesh, const char* name) {
  return std::find(mesh.boneNames.begin(), mesh.boneNames.end(), name) != mesh.boneNames.end();
}

TEST(CharacterModels, KeepTheirBudgetHeadAndSize) {
  SetAssetRoot(dusk::source_tree::AssetsDir());
  struct Case {
    const char* path;
    bool glows;          ///< Zombie eyes (or lenses): unlit parts of the head.
    unsigned triangles;  ///< Budget.
    float depth;         ///< Front to back, m: within the capsule.
  };
  std::vector<Case> cases = {{"Models/Characters/Player", false, 800u, 0.64f}};
  // The survivors wear their own clothes and headwear on the player's body, and stay within its budget and capsule.
  std::vector<std::string> survivors;
  for (const char* survivor : {"Nurse", "Mechanic", "Marksman", "Cook", "Firefighter", "Scientist"})
    survivors.push_back(std::string("Models/Characters/Survivor_") + survivor);
  for (const std::string& survivor : survivors) cases.push_back({survivor.c_str(), false, 800u, 0.64f});
  std::vector<std::string> zombies;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(dusk::source_tree::AssetsDir()) + "/Models/Zombies"))
    zombies.push_back("Models/Zombies/" + entry.path().stem().string());
  // A boss is a bigger body on a wider capsule (0.42 m), its cleaver held out in front. The shield bearer holds its
  // riot shield out before its capsule, so that shots meet the shield before the body.
  for (const std::string& zombie : zombies) {
    const bool boss = zombie.find("/Boss_") != std::string::npos;
    const bool shield = zombie.ends_with("/ShieldBearer");
    cases.push_back({zombie.c_str(), true, boss ? 1000u : 800u, boss ? 1.1f : shield ? 0.8f : 0.64f});
  }
  EXPECT_GE(cases.size(), 27u) << "the player, the survivors and every zombie look";
  for (Case c : cases) {
    SCOPED_TRACE(c.path);
    ModelLoader loader;
    std::string error;
    std::optional<Model> model = loader.Load(c.path, error);
    ASSERT_TRUE(model) << error;
    EXPECT_LE(model->TriangleCount(), c.triangles);
    const MeshData* body = model->Find();
    const MeshData* head = model->Find("Head");
    ASSERT_TRUE(body && head);
    EXPECT_TRUE(HasBone(*head, "Head"));
    EXPECT_FALSE(HasBone(*body, "Head")) << "a head kill hides the head piece: none of it may stay on the body";
    EXPECT_EQ(body->subMeshes.size(), 1u) << "a second slot on the body would take the overlay material";
    EXPECT_EQ(model->materials.size(), 1u) << "the eyes draw with the rest of the body";
    const bool glow =
        std::any_of(head->vertices.begin(), head->vertices.end(), [](const MeshVertex& v) { return v.unlit == 1.0f; });
    EXPECT_EQ(glow, c.glows);
    EXPECT_EQ(head->subMeshes.size(), 1u);
    Bounds all = body->bounds;
    all.Encapsulate(head->bounds);
    EXPECT_NEAR(all.Min().y, 0.0f, 0.01f);
    EXPECT_GT(all.Max().y, 1.9f);
    EXPECT_LT(all.Max().y, 2.25f) << "taller than the capsule";
    EXPECT_LT(body->bounds.Size().z, c.depth) << "deeper than the capsule";
  }
}

}  // namespace
