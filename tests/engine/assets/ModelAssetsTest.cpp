// Every model the game ships loads, and keeps to what the game and the look ask of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/MeshChecks.h"
#include "engine/assets/ModelLoader.h"
#include "engine/base/Files.h"
#include "engine/scene/Asset.h"

namespace dusk {
namespace {

class ModelAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAssetRoot(DUSK_ASSETS_DIR); }

  Model Load(const std::string& path) {
    std::string error;
    std::optional<Model> model = loader.Load(path, error);
    EXPECT_TRUE(model) << error;
    return model ? std::move(*model) : Model{};
  }
  static bool HasBones(const MeshData& mesh, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (std::find(mesh.boneNames.begin(), mesh.boneNames.end(), name) == mesh.boneNames.end()) return false;
    }
    return true;
  }

  ModelLoader loader;
};

TEST_F(ModelAssetsTest, EveryModelLoadsFlatShadedAndClockwise) {
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(DUSK_ASSETS_DIR) + "/Models")) {
    if (entry.path().extension() != ".json") continue;
    std::string path = "Models/" + std::filesystem::relative(entry.path(), std::string(DUSK_ASSETS_DIR) + "/Models")
                                       .replace_extension()
                                       .generic_string();
    SCOPED_TRACE(path);
    Model model = Load(path);
    ASSERT_FALSE(model.pieces.empty());
    for (const ModelPiece& piece : model.pieces) test::ExpectFlatAndClockwise(piece.mesh);
    ++count;
  }
  EXPECT_GE(count, 17);
}

TEST_F(ModelAssetsTest, ZombiesKeepTheirBudgetHeadAndGlowingEyes) {
  for (const char* path : {"Models/Zombies/ZombieBase", "Models/Zombies/Fatty", "Models/Zombies/Runner"}) {
    SCOPED_TRACE(path);
    Model zombie = Load(path);
    EXPECT_LE(zombie.TriangleCount(), 700u);
    EXPECT_GE(zombie.TriangleCount(), 450u);
    const MeshData* body = zombie.Find();
    const MeshData* head = zombie.Find("Head");
    ASSERT_TRUE(body && head);
    // The head is its own renderer, hidden on a head kill: nothing of it stays on the body.
    EXPECT_TRUE(HasBones(*head, {"Head", "Jaw"}));
    EXPECT_FALSE(HasBones(*body, {"Head"}));
    EXPECT_TRUE(HasBones(*body, {"Hips", "Chest", "LeftHand", "RightHand", "LeftFoot", "RightFoot"}));
    ASSERT_EQ(zombie.materials.size(), 2u);
    EXPECT_EQ(zombie.materials[1], "Glow");
    EXPECT_EQ(body->subMeshes.size(), 1u) << "a second slot on the body would take the overlay material";
    ASSERT_EQ(head->subMeshes.size(), 2u);
    EXPECT_GT(head->subMeshes[1].indexCount, 0u);
    // Feet on the ground, about 2 m tall with the big head, arms out in the rest pose.
    Bounds all = body->bounds;
    all.Encapsulate(head->bounds);
    EXPECT_NEAR(all.Min().y, 0.0f, 0.01f);
    EXPECT_GT(all.Max().y, 1.9f);
    EXPECT_LT(all.Max().y, 2.2f);
    EXPECT_GT(all.Size().x, 1.7f);
  }
}

TEST_F(ModelAssetsTest, HandgunViewMovesItsPartsOnTheirOwnBones) {
  Model view = Load("Models/Weapons/PistolView");
  EXPECT_LE(view.TriangleCount(), 1500u);
  EXPECT_GE(view.TriangleCount(), 1000u);
  ASSERT_EQ(view.pieces.size(), 1u);
  const MeshData& mesh = view.pieces[0].mesh;
  EXPECT_TRUE(HasBones(mesh, {"Gun", "Slide", "Magazine", "Trigger", "Hammer", "RightHand", "LeftHand", "RightLowerArm",
                              "LeftLowerArm"}));
  // In front of the camera at the origin, below and right of the view's centre.
  Vec3 centre = mesh.bounds.center;
  EXPECT_GT(centre.x, 0.0f);
  EXPECT_LT(centre.y, 0.0f);
  EXPECT_GT(mesh.bounds.Max().z, 0.4f);
  // The slide's parts ride the slide bone, not the frame's.
  size_t slide = std::find(mesh.boneNames.begin(), mesh.boneNames.end(), "Slide") - mesh.boneNames.begin();
  size_t slideVertices = 0;
  for (const MeshVertex& v : mesh.vertices) slideVertices += v.bones[0] == slide;
  EXPECT_GT(slideVertices, 100u);
}

TEST_F(ModelAssetsTest, CoverAndSceneryFitTheLane) {
  struct Case {
    const char* path;
    float minHeight, maxHeight;  ///< Metres above the ground.
    size_t maxTriangles;
  };
  const Case cases[] = {
      {"Models/Street/Barricade", 0.75f, 1.1f, 700},  // Low cover that can be climbed: not 1.1..1.2.
      {"Models/Street/Crate", 0.95f, 1.05f, 600},      {"Models/Street/Sedan", 1.3f, 1.6f, 800},
      {"Models/Street/LampPost", 4.5f, 5.5f, 400},     {"Models/Street/Fence", 1.0f, 1.3f, 400},
      {"Models/Street/WallWindows", 2.9f, 3.1f, 500},  {"Models/Street/WaterTower", 15.0f, 22.0f, 1500},
      {"Models/Effects/MuzzleFlash", 0.0f, 0.1f, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Model model = Load(c.path);
    ASSERT_FALSE(model.pieces.empty());
    const Bounds& b = model.pieces[0].mesh.bounds;
    EXPECT_GE(b.Max().y, c.minHeight);
    EXPECT_LE(b.Max().y, c.maxHeight);
    EXPECT_LE(model.TriangleCount(), c.maxTriangles);
    EXPECT_FALSE(model.pieces[0].mesh.IsSkinned());
  }
}

TEST_F(ModelAssetsTest, TheAssetCacheServesModelsAndTheirPieces) {
  ModelLoader::RegisterAssetLoaders();
  std::string error;
  Asset<MeshData> body = Asset<MeshData>::Load("Models/Zombies/ZombieBase", &error);
  Asset<MeshData> head = Asset<MeshData>::Load("Models/Zombies/ZombieBase#Head", &error);
  ASSERT_TRUE(body && head) << error;
  EXPECT_TRUE(head->IsSkinned());
  EXPECT_EQ(Asset<Model>::Load("Models/Zombies/ZombieBase")->Find("Head"), head.Get()) << "one model behind both";
  EXPECT_FALSE(Asset<MeshData>::Load("Models/Zombies/ZombieBase#Tail", &error));
  EXPECT_EQ(error, "Models/Zombies/ZombieBase.json: has no piece \"Tail\"");
  EXPECT_FALSE(Asset<MeshData>::Load("Models/Nothing", &error));
  EXPECT_EQ(error, AssetFile("Models/Nothing", ".json") + ": missing");
}

}  // namespace
}  // namespace dusk
