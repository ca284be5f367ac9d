/*
 * Feeds small JSON models held in memory to ModelLoader and checks the meshes that come back. Each
 * test puts its texts into a Files object under paths without an extension, and the loader asks
 * that object's reader for the model and for whatever it names in turn: a skeleton, an inherited
 * model, a reused group. Many expectations are exact triangle counts and extents worked out from
 * the shapes in the text, so a change to how a shape is cut up, or to a default number of sides,
 * shows here. The last test goes the other way and checks that broken models are refused with a
 * message naming the file and the place.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/assets/MeshChecks.h"
#include "engine/assets/ModelLoader.h"
#include "engine/base/Json.h"

namespace dusk {
namespace {

using test::ExpectShadedAndClockwise;

// Positions are relative to the parent. With Hips at height 1, Head rests at (0, 1.5, 0) and the
// hands at (-0.5, 1.3, 0) and (0.5, 1.3, 0), which are the numbers the tests below count with.
constexpr const char* kSkeleton = R"({"bones": [
  {"name": "Hips", "parent": "", "position": [0, 1, 0]},
  {"name": "Head", "parent": "Hips", "position": [0, 0.5, 0]},
  {"name": "LeftHand", "parent": "Hips", "position": [-0.5, 0.3, 0]},
  {"name": "RightHand", "parent": "Hips", "position": [0.5, 0.3, 0]}]})";

/// A loader over files held in memory.
struct Files {
  // Keyed by path without ".json". The skeleton is there from the start, so a test adds only its
  // models.
  std::map<std::string, std::string> text{{"Skeletons/Test", kSkeleton}};
  // Stands in for reading from disk. The lambda keeps a pointer to this object and looks in the
  // map at each call, so texts may be added after construction, but a copied or moved Files would
  // leave its loader reading the old object's map.
  ModelLoader loader{[this](std::string_view path, Json& out, std::string& error) {
    auto it = text.find(std::string(path));
    std::string why;
    if (it != text.end() && Json::Parse(it->second, out, &why)) return true;
    // The parser's reason is used only when the text was found; otherwise the message says that
    // the file is missing. Tests on error messages rely on this form, with the extension added to
    // the path.
    error = fmt::format("{}.json: {}", path, it == text.end() ? "missing" : why);
    return false;
  }};
  // For models that ought to load: a failure is recorded with the loader's message, and the empty
  // result is passed on, so callers assert on it before dereferencing.
  std::optional<Model> Load(const std::string& path) {
    std::optional<Model> model = loader.Load(path, error);
    EXPECT_TRUE(model) << error;
    return model;
  }
  std::string error;
};

// The highest vertex whose first bone is the given palette index, or null when no vertex has it.
// Among equally high ones the first in the mesh wins.
const MeshVertex* Highest(const MeshData& mesh, int bone) {
  const MeshVertex* best = nullptr;
  for (const MeshVertex& v : mesh.vertices) {
    if (v.bones[0] == bone && (!best || v.position.y > best->position.y)) best = &v;
  }
  return best;
}

TEST(ModelLoaderTest, MergesShapesIntoOneShadedMesh) {
  Files files;
  files.text["Models/Two"] = R"({"palette": {"wood": "#806040"}, "parts": [
    {"shape": "box", "size": [1, 1, 1], "bevel": 0.1, "position": [0, 0.5, 0], "color": "wood"},
    {"shape": "cylinder", "radius": 0.2, "height": 1, "sides": 6, "position": [0, 1.5, 0], "color": "#ffffff"}]})";
  auto model = files.Load("Models/Two");
  ASSERT_TRUE(model);
  ASSERT_EQ(model->pieces.size(), 1u);
  const MeshData& mesh = model->pieces[0].mesh;
  // A bevelled box has 12 triangles on its faces, 24 along its twelve edges and 8 at its corners,
  // which makes 44. The six-sided cylinder has 12 round the side and 4 on each end, which makes
  // 20.
  EXPECT_EQ(mesh.TriangleCount(), 44u + 20u);
  EXPECT_FALSE(mesh.IsSkinned());
  ASSERT_EQ(mesh.subMeshes.size(), 1u);
  EXPECT_EQ(mesh.subMeshes[0].indexCount, mesh.indices.size());
  // The box reaches from 0 to 1 and the cylinder, one high about 1.5, from 1 to 2.
  EXPECT_NEAR(mesh.bounds.Min().y, 0.0f, 1e-6f);
  EXPECT_NEAR(mesh.bounds.Max().y, 2.0f, 1e-6f);
  ExpectShadedAndClockwise(mesh);

  // Bases are darker than tops, the crease where the cylinder enters the box darker still; all below white.
  float boxBottom = 1, boxTop = 0, cylinderFoot = 1, cylinderTop = 0;
  for (const MeshVertex& v : mesh.vertices) {
    // Sorts vertices by place, as the merged mesh no longer says which shape they came from. The
    // cylinder stays within 0.2 of the axis and begins at height 1, so it meets neither condition.
    bool box = std::fabs(v.position.x) > 0.21f || v.position.y < 0.9f;
    if (box && v.position.y < 0.01f) boxBottom = std::min(boxBottom, v.color.g);
    if (box && v.position.y > 0.99f && v.normal.y > 0.99f) boxTop = std::max(boxTop, v.color.g);
    if (!box && v.position.y < 1.01f) cylinderFoot = std::min(cylinderFoot, v.color.g);
    if (!box && v.position.y > 1.99f && v.normal.y > 0.99f) cylinderTop = std::max(cylinderTop, v.color.g);
  }
  // The four values start at the wrong end, lows at 1 and highs at 0, so a group that matched no
  // vertex makes these comparisons fail instead of passing unnoticed.
  EXPECT_LT(boxBottom, boxTop);
  EXPECT_LT(cylinderFoot, cylinderTop * 0.7f);
  EXPECT_LE(cylinderTop, 1.0f + 1e-6f);
  // The box's green is 0x60, or 96 of 255. Raised to 2.2 that is about 0.117, and with the factor
  // 1.08 for the top about 0.126; left unconverted it would be near 0.38, far outside the
  // tolerance.
  EXPECT_NEAR(boxTop, std::pow(0x60 / 255.0f, 2.2f) * 1.08f, 0.02f) << "palette colours become linear";
}

TEST(ModelLoaderTest, ATurnedPartDarkensTheCornerItComesNear) {
  // Turned 45 degrees, the cube's edge comes within 5 cm of the slab's corner; square to the axes it would stand
  // 15 cm off, beyond the slab's reach of 10 cm, and darken nothing.
  Files files;
  // The turned cube's edge lies 0.25 times the root of two, about 0.354, from its centre at x =
  // 1.4, so it comes to about x = 1.046 beside the slab's corner at x = 1. Unturned, its face
  // would stand at 1.15.
  files.text["Models/Corner"] = R"({"parts": [
    {"shape": "box", "size": [2, 0.2, 2], "position": [0, 0.1, 0], "color": "#808080"},
    {"shape": "box", "size": [0.5, 0.5, 0.5], "position": [1.4, 0.3, 1], "rotation": [0, 45, 0], "color": "#808080"}]})";
  auto model = files.Load("Models/Corner");
  ASSERT_TRUE(model);
  // Green of the upward-facing vertex at a corner. Position alone is not enough, since the side
  // faces have vertices at the same point with normals and shading of their own. The colour is
  // grey, so one channel speaks for all.
  const auto topAt = [&](Vec3 corner) {
    for (const MeshVertex& v : model->pieces[0].mesh.vertices)
      if (Length(v.position - corner) < 1e-4f && v.normal.y > 0.99f) return v.color.g;
    ADD_FAILURE() << "no top corner at " << corner.x << ", " << corner.z;
    return 0.0f;
  };
  const float near = topAt({1, 0.2f, 1}), far = topAt({-1, 0.2f, -1});
  EXPECT_GT(far, 0.0f);
  EXPECT_LT(near, far * 0.85f);
  // This corner is on the cube's side in x but 2 m away from it in z, so it must be exactly as
  // bright as the opposite one.
  EXPECT_FLOAT_EQ(topAt({1, 0.2f, -1}), far) << "a corner out of every other part's reach";
}

TEST(ModelLoaderTest, MirroringCopiesAcrossXAndSwapsSides) {
  Files files;
  files.text["Models/Hands"] = R"({"skeleton": "Skeletons/Test", "parts": [
    {"shape": "box", "size": [0.2, 0.1, 0.1], "position": [-0.6, 1.3, 0], "color": "#ff0000", "bone": "LeftHand", "mirror": true},
    {"shape": "sphere", "radius": 0.2, "position": [0.1, 1.5, 0], "color": "#00ff00", "bone": "Head", "mirror": true}]})";
  auto model = files.Load("Models/Hands");
  ASSERT_TRUE(model);
  const MeshData& mesh = model->pieces[0].mesh;
  // The palette holds just the bones in use: no part rides Hips, so it is absent. RightHand is
  // there only because mirroring moved the left hand's copy onto it.
  EXPECT_EQ(mesh.boneNames, (std::vector<std::string>{"Head", "LeftHand", "RightHand"}));
  ExpectShadedAndClockwise(mesh);
  for (const MeshVertex& v : mesh.vertices) {
    const std::string& bone = mesh.boneNames[v.bones[0]];
    EXPECT_EQ(v.weights[0], 1.0f);
    if (bone == "LeftHand" || bone == "RightHand") {
      // The box spans x from -0.7 to -0.5 and its copy 0.5 to 0.7, so each hand's vertices must be
      // on its own side. The sphere's copy stays on Head, which has no other side.
      EXPECT_GT(v.position.x * (bone == "LeftHand" ? -1.0f : 1.0f), 0.49f) << bone;
    }
  }
  // Bind poses undo each bone's rest place: the right hand's box tops out 0.05 above its bone, 0.1 to 0.2 out.
  const MeshVertex* top = Highest(mesh, 2);
  ASSERT_TRUE(top);
  // A bind pose takes a point from the model's space into its bone's. The box's top is at 1.35 and
  // the bone at 1.3, which leaves 0.05.
  Vec3 local(mesh.bindPoses[2] * Vec4(top->position, 1.0f));
  EXPECT_NEAR(local.y, 0.05f, 1e-5f);
  EXPECT_GT(local.x, 0.0f);
  EXPECT_LT(local.x, 0.2f + 1e-5f);
}

TEST(ModelLoaderTest, LooksInheritAndChangePaletteGroupsAndProportions) {
  Files files;
  files.text["Models/Hat"] = R"({"palette": {"felt": "#202020"}, "parts": [
    {"shape": "cylinder", "radius": 0.1, "height": 0.1, "color": "felt"}]})";
  files.text["Models/Base"] = R"({"skeleton": "Skeletons/Test", "palette": {"skin": "#00ff00"},
    "groups": {"head": [{"shape": "sphere", "radius": 0.1, "position": [0, 1.6, 0], "color": "skin"}],
               "hand": [{"shape": "box", "size": 0.1, "color": "skin"}]},
    "parts": [{"use": "head", "bone": "Head"}, {"use": "hand", "position": [-0.5, 1.3, 0], "bone": "LeftHand", "mirror": true}]})";
  // The inherited parts are kept and the hat is added to them. The base's "use": "head" now finds
  // this model's box, as a group of the same name replaces the inherited one, and "skin" turns
  // blue in the same way. The palette given with the hat changes its felt for that use.
  files.text["Models/Look"] = R"({"inherit": "Models/Base", "palette": {"skin": "#0000ff"},
    "proportions": {"Head": 2},
    "groups": {"head": [{"shape": "box", "size": 0.2, "position": [0, 1.6, 0], "color": "skin"}]},
    "parts": [{"use": "Models/Hat", "position": [0, 1.75, 0], "bone": "Head", "palette": {"felt": "#ff0000"}}]})";
  auto base = files.Load("Models/Base");
  auto look = files.Load("Models/Look");
  ASSERT_TRUE(base && look);
  const MeshData& b = base->pieces[0].mesh;
  const MeshData& l = look->pieces[0].mesh;
  // A sphere with default settings has 36 triangles, and the mirrored hand makes two boxes of 12.
  EXPECT_EQ(b.TriangleCount(), 36u + 24u);
  // The box that replaces the head has 12, the two hands 24, and the hat, a cylinder with the
  // default eight sides, 16 round the side and 6 on each end, or 28.
  EXPECT_EQ(l.TriangleCount(), 12u + 24u + 28u);
  bool red = false, blue = false;
  for (const MeshVertex& v : l.vertices) {
    // Red can only come from the hat's felt and blue only from the changed skin, so both overrides
    // must have taken effect.
    red = red || (v.color.r > 0.5f && v.color.g < 0.1f);
    blue = blue || (v.color.b > 0.5f && v.color.g < 0.1f);
    EXPECT_LT(v.color.g, 0.1f) << "the base's green is gone";
    // The head grew twice about its bone at 1.5: the box's top at 1.7 is now at 1.9, the hat's at 1.8 at 2.1.
    EXPECT_LE(v.position.y, 2.1f + 1e-5f);
  }
  EXPECT_TRUE(red && blue);
  // Growth is measured from the bone: the hat's top is 0.3 above it, twice that is 0.6, and 1.5 +
  // 0.6 = 2.1.
  EXPECT_NEAR(l.bounds.Max().y, 2.1f, 1e-5f);
  EXPECT_NEAR(l.bounds.Min().x, -0.55f, 1e-5f) << "hands keep their size";
}

TEST(ModelLoaderTest, RepeatsStepAndReuseReachesGroupsOfOtherModels) {
  Files files;
  files.text["Models/Kit"] = R"({"palette": {"wood": "#806040"}, "groups": {"picket": [
    {"shape": "box", "size": [0.1, 1, 0.02], "position": [0, 0.5, 0], "color": "wood"}]}})";
  // The part after # names a group in the other model. The picket's "wood" has to come from the
  // kit's palette, since the fence has none.
  files.text["Models/Fence"] = R"({"parts": [
    {"use": "Models/Kit#picket", "position": [-1, 0, 0], "repeat": {"count": 5, "step": [0.5, 0, 0]}},
    {"shape": "box", "size": [0.05, 0.05, 0.05], "color": "#ffffff", "repeat": {"count": 2, "step": [0, 1, 0]}, "mirror": true,
     "position": [1.5, 0, 0]}]})";
  auto model = files.Load("Models/Fence");
  ASSERT_TRUE(model);
  const MeshData& mesh = model->pieces[0].mesh;
  // Five pickets, and four small boxes because repeating and mirroring multiply: two steps on each
  // side.
  EXPECT_EQ(mesh.TriangleCount(), 5 * 12u + 4 * 12u);
  // Only the mirrored small boxes reach this far, to 1.5 plus half their width of 0.05. The
  // pickets end at 1.05.
  EXPECT_NEAR(mesh.bounds.Min().x, -1.525f, 1e-5f);
  EXPECT_NEAR(mesh.bounds.Max().x, 1.525f, 1e-5f);
  // The second small box, one step up, sets the top at 1 + 0.025, just above the pickets at 1.
  EXPECT_NEAR(mesh.bounds.Max().y, 1.025f, 1e-5f);
  ExpectShadedAndClockwise(mesh);
}

TEST(ModelLoaderTest, MaterialsAndPiecesSplitTheMesh) {
  Files files;
  files.text["Models/Zed"] = R"({"skeleton": "Skeletons/Test", "parts": [
    {"shape": "box", "size": 0.4, "position": [0, 1, 0], "color": "#808080", "bone": "Hips"},
    {"shape": "sphere", "radius": 0.2, "position": [0, 1.6, 0], "color": "#808080", "bone": "Head", "piece": "Head"},
    {"shape": "sphere", "radius": 0.03, "position": [0.05, 1.65, 0.18], "color": "#ffff00", "bone": "Head",
     "piece": "Head", "material": "Glow", "shade": false, "mirror": true}]})";
  auto model = files.Load("Models/Zed");
  ASSERT_TRUE(model);
  // A part that names no material goes into "Default".
  EXPECT_EQ(model->materials, (std::vector<std::string>{"Default", "Glow"}));
  ASSERT_EQ(model->pieces.size(), 2u);
  const MeshData* body = model->Find();
  const MeshData* head = model->Find("Head");
  ASSERT_TRUE(body && head);
  // The model has two materials, but the body uses one and so gets no empty slot for the other.
  EXPECT_EQ(body->subMeshes.size(), 1u);
  EXPECT_EQ(body->boneNames, std::vector<std::string>{"Hips"});
  EXPECT_EQ(head->boneNames, std::vector<std::string>{"Head"});
  ASSERT_EQ(head->subMeshes.size(), 2u);
  // Slots follow one another in the index list without a gap, which is also why the loop below can
  // run to the end of the list and meet only glow.
  EXPECT_EQ(head->subMeshes[1].firstIndex, head->subMeshes[0].indexCount);
  // The mirrored eye makes two spheres of 36 triangles, with three indices each.
  EXPECT_EQ(head->subMeshes[1].indexCount, 2 * 36u * 3);
  for (uint32_t i = head->subMeshes[1].firstIndex; i < head->indices.size(); ++i) {
    // With shading off the colour stays as written, so the green of #ffff00 must be a full 1 even
    // right against the head.
    EXPECT_NEAR(head->vertices[head->indices[i]].color.g, 1.0f, 1e-6f) << "unshaded glow";
  }
  EXPECT_EQ(model->TriangleCount(), 12u + 3 * 36u);
}

TEST(ModelLoaderTest, UnlitPartsStayInTheirSlotNearAndFar) {
  Files files;
  files.text["Models/Eyes"] = R"({"skeleton": "Skeletons/Test", "parts": [
    {"shape": "box", "size": 0.4, "bevel": 0.05, "position": [0, 1.6, 0], "color": "#808080", "bone": "Head"},
    {"shape": "box", "size": 0.05, "bevel": 0.01, "position": [0.05, 1.65, 0.22], "color": "#ffff00", "bone": "Head",
     "unlit": true, "shade": false}]})";
  auto model = files.Load("Models/Eyes");
  ASSERT_TRUE(model);
  EXPECT_EQ(model->materials, std::vector<std::string>{"Default"});
  const MeshData* mesh = model->Find();
  // The bevels are there to give this model a coarse form, as a mesh of plain boxes has none.
  ASSERT_TRUE(mesh && mesh->coarse);
  for (const MeshData* form : {mesh, mesh->coarse.get()}) {
    ASSERT_EQ(form->subMeshes.size(), 1u);
    int unlit = 0;
    for (const MeshVertex& v : form->vertices) {
      // Blue tells the two parts apart, since #ffff00 has none and the grey has some. Unlit must
      // be exactly 1 on the eye and 0 elsewhere, with no value in between.
      EXPECT_EQ(v.unlit, v.color.b < 0.01f ? 1.0f : 0.0f) << "the yellow eye alone";
      unlit += v.unlit > 0.0f ? 1 : 0;
    }
    // Without this, a form that had dropped the eye altogether would pass the check above.
    EXPECT_GT(unlit, 0);
  }
}

TEST(ModelLoaderTest, APicturePartIsTexturedEdgeToEdgeAndTheRestNot) {
  Files files;
  // A lens turned to face the eye, beside a plain box: the lens's corners of u and v meet its rim, whatever it was
  // turned by.
  files.text["Models/Lens"] = R"({"parts": [
    {"shape": "cylinder", "radius": 0.02, "height": 0.002, "sides": 12, "rotation": [90, 0, 0], "position": [0, 1, 0],
     "color": "#ffffff", "picture": true},
    {"shape": "box", "size": 0.1, "position": [0.3, 0, 0], "color": "#808080"}]})";
  auto model = files.Load("Models/Lens");
  ASSERT_TRUE(model);
  const MeshData* mesh = model->Find();
  ASSERT_TRUE(mesh);
  // Starts inside out, low at 1 and high at 0, so that the first vertices of the lens set both.
  Vec2 low(1.0f), high(0.0f);
  for (const MeshVertex& v : mesh->vertices) {
    // The box spans x from 0.25 to 0.35 and the lens stays within 0.02 of zero, so x alone
    // separates them.
    if (v.position.x > 0.2f) {
      EXPECT_EQ(v.uv, Vec2(0.0f)) << "the box has no picture";
      continue;
    }
    low = glm::min(low, v.uv);
    high = glm::max(high, v.uv);
    // Across the lens, u follows x and v its height (the cylinder's own z, turned upright).
    EXPECT_NEAR(v.uv.x, v.position.x / 0.04f + 0.5f, 1e-4f);
    // The 0.04 is the lens's diameter: its top at y = 1.02 is half a picture from the middle. Only
    // the distance is compared, so either direction of v passes.
    EXPECT_NEAR(std::abs(v.uv.y - 0.5f), std::abs(v.position.y - 1.0f) / 0.04f, 1e-4f);
  }
  EXPECT_NEAR(low.x, 0.0f, 1e-4f);
  EXPECT_NEAR(high.x, 1.0f, 1e-4f);
  EXPECT_NEAR(low.y, 0.0f, 0.02f);  // Twelve sides: the rim reaches the top and bottom at a corner.
  EXPECT_NEAR(high.y, 1.0f, 0.02f);
}

TEST(ModelLoaderTest, ASmoothPartSharesNormalsAcrossItsSidesButKeepsItsFlatEnds) {
  Files files;
  // The same twelve-sided cylinder twice, smooth at the origin and plain beside it.
  files.text["Models/Round"] = R"({"parts": [
    {"shape": "cylinder", "radius": 0.1, "height": 0.2, "sides": 12, "color": "#808080", "smooth": true},
    {"shape": "cylinder", "radius": 0.1, "height": 0.2, "sides": 12, "position": [1, 0, 0], "color": "#808080"}]})";
  auto model = files.Load("Models/Round");
  ASSERT_TRUE(model);
  const MeshData* mesh = model->Find();
  ASSERT_TRUE(mesh);
  size_t smoothTriangles = 0, plainTriangles = 0;
  // Each triangle belongs to the cylinder its first corner lies on: the smooth one stays within
  // 0.1 of x = 0 and the plain one within 0.1 of x = 1.
  for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    (mesh->vertices[mesh->indices[t]].position.x > 0.5f ? plainTriangles : smoothTriangles) += 1;
  }
  EXPECT_EQ(smoothTriangles, plainTriangles) << "smoothing costs no triangles";
  float plainMiss = 0.0f;
  int sides = 0, ends = 0;
  for (const MeshVertex& v : mesh->vertices) {
    EXPECT_NEAR(Length(v.normal), 1.0f, 1e-4f);
    const bool plain = v.position.x > 0.5f;
    // The centre is taken at the vertex's own height, so the outward direction is level, as the
    // normal of a round side should be.
    const Vec3 centre = plain ? Vec3(1.0f, v.position.y, 0.0f) : Vec3(0.0f, v.position.y, 0.0f);
    if (std::fabs(v.normal.y) > 0.99f) {
      // Only the smooth cylinder's ends are counted, to prove further down that smoothing has left
      // them flat.
      ends += plain ? 0 : 1;
      continue;  // An end cap: flat on both.
    }
    const Vec3 outward = Normalize(v.position - centre);
    if (plain) {
      // Keeps the largest gap between a plain side's normal and the round's. With twelve sides a
      // face's normal is 15 degrees off at its corners, a gap of about 0.26, hence the limit of
      // 0.2 at the end.
      plainMiss = std::max(plainMiss, Length(v.normal - outward));
    } else {
      ++sides;
      // The side's corners take the outward normal of the round it stands for; the 90-degree rim stays sharp.
      EXPECT_NEAR(Length(v.normal - outward), 0.0f, 1e-3f) << v.position.x << " " << v.position.z;
    }
  }
  // Shows that the loop met both sides and flat ends on the smooth cylinder; with no such
  // vertices, its checks would have passed without testing anything.
  EXPECT_GT(sides, 0);
  EXPECT_GT(ends, 0);
  EXPECT_GT(plainMiss, 0.2f) << "a plain part keeps its faces' own normals";
}

TEST(ModelLoaderTest, PiecesHaveAFarFormWithTheSameSlotsAndBones) {
  Files files;
  files.text["Models/Far"] = R"({"skeleton": "Skeletons/Test", "parts": [
    {"shape": "box", "size": [0.4, 0.4, 0.4], "bevel": 0.05, "position": [0, 1, 0], "color": "#808080", "bone": "Hips"},
    {"shape": "limb", "from": [0, 1, 0], "to": [-0.5, 1.3, 0], "radius": 0.05, "sides": 5, "round": 2,
     "color": "#808080", "bone": "LeftHand"},
    {"shape": "cylinder", "radius": 0.1, "height": 0.2, "sides": 16, "position": [0, 1.3, 0], "color": "#808080",
     "bone": "Hips", "material": "Glow"},
    {"shape": "sphere", "radius": 0.2, "position": [0, 1.6, 0], "color": "#808080", "bone": "Head", "piece": "Head"}]})";
  files.text["Models/Plain"] = R"({"parts": [{"shape": "box", "size": 1, "color": "#808080"}]})";
  auto model = files.Load("Models/Far");
  ASSERT_TRUE(model);
  const MeshData* body = model->Find();
  ASSERT_TRUE(body && body->coarse);
  // The far form comes to 56 triangles: 12 for the box, 16 for the limb with five sides and two
  // flat ends, and 28 for the cylinder with eight sides.
  const MeshData& far = *body->coarse;
  // A plain box, a flat-ended limb and an 8-sided cylinder instead of a bevelled box, rounded ends and 16 sides.
  EXPECT_EQ(far.TriangleCount(), 12u + (2 * 5 + 2 * 3) + (2 * 8 + 2 * 6));
  EXPECT_LT(far.TriangleCount(), body->TriangleCount());
  // Vertices refer to bones by palette index, so the same names in the same order let one set of
  // bone transforms fit both forms.
  EXPECT_EQ(far.boneNames, body->boneNames);
  EXPECT_EQ(far.bindPoses.size(), body->bindPoses.size());
  ASSERT_EQ(far.subMeshes.size(), body->subMeshes.size());
  // The second slot is the glowing cylinder alone, 28 triangles or 84 indices, so simplifying must
  // not move parts between slots.
  EXPECT_EQ(far.subMeshes[1].indexCount, (2u * 8 + 2 * 6) * 3);
  // Its extent stays that of the modelled piece, within the bevels and rounded ends left out.
  EXPECT_LE(Length(far.bounds.Max() - body->bounds.Max()), 0.06f);
  for (const MeshVertex& v : far.vertices) EXPECT_LT(v.bones[0], far.boneNames.size());
  // A sphere of 4 rings and 6 sides has no simpler form; a plain box neither.
  EXPECT_FALSE(model->Find("Head")->coarse);
  // The coarse form is null when nothing simpler can be built, so code that draws from afar has to
  // check for that.
  auto plain = files.Load("Models/Plain");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->Find()->coarse);
}

TEST(ModelLoaderTest, FacesBuriedInASolidBoxOfTheirPieceAreLeftOut) {
  Files files;
  // A wall 0.3 m thick, its front at z = -0.15. The plate's back lies on the wall's front and its front stands out;
  // the stud is set into the wall up to its front face, which lies flush with the wall's front, turned outward.
  // Glass (another slot) and a part of another piece hide nothing, nor do parts on bones, which move apart; the
  // bevelled box hides nothing up close but does in its far form, a plain box.
  files.text["Models/Boned"] = R"({"skeleton": "Skeletons/Test", "parts": [
    {"shape": "box", "size": 1, "color": "#808080", "bone": "Hips"},
    {"shape": "box", "size": 0.2, "color": "#808080", "bone": "Hips"}]})";
  // In z the wall spans -0.15 to 0.15, the plate -0.25 to -0.15 and the stud -0.15 to -0.05. So
  // the plate loses its back face, and the stud loses every face but its front.
  files.text["Models/Wall"] = R"({"parts": [
    {"shape": "box", "size": [4, 3, 0.3], "color": "#808080"},
    {"shape": "box", "size": [1, 1, 0.1], "position": [-1, 0, -0.2], "color": "#808080"},
    {"shape": "box", "size": [0.2, 0.2, 0.1], "position": [1, 1, -0.1], "color": "#808080"},
    {"shape": "box", "size": [1, 1, 0.4], "position": [0, -3, 0], "color": "#808080", "material": "Glass"},
    {"shape": "box", "size": [0.2, 0.2, 0.2], "position": [0, -3, 0], "color": "#808080"},
    {"shape": "box", "size": [0.2, 0.2, 0.2], "position": [0, 0, 0], "color": "#808080", "piece": "Sign"},
    {"shape": "box", "size": [2, 2, 2], "bevel": 0.1, "position": [0, 5, 0], "color": "#808080"},
    {"shape": "box", "size": [0.5, 0.5, 0.5], "position": [0, 5, 0], "color": "#808080"}]})";
  auto model = files.Load("Models/Wall");
  ASSERT_TRUE(model);
  const MeshData* main = model->Find();
  ASSERT_TRUE(main && main->coarse);
  constexpr uint32_t kBevelledBox = 44;
  // Wall 12, plate 10, stud 2 (its front), glass and what it holds 12 + 12; then the bevelled box and the box
  // inside it 12.
  const uint32_t kept = 12 + 10 + 2 + 12 + 12;
  // The first group keeps 48 triangles, so this is 48 + 44 + 12 = 104. Here the box inside the
  // bevelled one is kept whole.
  EXPECT_EQ(main->TriangleCount(), kept + kBevelledBox + 12);
  // In the far form the bevelled box is a plain one of 12 and hides the box inside it, which
  // leaves 48 + 12 = 60.
  EXPECT_EQ(main->coarse->TriangleCount(), kept + 12);
  // The sign sits in the middle of the wall but is a piece of its own, so all its faces stay.
  EXPECT_EQ(model->Find("Sign")->TriangleCount(), 12u);
  ExpectShadedAndClockwise(*main);
  auto boned = files.Load("Models/Boned");
  ASSERT_TRUE(boned);
  // The small box is wholly inside the large one, yet both keep their 12 triangles, even though
  // they share a bone.
  EXPECT_EQ(boned->Find()->TriangleCount(), 24u);
}

TEST(ModelLoaderTest, FaultsNameTheFileAndThePlace) {
  // The model's text and a stretch of the message it must cause. Many entries leave out the file's
  // name or the end of the sentence, as only a substring is looked for.
  struct Case {
    const char* text;
    const char* error;
  };
  // In the case that passes the limit, a sphere of 48 sides and 48 rings has 2 * 48 * 47 = 4512
  // triangles, so one row of 64 already makes 288768. The message names the part in the group, not
  // the use that repeats the row.
  const Case cases[] = {
      {R"({"parts": [{"shape": "cube", "color": "#fff"}]})", "Models/Bad.json: parts[0].shape: unknown shape \"cube\""},
      {R"({"parts": [{"shape": "box", "size": "big", "color": "#ffffff"}]})",
       "Models/Bad.json: parts[0].size: expected"},
      {R"({"parts": [{"shape": "sphere", "radius": 0.1, "rings": 900, "color": "#ffffff"}]})",
       "parts[0].rings: 900 is outside"},
      {R"({"parts": [{"shape": "box", "size": -1, "color": "#ffffff"}]})",
       "parts[0].size: each scale must be above zero"},
      {R"({"parts": [{"shape": "box", "size": 1, "bevel": 0.6, "color": "#ffffff"}]})", "parts[0].bevel: at most half"},
      {R"({"parts": [{"shape": "box", "colour": "#ffffff"}]})", "parts[0].colour: unknown member"},
      {R"({"parts": [{"shape": "box"}]})", "parts[0].color: missing"},
      {R"({"parts": [{"shape": "box", "color": "skin"}]})", "parts[0].color: no palette colour \"skin\""},
      {R"({"parts": [{"shape": "box", "color": "#ffffff", "bone": "Head"}]})",
       "parts[0].bone: no bone \"Head\" in a model without"},
      {R"({"skeleton": "Skeletons/Test", "parts": [{"shape": "box", "color": "#ffffff", "bone": "Tail"}]})",
       "parts[0].bone: no bone \"Tail\" in Skeletons/Test.json"},
      {R"({"skeleton": "Skeletons/Test", "parts": [{"shape": "box", "color": "#ffffff", "bone": "Hips"},
          {"shape": "box", "color": "#ffffff"}]})",
       "Models/Bad.json: parts[1]: needs a bone"},
      {R"({"skeleton": "Skeletons/Test", "proportions": {"Tail": 2}})",
       "Models/Bad.json: proportions.Tail: no bone \"Tail\" in Skeletons/Test.json"},
      {R"({"parts": [{"shape": "lathe", "profile": [[0, 0], [-1, 1]], "color": "#ffffff"}]})",
       "parts[0].profile[1]: a radius"},
      {R"({"parts": [{"shape": "extrude", "outline": [[0, 0], [1, 0], [2, 0]], "depth": 1, "color": "#ffffff"}]})",
       "parts[0].outline: encloses no area"},
      {R"({"parts": [{"use": "arm"}]})", "parts[0].use: no group \"arm\""},
      {R"({"groups": {"loop": [{"use": "loop"}]}, "parts": [{"use": "loop"}]})",
       "groups.loop[0].use: \"loop\" nests too deep"},
      {R"({"parts": [{"use": "Models/Missing"}]})", "Models/Missing.json: missing"},
      {R"({"inherit": "Models/Bad"})", "Models/Bad.json: inherits or reuses itself"},
      {R"({"parts": [{"use": "Models/Inner"}]})", "Models/Inner.json: parts[0].radius: missing"},
      {"{\"parts\": [\n  {\"shape\": }]}", "Models/Bad.json: line 2"},
      {R"({"parts": {}})", "Models/Bad.json: parts: expected a list"},
      {R"({"groups": {"row": [{"shape": "sphere", "radius": 1, "sides": 48, "rings": 48, "color": "#ffffff",
                                  "repeat": {"count": 64, "step": [1, 0, 0]}}]},
          "parts": [{"use": "row", "repeat": {"count": 64, "step": [0, 1, 0]}}]})",
       "groups.row[0]: the model passes 200000 triangles"},
      {R"({"parts": [{"shape": "box", "position": [0, 1e30, 0], "color": "#ffffff"}]})",
       "parts[0].position: expected 3 numbers within ±10000, found"},
      {R"({"parts": [7]})", "Models/Bad.json: parts[0]: expected an object, found"},
      {R"({"skeleton": "Skeletons/Test", "bones": []})", "Models/Bad.json: bones: give a skeleton or bones, not both"},
      {R"({"bones": [{"name": "Root"}, {"name": "Arm", "parent": "Leg"}]})",
       "Models/Bad.json: bones[1].parent: no earlier bone"},
      {R"({"parts": [{"use": "Models/Inner#arm"}]})", "parts[0].use: Models/Inner.json has no group \"arm\""},
      {R"({"parts": [{"shape": "box", "color": "#ffffff", "repeat": {"count": 0, "step": [1, 0, 0]}}]})",
       "parts[0].repeat.count: 0 is outside"},
  };
  for (const Case& c : cases) {
    // A new loader for each case, so nothing read for one text can answer for the next under the
    // same path.
    Files files;
    files.text["Models/Bad"] = c.text;
    // Broken on purpose, as its sphere has no radius: a case that uses the whole model must get an
    // error naming this file and not the one that was asked for.
    files.text["Models/Inner"] = R"({"parts": [{"shape": "sphere", "color": "#ffffff"}]})";
    std::string error;
    // Calls the loader directly, because the helper in Files would count the expected failure
    // against the test.
    EXPECT_FALSE(files.loader.Load("Models/Bad", error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nwanted: " << c.error;
  }
}

}  // namespace
}  // namespace dusk
