/*
 * Tests the render components as a scene uses them: objects are built in the World, stepped, drawn
 * through the RenderSystem into a hidden window, and judged by pixels, counts or component state.
 * The World and the RenderSystem are reached through global accessors, so the fixture sets up a
 * camera before each of its tests and clears both afterwards. Frame joins the step, the drawing
 * and the reading back; tests that need no picture only step the World. The material file test at
 * the end needs neither window nor scene.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Register.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/Outline.h"
#include "engine/render/components/ParticleSystem.h"
#include "engine/render/components/RenderSystem.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/render/components/Sky.h"
#include "engine/render/components/StaticBatchRoot.h"
#include "engine/render/components/TrailRenderer.h"
#include "engine/scene/World.h"

namespace dusk::test {
namespace {

/// Counts the visibility notices its object receives.
class Watcher final : public Component {
 public:
  int shown = 0, hidden = 0;
  static void Describe(Schema<Watcher>& s) {
    // The notices are bound to the methods by these names, so the strings must match the names
    // they are sent under.
    s.Message("OnBecameVisible", &Watcher::Shown).Message("OnBecameInvisible", &Watcher::Hidden);
  }
  void Shown() { ++shown; }
  void Hidden() { ++hidden; }
};

// Puts a main camera at z = -5, looking along +z, into the World on top of the base's window.
// Pictures come from the RenderSystem here, and the base's helpers read them through `pixels` and
// `camera`, which Frame refreshes.
class RenderComponentsTest : public RenderFixture {
 protected:
  void SetUp() override {
    // The base goes first, since it makes the window and the GL context.
    RenderFixture::SetUp();
    RegisterRender();
    RenderSystem::Get().SetScreenSize(kSize);
    SceneObject& eye = World::Get().Create("Eye");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPose({0, 0, -5}, kIdentity);
    lens = eye.AddComponent<Camera>();
    // Without fog a pixel keeps the material's own colour at whatever distance.
    lens->Fog = false;
  }
  void TearDown() override {
    // The order matters: the scene goes first, then the GPU copies, and the window last, because
    // releasing GL objects needs its context.
    World::Reset();
    RenderSystem::Get().ReleaseGpu();
    RenderFixture::TearDown();
  }

  // Adds a 1 m cube centred on `at`, so its near face lies at z - 0.5. The renderer belongs to its
  // object, and the reference is good only while that object lives.
  MeshRenderer& Box(Vec3 at, std::shared_ptr<const Material> material) {
    SceneObject& object = World::Get().Create("Box");
    object.GetTransform().SetPosition(at);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->SetMesh(box);
    renderer->SetSharedMaterials({std::move(material)});
    return *renderer;
  }

  void Frame() {
    World::Get().Step(1.0f / 30.0f);
    RenderSystem::Get().Draw();
    IVec2 size;
    ASSERT_TRUE(WindowTarget::ReadPixels(*window, pixels, size));
    pixelSize = size;
    // Taken after the step, so that AtWorld projects with the pose this picture was drawn from.
    camera = lens->View();
  }

  Camera* lens = nullptr;
  std::shared_ptr<const MeshData> box = std::make_shared<MeshData>(MakeBox(Vec3(1.0f)));
};

// Light does not change this colour, so tests can compare pixels with the numbers they passed in.
std::shared_ptr<Material> Unlit(Color color) {
  auto material = std::make_shared<Material>(ShaderId::Unlit);
  material->SetColor("_Color", color);
  return material;
}

TEST_F(RenderComponentsTest, CameraDrawsMeshRenderersAndIsTheMainCamera) {
  Box(kZero3, Unlit({1, 0, 0, 1}));
  Frame();
  EXPECT_EQ(Camera::Main(), lens);
  // The tolerance of 0.02 is about 5 of the 255 steps of a channel.
  EXPECT_NEAR(AtWorld(kZero3).r, 1.0f, 0.02f);
  EXPECT_NEAR(AtWorld(kZero3).g, 0.0f, 0.02f);
  EXPECT_GT(RenderSystem::Get().Stats().drawCalls, 1);
}

TEST_F(RenderComponentsTest, VisibilityNoticesGoOutWithoutDrawing) {
  MeshRenderer& renderer = Box({0, 0, 5}, Unlit({1, 1, 1, 1}));
  auto* watcher = renderer.Owner().AddComponent<Watcher>();
  World::Get().Step(0.03f);
  EXPECT_TRUE(renderer.IsVisible());
  EXPECT_EQ(watcher->shown, 1);
  // The camera stands at z = -5 and looks along +z, so this is 15 m behind it.
  renderer.GetTransform().SetPosition({0, 0, -20});
  World::Get().Step(0.03f);
  EXPECT_FALSE(renderer.IsVisible());
  EXPECT_EQ(watcher->hidden, 1);
  renderer.GetTransform().SetPosition({0, 0, 5});
  World::Get().Step(0.03f);
  // The step before has shown the box again, so hiding it now can only be due to the disabling.
  renderer.SetEnabled(false);
  World::Get().Step(0.03f);
  EXPECT_EQ(watcher->shown, 2);
  EXPECT_EQ(watcher->hidden, 2) << "a disabled renderer is seen by nobody";
}

TEST_F(RenderComponentsTest, MaterialInstancesBelongToOneRenderer) {
  auto shared = std::make_shared<Material>();
  MeshRenderer& a = Box({-1, 0, 0}, shared);
  MeshRenderer& b = Box({1, 0, 0}, shared);
  // Asking for the instance gives this renderer a copy of the shared material in its first slot;
  // `b` goes on using the shared one.
  Material* own = a.MaterialInstance();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->HasProperty("_Glow"));
  own->SetFloat("_Glow", 2.0f);
  EXPECT_EQ(a.MaterialInstance(), own) << "made once";
  EXPECT_EQ(shared->GetFloat("_Glow"), 0.0f);
  EXPECT_EQ(b.SharedMaterials()[0], shared);
  // The box has one slot, and an index past the slots gives null.
  EXPECT_EQ(a.MaterialInstance(3), nullptr);
}

TEST_F(RenderComponentsTest, SwitchingTheSunOffDarkensTheScene) {
  SceneObject& sunObject = World::Get().Create("Sun");
  // Pointing down and away from the camera, the sun strikes the box's near face, where the pixel
  // is read.
  sunObject.GetTransform().SetRotation(LookRotation(Vec3(0.3f, -0.5f, 1.0f)));
  auto* sun = sunObject.AddComponent<Light>();
  Box(kZero3, std::make_shared<Material>());
  Frame();
  const float lit = Luma(AtWorld({0, 0, -0.5f}));
  sun->SetEnabled(false);
  Frame();
  // Only a drop of 30 percent is asked for, since the environment's other light may still reach
  // the face.
  EXPECT_LT(Luma(AtWorld({0, 0, -0.5f})), lit * 0.7f);
}

TEST_F(RenderComponentsTest, ASkyColoursTheSceneUntilItGoes) {
  lens->Fog = true;
  // A copy, not a reference: the sky is about to change the original.
  const Environment before = RenderSystem::Get().environment;
  Frame();
  const Vec3 plain = At(kSize.x / 2, kSize.y / 2);

  SceneObject& owner = World::Get().Create("Sky");
  // Kept inactive while its fields are set, so that the sky first applies with all of them in
  // place.
  owner.SetActive(false);
  auto* sky = owner.AddComponent<Sky>();
  // With one colour for all four, the pixel read does not depend on which part of the sky lies
  // behind it.
  sky->Horizon = sky->Zenith = sky->Below = sky->Fog = {0.1f, 0.3f, 0.9f, 1.0f};
  sky->FogEnd = 60.0f;
  owner.SetActive(true);
  EXPECT_EQ(RenderSystem::Get().environment.fog, sky->Fog);
  EXPECT_EQ(RenderSystem::Get().environment.fogEnd, 60.0f);
  Frame();
  const Vec3 blue = At(kSize.x / 2, kSize.y / 2);
  // The sky's blue exceeds its red by 0.8; the picture must gain at least 0.3 of that over the
  // plain one.
  EXPECT_GT(blue.b - blue.r, plain.b - plain.r + 0.3f) << "the sky behind everything takes its colours";

  // Switched off and on it applies again; once gone it leaves the scene as it found it.
  sky->SetEnabled(false);
  EXPECT_EQ(RenderSystem::Get().environment.fog, before.fog);
  sky->SetEnabled(true);
  EXPECT_EQ(RenderSystem::Get().environment.fog, sky->Fog);
  Destroy(owner);
  Frame();
  EXPECT_EQ(RenderSystem::Get().environment.fog, before.fog);
  EXPECT_EQ(RenderSystem::Get().environment.fogEnd, before.fogEnd);
  EXPECT_EQ(RenderSystem::Get().environment.skyHorizon, before.skyHorizon);
  const Vec3 after = At(kSize.x / 2, kSize.y / 2);
  EXPECT_NEAR(after.b, plain.b, 0.02f);
  EXPECT_NEAR(after.r, plain.r, 0.02f);
}

TEST_F(RenderComponentsTest, ParticleSystemsRestartWhenShownAndAdvanceWithChildren) {
  SceneObject& effect = World::Get().Create("Effect");
  SceneObject& child = World::Get().Create("Sparks", &effect.GetTransform());
  // Hidden until both systems have their settings, because showing the effect is what starts them.
  effect.SetActive(false);
  auto* parent = effect.AddComponent<ParticleSystem>();
  auto* sparks = child.AddComponent<ParticleSystem>();
  for (ParticleSystem* s : {parent, sparks}) {
    s->Settings.rate = 0.0f;
    // One burst at 0 s and no rate make the counts exact.
    s->Settings.bursts = {{0.0f, 5}};
    s->Settings.lifetime = {2.0f, 2.0f};
  }
  effect.SetActive(true);
  // Only the parent is advanced by hand, yet the child must emit its five as well.
  parent->Advance(0.1f);
  EXPECT_EQ(parent->ParticleCount(), 5u);
  EXPECT_EQ(sparks->ParticleCount(), 5u);
  parent->Stop(true);
  // Three seconds outlast the 2 s lifetime, so the restart below begins with no particle left.
  parent->Advance(3.0f);
  EXPECT_FALSE(parent->IsAlive());
  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_TRUE(sparks->IsPlaying()) << "plays again on showing";
  // No time has passed since the showing, so the burst due at 0 s is still to come: the parent
  // holds only these two and the child none.
  parent->Emit(2);
  EXPECT_EQ(parent->ParticleCount(), 2u);
  EXPECT_EQ(sparks->ParticleCount(), 0u);
}

TEST_F(RenderComponentsTest, TrailFollowsItsObjectAndClears) {
  SceneObject& bullet = World::Get().Create("Bullet");
  auto* trail = bullet.AddComponent<TrailRenderer>();
  trail->SetSharedMaterials({Unlit({1, 1, 0, 1})});
  trail->Time = 1.0f;
  // Each step finds the bullet 0.5 m further on and leaves one point. The five steps take 0.15 s,
  // far less than the 1 s a point may last, so none has expired when they are counted.
  for (int i = 0; i < 5; ++i) {
    bullet.GetTransform().SetPosition({0.5f * static_cast<float>(i), 0, 0});
    World::Get().Step(0.03f);
  }
  EXPECT_EQ(trail->PointCount(), 5u);
  RenderSystem::Get().Draw();
  EXPECT_TRUE(trail->IsVisible());
  trail->Clear();
  EXPECT_EQ(trail->PointCount(), 0u);
}

TEST_F(RenderComponentsTest, SkinnedRendererFindsItsBonesByName) {
  MeshData data = MakeBox(Vec3(0.5f));
  // Index 1 is "Hand" in the bone names below, so the whole box hangs on that bone.
  for (MeshVertex& v : data.vertices) v.bones[0] = 1;
  data.boneNames = {"Hips", "Hand"};
  // With identity bind poses a bone's own matrix moves the vertices unaltered, which puts the
  // box's centre at the hand, at (1, 0.5, 0).
  data.bindPoses = {Mat4(1.0f), Mat4(1.0f)};
  SceneObject& body = World::Get().Create("Body");
  SceneObject& hips = World::Get().Create("Hips", &body.GetTransform());
  SceneObject& hand = World::Get().Create("Hand", &hips.GetTransform());
  hand.GetTransform().SetLocalPosition({1.0f, 0.5f, 0});
  auto* skin = body.AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMaterials({Unlit({0, 1, 0, 1})});
  // The bones are looked up without a step in between, so the hierarchy is built before the mesh
  // is set.
  skin->SetMesh(std::make_shared<MeshData>(data));
  ASSERT_EQ(skin->Bones.size(), 2u);
  EXPECT_EQ(skin->Bones[1].Get(), &hand.GetTransform());
  Frame();
  EXPECT_NEAR(AtWorld({1.0f, 0.5f, 0}).g, 1.0f, 0.02f);
  EXPECT_LT(AtWorld({-0.4f, -0.4f, 0}).g, 0.5f) << "nothing is left at the rest pose";
}

TEST_F(RenderComponentsTest, OutlineGrowsAroundSkinnedRenderersWhileEnabled) {
  MeshData data = MakeBox(Vec3(1.0f));
  data.boneNames = {"Root"};
  data.bindPoses = {Mat4(1.0f)};
  SceneObject& body = World::Get().Create("Body");
  SceneObject& skinObject = World::Get().Create("Skin", &body.GetTransform());
  auto* skin = skinObject.AddComponent<SkinnedMeshRenderer>();
  // No object here is called "Root", so the bone is given by hand instead of being found by name.
  skin->Bones = {&skinObject.GetTransform()};
  skin->SetSharedMaterials({Unlit({0, 1, 0, 1})});
  skin->SetMesh(std::make_shared<MeshData>(data));
  // Taken before the outline exists, to show later that adding and removing its slot leaves this
  // copy in place.
  Material* own = skin->MaterialInstance(0);
  // An unskinned renderer under the same body, which the outline must pass over.
  MeshRenderer& prop = Box({0, 3, 0}, Unlit({0, 1, 0, 1}));
  prop.GetTransform().SetParent(&body.GetTransform());
  // A plain background keeps the sky's colours out of the pixel beside the box.
  lens->Clear = ClearFlags::Color;
  // The box ends at x = 0.5 and the outline is 0.2 wide, so 0.6 falls inside the ring.
  const Vec3 besideTheBox{0.6f, 0, -0.5f};

  auto* outline = body.AddComponent<Outline>();
  outline->SetTint({1, 0, 0, 1});
  outline->SetWidth(0.2f);
  Frame();
  EXPECT_EQ(outline->OutlinedCount(), 1u) << "skinned renderers only";
  EXPECT_EQ(prop.MaterialCount(), 1u);
  EXPECT_NEAR(AtWorld(besideTheBox).r, 1.0f, 0.02f);
  EXPECT_NEAR(AtWorld({0, 0, -0.5f}).g, 1.0f, 0.02f) << "the mesh stays in front of its outline";
  // A new tint must reach an outline that is already showing.
  outline->SetTint({0, 0, 1, 1});
  Frame();
  EXPECT_NEAR(AtWorld(besideTheBox).b, 1.0f, 0.02f);

  outline->SetEnabled(false);
  Frame();
  EXPECT_LT(AtWorld(besideTheBox).b, 0.5f);
  EXPECT_EQ(skin->MaterialCount(), 1u);
  EXPECT_EQ(skin->MaterialInstance(0), own) << "the renderer's own copy survives";
}

TEST_F(RenderComponentsTest, StaticBatchRootMergesItsSceneryByCell) {
  SceneObject& street = World::Get().Create("Street");
  auto* root = street.AddComponent<StaticBatchRoot>();
  // The boxes at x 0.5 and 3 share a 10 m cell and the one at z = 40 falls in another: three
  // merged pieces, two batches.
  root->CellSize = 10.0f;
  auto red = Unlit({1, 0, 0, 1});
  std::vector<MeshRenderer*> pieces;
  for (Vec3 at : {Vec3(0.5f, 0, 0), Vec3(2.0f, 0, 0), Vec3(3.0f, 0, 0), Vec3(0, 0, 40)}) {
    MeshRenderer& piece = Box(at, red);
    piece.GetTransform().SetParent(&street.GetTransform());
    pieces.push_back(&piece);
  }
  // The mesh has one sub-mesh, so the second slot draws it again on top. Such a piece keeps its
  // own renderer, which is why three of the four are merged.
  pieces[1]->SetSharedMaterials({red, Unlit({0, 0, 1, 1})});  // An overlay slot: left alone.
  lens->Clear = ClearFlags::Color;
  lens->GetTransform().SetPosition({0, 0, -10});
  Frame();
  EXPECT_EQ(root->MergedCount(), 3u);
  EXPECT_EQ(root->BatchCount(), 2u) << "two cells";
  // A merged piece is switched off, so the red read below at its place comes from the batch.
  EXPECT_FALSE(pieces[0]->Enabled());
  EXPECT_TRUE(pieces[1]->Enabled());
  EXPECT_NEAR(AtWorld({0.5f, 0, -0.5f}).r, 1.0f, 0.02f) << "drawn by the batch";
  EXPECT_NEAR(AtWorld({3.0f, 0, -0.5f}).r, 1.0f, 0.02f);
  // Once drawn, a batch keeps its vertices and indices on the GPU alone, and goes on drawing from there.
  std::vector<MeshRenderer*> batches;
  street.GetComponentsInChildren(batches);
  size_t emptied = 0;
  for (const MeshRenderer* batch : batches) {
    // The pieces hang under the same street, so the batches are told apart by their object's name.
    if (batch->Owner().Name() != "Static Batch") continue;
    Bounds bounds;
    // The bounds have to outlive the vertices, as culling still needs them.
    EXPECT_TRUE(batch->WorldBounds(bounds)) << "still known where it is";
    emptied += batch->GetMesh()->vertices.empty() && batch->GetMesh()->indices.empty() ? 1 : 0;
  }
  // Both batches count, so the far one, 50 m from the camera, has been drawn as well.
  EXPECT_EQ(emptied, 2u);
  Frame();
  EXPECT_NEAR(AtWorld({0.5f, 0, -0.5f}).r, 1.0f, 0.02f) << "still drawn";
  // With its GPU copy gone as well, it draws nothing rather than read past its vertices.
  RenderSystem::Get().ReleaseGpu();
  Frame();
  EXPECT_LT(AtWorld({0.5f, 0, -0.5f}).r, 0.5f);
}

TEST_F(RenderComponentsTest, BatchesGoneBeforeAnyDrawAreNotWaitedFor) {
  // Scenery merged and dropped again in steps that draw nothing, as the scenes of battle after battle are in a world
  // run without drawing: the render system lets go of what it waited to upload.
  for (int scene = 0; scene < 3; ++scene) {
    SceneObject& street = World::Get().Create("Street");
    street.AddComponent<StaticBatchRoot>()->CellSize = 10.0f;
    for (Vec3 at : {Vec3(0.5f, 0, 0), Vec3(0, 0, 40)})
      Box(at, Unlit({1, 0, 0, 1})).GetTransform().SetParent(&street.GetTransform());
    World::Get().Step(1.0f / 30.0f);
    // Two in each round, not 4 and then 6: what the earlier rounds left waiting has been dropped.
    EXPECT_EQ(RenderSystem::Get().MeshesAwaitingUpload(), 2u) << "scene " << scene << ": its two batches";
    World::Get().Destroy(street);
    World::Get().Step(1.0f / 30.0f);
  }
  // One more step without drawing, after which the last round's meshes must be gone too.
  World::Get().Step(1.0f / 30.0f);
  EXPECT_EQ(RenderSystem::Get().MeshesAwaitingUpload(), 0u);
}

TEST(MaterialFileTest, ReadsShaderStateAndProperties) {
  struct Case {
    const char* json;
    const char* error;  // Empty: it reads.
  };
  const Case cases[] = {
      {R"({"Shader": "Overlay", "Blend": "Additive", "Queue": 3100, "Cull": "None",
           "Properties": {"_Color": "#88CCFF80", "_Glow": 1.5, "_MainTex": "Sprites/Frost", "_MainTex_ST": [2, 2]}})",
       ""},
      {R"({"Blend": "Alpha"})", "Shader: missing"},
      {R"({"Shader": "Shiny"})", "Shader: unknown \"Shiny\""},
      {R"({"Shader": "Lit", "Colour": "#fff"})", "Colour: unknown member or wrong type"},
      {R"({"Shader": "Lit", "Properties": {"_Color": "#ggg"}})", "Properties: _Color: bad colour \"#ggg\""},
      {R"({"Shader": "Lit", "Blend": "Soft"})", "Blend: expected Opaque, Alpha or Additive"},
  };
  // Reading must succeed exactly where the expected error is empty, and otherwise the message must
  // match to the letter, with the member's name in front.
  for (const Case& c : cases) {
    Json json;
    ASSERT_TRUE(Json::Parse(c.json, json)) << c.json;
    Material material;
    std::string error;
    EXPECT_EQ(ReadMaterial(json, material, error), std::string(c.error).empty()) << c.json;
    EXPECT_EQ(error, c.error);
  }
  // Reads the first case, the one that succeeds, again to look at the values it gave.
  Json json;
  ASSERT_TRUE(Json::Parse(cases[0].json, json));
  Material m;
  std::string error;
  ASSERT_TRUE(ReadMaterial(json, m, error));
  EXPECT_EQ(m.Shader(), ShaderId::Overlay);
  EXPECT_EQ(m.renderQueue, 3100);
  EXPECT_EQ(m.cull, CullMode::None);
  // The JSON does not mention depth writing; it is off as a result of what was read.
  EXPECT_FALSE(m.depthWrite);
  EXPECT_EQ(m.GetFloat("_Glow"), 1.5f);
  // The last two digits of the colour are its alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(m.GetColor("_Color").a, 128.0f / 255.0f, 1e-3f);
  // The file gives two numbers, and the remaining two of the vector read as 0.
  EXPECT_EQ(m.GetVector("_MainTex_ST"), Vec4(2, 2, 0, 0));
  EXPECT_FALSE(m.HasProperty("_MainTex")) << "the overlay shader reads no texture";
}

}  // namespace
}  // namespace dusk::test
