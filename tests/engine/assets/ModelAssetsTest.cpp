// Every model the game ships loads, and keeps to what the game and the look ask of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "engine/assets/MeshChecks.h"
#include "engine/assets/ModelLoader.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/scene/Asset.h"

namespace dusk {
namespace {

// Points asset loading at the source tree before each test and hands the test a loader of its own.
// GoogleTest builds a new fixture object for each test, so no test meets a model that the loader
// member read for another.
class ModelAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAssetRoot(dusk::source_tree::AssetsDir()); }

  // A failed load is recorded without stopping the test, and an empty Model comes back in its
  // place. Callers must therefore assert that there are pieces, or that Find gave something,
  // before they use the result.
  Model Load(const std::string& path) {
    std::string error;
    std::optional<Model> model = loader.Load(path, error);
    EXPECT_TRUE(model) << error;
    return model ? std::move(*model) : Model{};
  }
  // True when each of the names is in the mesh's palette, whatever the order and whatever other
  // bones are there. A single missing name makes it false, so EXPECT_FALSE is only precise with a
  // list of one name.
  static bool HasBones(const MeshData& mesh, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (std::find(mesh.boneNames.begin(), mesh.boneNames.end(), name) == mesh.boneNames.end()) return false;
    }
    return true;
  }

  ModelLoader loader;
};

TEST_F(ModelAssetsTest, EveryModelLoadsShadedAndClockwise) {
  // Counts the models checked, since a walk that found no files would otherwise pass without
  // having tested anything.
  int count = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(dusk::source_tree::AssetsDir()) + "/Models")) {
    if (entry.path().extension() != ".json") continue;
    // Turns the file's place on disk into the name the loader takes: Street/Crate.json below the
    // Models folder becomes Models/Street/Crate. The generic form keeps forward slashes on every
    // platform.
    std::string path =
        "Models/" + std::filesystem::relative(entry.path(), std::string(dusk::source_tree::AssetsDir()) + "/Models")
                        .replace_extension()
                        .generic_string();
    SCOPED_TRACE(path);
    Model model = Load(path);
    // This assertion ends the whole test, so files the walk has not reached yet go unchecked after
    // the first model without pieces.
    ASSERT_FALSE(model.pieces.empty());
    for (const ModelPiece& piece : model.pieces) test::ExpectShadedAndClockwise(piece.mesh);
    ++count;
  }
  EXPECT_GE(count, 17);
}

TEST_F(ModelAssetsTest, ZombiesKeepTheirBudgetHeadAndGlowingEyes) {
  for (const char* path : {"Models/Zombies/ZombieBase", "Models/Zombies/Fatty", "Models/Zombies/Runner"}) {
    SCOPED_TRACE(path);
    Model zombie = Load(path);
    // The model's count adds up all its pieces, so the limits of 450 and 700 hold for body and
    // head together.
    EXPECT_LE(zombie.TriangleCount(), 700u);
    EXPECT_GE(zombie.TriangleCount(), 450u);
    const MeshData* body = zombie.Find();
    const MeshData* head = zombie.Find("Head");
    ASSERT_TRUE(body && head);
    // The head is its own renderer, hidden on a head kill: nothing of it stays on the body.
    EXPECT_TRUE(HasBones(*head, {"Head", "Jaw"}));
    EXPECT_FALSE(HasBones(*body, {"Head"}));
    EXPECT_TRUE(HasBones(*body, {"Hips", "Chest", "LeftHand", "RightHand", "LeftFoot", "RightFoot"}));
    // The eyes are unlit parts of the head's one slot, drawn with the body in one call.
    EXPECT_EQ(zombie.materials.size(), 1u);
    EXPECT_EQ(body->subMeshes.size(), 1u) << "a second slot on the body would take the overlay material";
    EXPECT_EQ(head->subMeshes.size(), 1u);
    // One fully unlit vertex on the head is enough to pass, while the body may not have even a
    // partly unlit one.
    EXPECT_TRUE(
        std::any_of(head->vertices.begin(), head->vertices.end(), [](const MeshVertex& v) { return v.unlit == 1.0f; }));
    EXPECT_TRUE(
        std::none_of(body->vertices.begin(), body->vertices.end(), [](const MeshVertex& v) { return v.unlit > 0.0f; }));
    // Feet on the ground, about 2 m tall with the big head, arms out in the rest pose.
    Bounds all = body->bounds;
    // The bounds were copied from the body, so growing them here leaves the mesh as it was. The
    // height has to be measured over both pieces, because the head is no part of the body's own
    // bounds.
    all.Encapsulate(head->bounds);
    EXPECT_NEAR(all.Min().y, 0.0f, 0.01f);
    EXPECT_GT(all.Max().y, 1.9f);
    EXPECT_LT(all.Max().y, 2.2f);
    EXPECT_GT(all.Size().x, 1.7f);
  }
}

// What a first-person view draws at once: the main piece (arms, gun, throwing hand, flash) and the attachments its
// star level shows. Below five stars the default magazine, from two the widget, above two the silencer, above three
// the fitted scope in place of the iron sights, at five the gold magazine; the loaded round and the rocket can show
// at any level.
TEST_F(ModelAssetsTest, WeaponViewsMoveTheirPartsOnTheirOwnBonesWithinBudget) {
  // A piece that can be shown or hidden by itself, and the one bone that its whole mesh must
  // follow.
  struct Attachment {
    const char* piece;
    const char* bone;
  };
  // What one weapon's view must hold. The attachments have to name every piece beside the main
  // one, as the number of pieces is compared exactly further down.
  struct Case {
    const char* name;
    const char* movingBone;   ///< The part that cycles or opens on a shot or reload.
    const char* fittedScope;  ///< The scope piece fitted above three stars, or "".
    std::vector<Attachment> attachments;
  };
  const Case cases[] = {
      {"Pistol",
       "Slide",
       "Scope2",
       {{"IronSights", "Slide"},
        {"Scope2", "Weapon"},
        {"Scope3", "Weapon"},
        {"Silencer", "Weapon"},
        {"BulletInMag", "Magazine"},
        {"DefaultClip", "Magazine"},
        {"TwoStarWidget", "Weapon"},
        {"FiveStarClip", "Magazine"}}},
      {"Ranger",
       "Charger",
       "Scope1",
       {{"IronSights", "Weapon"},
        {"Scope1", "Weapon"},
        {"Silencer", "Weapon"},
        {"BulletInMag", "Magazine"},
        {"DefaultClip", "Magazine"},
        {"TwoStarWidget", "Weapon"},
        {"FiveStarClip", "Magazine"}}},
      {"Breaker",
       "Pump",
       "Scope1",
       {{"IronSights", "Weapon"},
        {"Scope1", "Weapon"},
        {"DefaultClip", "Weapon"},
        {"TwoStarWidget", "Weapon"},
        {"FiveStarClip", "Weapon"}}},
      {"Magnet",
       "Bolt",
       "",
       {{"Silencer", "Weapon"},
        {"BulletInMag", "Magazine"},
        {"DefaultClip", "Magazine"},
        {"TwoStarWidget", "Weapon"},
        {"FiveStarClip", "Magazine"}}},
      {"Stork",
       "Bolt",
       "",
       {{"Silencer", "Weapon"}, {"DefaultClip", "Weapon"}, {"TwoStarWidget", "Weapon"}, {"FiveStarClip", "Weapon"}}},
      {"Mule",
       "Trigger",
       "",
       {{"Rocket", "Rocket"}, {"DefaultClip", "Weapon"}, {"TwoStarWidget", "Weapon"}, {"FiveStarClip", "Weapon"}}},
      {"Hailstorm",
       "Breech",
       "Scope1",
       {{"IronSights", "Breech"},
        {"Scope1", "Weapon"},
        {"DefaultClip", "Weapon"},
        {"TwoStarWidget", "Breech"},
        {"FiveStarClip", "Weapon"}}},
      {"Mastiff",
       "Hammer",
       "Scope2",
       {{"IronSights", "Slide"},
        {"Scope2", "Slide"},
        {"Scope3", "Slide"},
        {"DefaultClip", "Weapon"},
        {"TwoStarWidget", "Slide"},
        {"FiveStarClip", "Weapon"}}},
      {"Twinfang",
       "Breech",
       "Scope1",
       {{"IronSights", "Breech"},
        {"Scope1", "Weapon"},
        {"DefaultClip", "Weapon"},
        {"TwoStarWidget", "Breech"},
        {"FiveStarClip", "Weapon"}}},
      {"Bulwark",
       "Charger",
       "Scope1",
       {{"IronSights", "Weapon"},
        {"Scope1", "Weapon"},
        {"BulletInMag", "Magazine"},
        {"DefaultClip", "Magazine"},
        {"TwoStarWidget", "Weapon"},
        {"FiveStarClip", "Magazine"}}},
      {"Kestrel",
       "Charger",
       "Scope1",
       {{"IronSights", "Weapon"},
        {"Scope1", "Weapon"},
        {"Silencer", "Weapon"},
        {"BulletInMag", "Magazine"},
        {"DefaultClip", "Magazine"},
        {"TwoStarWidget", "Weapon"},
        {"FiveStarClip", "Magazine"}}},
  };
  // Tells whether a piece is drawn at a star level. The fitted scope differs between weapons, so
  // it is passed in, and a scope that isn't the fitted one falls through to the last line and is
  // never counted. For the Pistol, one star draws IronSights, BulletInMag and DefaultClip; five
  // stars draw Scope2, Silencer, BulletInMag, TwoStarWidget and FiveStarClip, while Scope3 stays
  // out at every level.
  auto shown = [](std::string_view piece, std::string_view fittedScope, int stars) {
    if (piece == "DefaultClip") return stars < 5;
    if (piece == "TwoStarWidget") return stars > 1;
    if (piece == "Silencer") return stars > 2;
    if (piece == "IronSights") return fittedScope.empty() || stars <= 3;
    if (piece == fittedScope) return stars > 3;
    if (piece == "FiveStarClip") return stars > 4;
    return piece == "BulletInMag" || piece == "Rocket";
  };
  // Counts the vertices that follow the bone alone, those with practically all their weight in the
  // first slot. When the bone isn't in the palette, the index equals the palette's size, which no
  // valid vertex index matches, so the count is zero rather than an error.
  auto ridden = [](const MeshData& mesh, const char* bone) {
    size_t index = std::find(mesh.boneNames.begin(), mesh.boneNames.end(), bone) - mesh.boneNames.begin();
    size_t count = 0;
    for (const MeshVertex& v : mesh.vertices) count += v.bones[0] == index && v.weights[0] > 0.99f;
    return count;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model view = Load(std::string("Models/Weapons/") + c.name + "View");
    const MeshData* main = view.Find();
    ASSERT_TRUE(main);
    EXPECT_TRUE(HasBones(*main, {"Weapon", "RightHand", "LeftHand", "ThrowHand", "ThrowGrenade", "Flash", "Trigger"}));
    // The 24 is a box's six faces with four corners each. A bone that is listed but carries next
    // to nothing fails here.
    EXPECT_GE(ridden(*main, c.movingBone), 24u) << c.movingBone << " moves with the frame";  // A box at least.
    // In front of the camera at the origin, below and right of the view's centre.
    EXPECT_GT(main->bounds.center.x, 0.0f);
    EXPECT_LT(main->bounds.center.y, 0.0f);
    EXPECT_GT(main->bounds.Max().z, 0.4f);
    // The extra one is the main piece: the Pistol has eight attachments, so its view must have
    // nine pieces. A piece added to a model but not to the table fails here.
    ASSERT_EQ(view.pieces.size(), c.attachments.size() + 1);
    for (const Attachment& a : c.attachments) {
      const MeshData* piece = view.Find(a.piece);
      ASSERT_TRUE(piece) << a.piece;
      // The palette must hold this bone and no other. The next check then makes sure that each
      // vertex gives it its full weight, so the piece moves rigidly.
      ASSERT_EQ(piece->boneNames, std::vector<std::string>{a.bone}) << a.piece;
      EXPECT_EQ(ridden(*piece, a.bone), piece->vertices.size()) << a.piece;
    }
    // Both limits hold at each star level, not just for the fullest view. The main piece is always
    // drawn, and the lookups below can be dereferenced because the loop above has asserted that
    // each attachment exists.
    for (int stars = 1; stars <= 5; ++stars) {
      size_t drawn = main->TriangleCount();
      for (const Attachment& a : c.attachments) {
        if (shown(a.piece, c.fittedScope, stars)) drawn += view.Find(a.piece)->TriangleCount();
      }
      EXPECT_LE(drawn, 1500u) << stars << " stars";
      EXPECT_GE(drawn, 900u) << stars << " stars";
    }
  }
}

TEST_F(ModelAssetsTest, CoverAndSceneryFitTheLane) {
  struct Case {
    const char* path;
    // Limits for the top of the bounds, not for the distance from bottom to top, so a model whose
    // origin isn't at ground level is measured wrongly.
    float minHeight, maxHeight;  ///< Metres above the ground.
    size_t maxTriangles;
  };
  const Case cases[] = {
      {"Models/Street/Barricade", 0.75f, 1.1f, 700},  // Low cover that can be climbed: not 1.1..1.2.
      {"Models/Street/Crate", 0.95f, 1.05f, 800},      {"Models/Street/Sedan", 1.3f, 1.6f, 1100},
      {"Models/Street/LampPost", 4.5f, 5.5f, 400},     {"Models/Street/Fence", 1.0f, 1.3f, 400},
      {"Models/Street/WallWindows", 2.9f, 3.1f, 500},  {"Models/Street/WaterTower", 15.0f, 22.0f, 1500},
      {"Models/Effects/MuzzleFlash", 0.0f, 0.1f, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Model model = Load(c.path);
    ASSERT_FALSE(model.pieces.empty());
    // Height and skinning are checked on the first piece only, while the triangle limit further
    // down counts the whole model.
    const Bounds& b = model.pieces[0].mesh.bounds;
    EXPECT_GE(b.Max().y, c.minHeight);
    EXPECT_LE(b.Max().y, c.maxHeight);
    EXPECT_LE(model.TriangleCount(), c.maxTriangles);
    // These models stand still as a whole, so their meshes must carry no bones.
    EXPECT_FALSE(model.pieces[0].mesh.IsSkinned());
  }
}

TEST_F(ModelAssetsTest, TheAssetCacheServesModelsAndTheirPieces) {
  ModelLoader::RegisterAssetLoaders();
  std::string error;
  Asset<MeshData> body = Asset<MeshData>::Load("Models/Zombies/ZombieBase", &error);
  // The part after # picks a piece by name; without it the path gives the main piece.
  Asset<MeshData> head = Asset<MeshData>::Load("Models/Zombies/ZombieBase#Head", &error);
  ASSERT_TRUE(body && head) << error;
  EXPECT_TRUE(head->IsSkinned());
  // Compares addresses, not contents: the piece served by itself must be the very mesh inside the
  // cached model, not a second copy.
  EXPECT_EQ(Asset<Model>::Load("Models/Zombies/ZombieBase")->Find("Head"), head.Get()) << "one model behind both";
  EXPECT_FALSE(Asset<MeshData>::Load("Models/Zombies/ZombieBase#Tail", &error));
  // A missing piece is reported under the model's path as it was asked for, whereas the missing
  // file below is named through AssetFile.
  EXPECT_EQ(error, "Models/Zombies/ZombieBase.json: has no piece \"Tail\"");
  EXPECT_FALSE(Asset<MeshData>::Load("Models/Nothing", &error));
  EXPECT_EQ(error, AssetFile("Models/Nothing", ".json") + ": missing");
}

TEST_F(ModelAssetsTest, APieceMergedIntoTheMainOneClosesEachOfItsSubMeshes) {
  ModelLoader::RegisterAssetLoaders();
  std::string error;
  // The plus sign asks for the main piece with the named one merged in, instead of the named one
  // alone.
  Asset<MeshData> whole = Asset<MeshData>::Load("Models/Zombies/ZombieBase#+Head", &error);
  ASSERT_TRUE(whole) << error;
  const MeshData& body = *Asset<MeshData>::Load("Models/Zombies/ZombieBase");
  const MeshData& head = *Asset<MeshData>::Load("Models/Zombies/ZombieBase#Head");
  // Runs the same checks on the near and the coarse form. The assertion below needs a coarse form
  // on all three meshes, so a body or head without one fails the test.
  for (const auto& [merged, own, piece] :
       {std::tuple{whole.Get(), &body, &head}, std::tuple{whole->coarse.get(), body.coarse.get(), head.coarse.get()}}) {
    ASSERT_TRUE(merged && own && piece);
    EXPECT_EQ(merged->TriangleCount(), own->TriangleCount() + piece->TriangleCount());
    // Slots are matched by position, so the merged mesh has as many as the piece with more of
    // them.
    ASSERT_EQ(merged->subMeshes.size(), std::max(own->subMeshes.size(), piece->subMeshes.size()));
    ASSERT_EQ(merged->parts.size(), 1u);
    EXPECT_EQ(merged->parts[0].name, "Head");
    ASSERT_EQ(merged->parts[0].ranges.size(), merged->subMeshes.size());
    for (size_t slot = 0; slot < merged->subMeshes.size(); ++slot) {
      const SubMesh& all = merged->subMeshes[slot];
      // The merged-in piece must be the last stretch of each slot, so that a slot can be drawn
      // without it just by stopping early. If a slot held 900 indices of the body and then 600 of
      // the head, the range would start 900 in and end with the slot at 1500.
      const SubMesh& part = merged->parts[0].ranges[slot];
      // A slot that the piece doesn't have still gets a range, with a count of zero, placed at the
      // slot's end.
      const uint32_t pieceCount = slot < piece->subMeshes.size() ? piece->subMeshes[slot].indexCount : 0;
      EXPECT_EQ(part.indexCount, pieceCount);
      EXPECT_EQ(part.firstIndex + part.indexCount, all.firstIndex + all.indexCount) << "the part closes the slot";
    }
    // The head's vertices keep their bones by name in the union of both palettes.
    const MeshVertex& first = merged->vertices[own->vertices.size()];
    EXPECT_EQ(merged->boneNames[first.bones[0]], piece->boneNames[piece->vertices[0].bones[0]]);
    EXPECT_TRUE(std::find(merged->boneNames.begin(), merged->boneNames.end(), "Head") != merged->boneNames.end());
  }
  EXPECT_FALSE(Asset<MeshData>::Load("Models/Zombies/ZombieBase#+Hat", &error));
  EXPECT_EQ(error, "Models/Zombies/ZombieBase.json: has no piece \"Hat\"");
}

}  // namespace
}  // namespace dusk
