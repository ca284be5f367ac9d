// The street behind the menu shows while the menu is idle and hides for a battle on its way or running, and without
// a menu; its walkers come back into the fog once they reach the viewer. The shipped street walks its zombies by
// their own root motion and brings no sun of its own: a hidden directional light would still take the sun's place
// and leave the battle unlit.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Register.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/SourceTree.h"
#include "engine/render/Register.h"
#include "engine/render/components/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/meta/MenuBackdrop.h"
#include "game/meta/Register.h"

namespace duskline::test {
namespace {

class MenuBackdropTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    dusk::SceneObject& root = w.Create("Backdrop");
    street = &w.Create("Street", &root.GetTransform());
    backdrop = root.AddComponent<MenuBackdrop>();
    backdrop->Scene = street;
  }

  dusk::SceneObject* street = nullptr;
  MenuBackdrop* backdrop = nullptr;
};

TEST_F(MenuBackdropTest, ShowsOnlyWithTheIdleMenu) {
  Frames(1);
  EXPECT_FALSE(backdrop->Showing()) << "no menu yet";

  MakeMenu();
  Frames(2);
  ASSERT_TRUE(backdrop->Showing());

  struct Case {
    const char* what;
    GameState state;
    bool loading;
  };
  for (const Case& c :
       {Case{"a map loading", GameState::Ready, true}, Case{"a battle", GameState::Playing, false},
        Case{"a sub-level result", GameState::LevelUp, false}, Case{"a defeat", GameState::Lost, false}}) {
    menu->state = c.state;
    menu->IsSceneLoading = c.loading;
    Frames(1);
    EXPECT_FALSE(backdrop->Showing()) << c.what;
    EXPECT_FALSE(street->ActiveInHierarchy()) << c.what;
    menu->state = GameState::Ready;
    menu->IsSceneLoading = false;
    Frames(1);
    EXPECT_TRUE(backdrop->Showing()) << "back from " << c.what;
  }

  dusk::Destroy(menu->Owner());
  Frames(2);
  EXPECT_FALSE(backdrop->Showing()) << "the menu is gone";
}

TEST_F(MenuBackdropTest, WalkerPastTheViewerReturnsIntoTheFog) {
  MakeMenu();
  street->GetTransform().SetPosition({10, 0, 5});
  dusk::SceneObject& body = w.Create("Walker", &street->GetTransform());
  body.GetTransform().SetLocalPosition({1.5f, 0, 1.0f});
  backdrop->Walkers.emplace_back(body.AddComponent<dusk::Animator>());
  backdrop->NearZ = 2;
  backdrop->FarZ = 40;
  Frames(1);
  dusk::Vec3 at = body.GetTransform().LocalPosition();
  EXPECT_NEAR(at.z, 39.0f, 1e-3f);
  EXPECT_NEAR(at.x, 1.5f, 1e-3f);

  menu->state = GameState::Playing;
  body.GetTransform().SetLocalPosition({1.5f, 0, 1.0f});
  Frames(1);
  EXPECT_NEAR(body.GetTransform().LocalPosition().z, 1.0f, 1e-3f) << "a hidden street stands still";
}

TEST_F(MenuBackdropTest, ShippedStreetWalksItsZombiesUnderTheDefaultSun) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, since SetAssetRoot changes what it names
  std::string previousRoot = dusk::AssetRoot();
  dusk::SetAssetRoot(dusk::source_tree::AssetsDir());
  dusk::Template::RegisterLoader();
  dusk::ModelLoader::RegisterAssetLoaders();
  dusk::RegisterRender();
  dusk::RegisterAnimation();
  RegisterMeta();
  dusk::Asset<dusk::Template> prefab = dusk::Template::Load("Scenes/MenuBackdrop");
  ASSERT_TRUE(prefab);
  dusk::SceneObject& root = prefab->Instantiate(dusk::Vec3(0), dusk::Quat(1, 0, 0, 0));
  MenuBackdrop* shipped = root.GetComponent<MenuBackdrop>();
  ASSERT_NE(shipped, nullptr);
  ASSERT_GE(shipped->Walkers.size(), 3u);
  std::vector<dusk::Light*> lights;
  root.GetComponentsInChildren(lights, true);
  for (const dusk::Light* light : lights)
    EXPECT_NE(light->Type, dusk::Light::Kind::Directional) << light->Owner().Name();

  MakeMenu();
  std::vector<float> before;
  for (const dusk::Ref<dusk::Animator>& walker : shipped->Walkers) {
    ASSERT_TRUE(walker.Get());
    before.push_back(walker->GetTransform().LocalPosition().z);
  }
  Frames(90);
  ASSERT_TRUE(shipped->Showing());
  for (size_t i = 0; i < before.size(); ++i) {
    float walked = before[i] - shipped->Walkers[i]->GetTransform().LocalPosition().z;
    // Toward the viewer at a shamble, or wrapped back into the fog.
    EXPECT_TRUE((walked > 0.5f && walked < 4.0f) || walked < -(shipped->FarZ - shipped->NearZ) + 4.0f)
        << shipped->Walkers[i]->Owner().Name() << " walked " << walked;
  }
  dusk::SetAssetRoot(previousRoot);
}

}  // namespace
}  // namespace duskline::test
