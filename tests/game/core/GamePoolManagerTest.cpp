/*
 * Checks the shared object pool: how it finds a template by key or path, hands out and takes back
 * instances, and what remains after a second start or a release. The fixture puts a prototype into
 * the asset cache, so path lookups are served from memory. Each test must call Initial before a
 * spawn can succeed. The pool is a singleton that outlives each test's world, so its state has to
 * be given up between tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CoreFixture.h"
#include "engine/assets/Template.h"
#include "game/core/GamePoolManager.h"

namespace duskline {
namespace {

class GamePoolManagerTest : public test::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    dusk::Template::RegisterLoader();
    spark = &w.CreatePrototype("Spark");
    // The object is named "Spark" but cached under "Effects/Spark"; the tests need the two to
    // differ to tell a lookup by key from one by path.
    dusk::AssetCache::Put(typeid(dusk::Template), "Effects/Spark",
                          std::make_shared<dusk::Template>("Effects/Spark", *spark));
  }
  void TearDown() override {
    // The pool lets go first, while the world that holds its roots and instances is still there.
    pool.Release();
    dusk::AssetCache::Clear();
    CoreFixture::TearDown();
  }
  // Looks through the root objects of every scene and skips those already marked for destruction,
  // so a replaced root is not counted twice.
  size_t Named(std::string_view name) const {
    size_t n = 0;
    for (const auto& scene : w.Scenes())
      for (dusk::SceneObject* root : scene->Roots())
        if (root->Name() == name && !root->IsDestroying()) ++n;
    return n;
  }

  GamePoolManager& pool = GamePoolManager::Instance();
  dusk::SceneObject* spark = nullptr;
};

TEST_F(GamePoolManagerTest, SpawnsByExactKeyElseByResourcePath) {
  EXPECT_EQ(pool.Spawn("Effects/Spark", dusk::Vec3(0.0f), dusk::kIdentity), nullptr) << "no pool before Initial";
  pool.Initial();
  // Initial alone holds no template; the first spawn by path brings it in.
  EXPECT_FALSE(pool.IsPrefabExists("Spark"));
  dusk::Transform* first = pool.Spawn("Effects/Spark", dusk::Vec3(1, 2, 3), dusk::kIdentity);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Position(), dusk::Vec3(1, 2, 3));
  EXPECT_TRUE(first->Owner().ActiveInHierarchy());
  EXPECT_TRUE(pool.IsPrefabExists("Spark")) << "held under the template's own name";
  EXPECT_FALSE(pool.IsPrefabExists("Effects/Spark")) << "the key is exact, not the path";

  dusk::AssetCache::Clear();  // from here on only the held template can serve
  dusk::Transform* byKey = pool.Spawn("Spark", dusk::Vec3(0.0f), dusk::kIdentity, false);
  ASSERT_NE(byKey, nullptr);
  EXPECT_FALSE(byKey->Owner().ActiveSelf()) << "left inactive when asked";
  // Neither a held key nor a loadable path: the result is null, and the log names the path.
  EXPECT_EQ(pool.Spawn("Effects/Missing", dusk::Vec3(0.0f), dusk::kIdentity), nullptr);
  EXPECT_TRUE(Logged("Effects/Missing"));
}

TEST_F(GamePoolManagerTest, DespawnParksOwnInstancesAndIgnoresOthers) {
  pool.Initial();
  // Spawning from the object itself also makes its name a key, which the spawn by "Spark" further
  // down relies on.
  dusk::Transform* a = pool.Spawn(*spark, dusk::Vec3(0.0f), dusk::kIdentity);
  ASSERT_NE(a, nullptr);
  dusk::SceneObject& stranger = w.Create("stranger");
  // The pool never spawned this object, so it must stay active; a null transform is accepted as
  // well.
  pool.Despawn(&stranger, 0, true);
  pool.Despawn(static_cast<dusk::Transform*>(nullptr));
  EXPECT_TRUE(stranger.ActiveSelf());

  // With no delay the instance returns at once, and the last argument moves it under the shared
  // despawn root.
  pool.Despawn(a, 0, true);
  EXPECT_FALSE(pool.IsSpawned(a->Owner()));
  ASSERT_NE(a->Parent(), nullptr);
  EXPECT_EQ(a->Parent()->Owner().Name(), "CacheDespawnObjects");
  EXPECT_EQ(pool.Spawn("Spark", dusk::Vec3(0.0f), dusk::kIdentity), a) << "the idle instance is reused";

  dusk::SceneObject& holder = w.Create("holder");
  a->SetParent(&holder.GetTransform(), false);
  pool.Despawn(a, 2, false);  // 2 s of game time, paused for a while in between
  // At scale 0 the 200 frames use up none of the 2 s. Once time runs again, 90 frames fall short
  // of the delay and 110 in all reach it.
  w.SetTimeScale(0);
  Frames(200);
  EXPECT_TRUE(pool.IsSpawned(a->Owner()));
  w.SetTimeScale(1);
  Frames(90);
  EXPECT_TRUE(pool.IsSpawned(a->Owner()));
  Frames(20);
  EXPECT_FALSE(pool.IsSpawned(a->Owner()));
  EXPECT_EQ(a->Parent(), &holder.GetTransform()) << "returned without the despawn root, it keeps its parent";

  // The reference turns false once its object is destroyed, which a plain pointer could not show.
  dusk::Ref<dusk::SceneObject> idle(&a->Owner());
  pool.RecyleDespawnedObjects();
  Frames(1);
  EXPECT_FALSE(idle) << "idle instances are destroyed";
}

TEST_F(GamePoolManagerTest, InitialTwiceLeavesOnePoolAndOneRoot) {
  pool.Initial();
  // This instance is still in use, not idle, when the pool is started again, so the test covers
  // more than the parked ones.
  dusk::Ref<dusk::Transform> live(pool.Spawn(*spark, dusk::Vec3(0.0f), dusk::kIdentity));
  pool.Initial();
  Frames(1);
  EXPECT_EQ(Named("CacheDespawnObjects"), 1u);
  EXPECT_EQ(Named("Pool GameEntities"), 1u);
  EXPECT_FALSE(live) << "the first pool took its instances with it";
  EXPECT_TRUE(pool.IsStarted());
  pool.Release();
  // Gives the destruction of the roots a frame to complete before they are counted.
  Frames(1);
  EXPECT_FALSE(pool.IsStarted());
  EXPECT_EQ(Named("CacheDespawnObjects"), 0u);
  EXPECT_EQ(Named("Pool GameEntities"), 0u);
}

}  // namespace
}  // namespace duskline
