// The character templates as shipped: each is a body the motor, the damage rules and the weapons can use, with the
// points they look up by name, and a weapon held at the right hand points ahead in the aim.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/Register.h"
#include "engine/animation/StateHook.h"
#include "engine/assets/ModelLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "engine/navigation/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Register.h"
#include "engine/render/components/Renderer.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ai/Register.h"
#include "game/characters/Actor.h"
#include "game/characters/Register.h"
#include "game/core/GameHelper.h"
#include "game/core/Layers.h"
#include "game/core/Register.h"
#include "game/data/GameDataManager.h"
#include "game/hud/Register.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/Register.h"

using namespace dusk;

namespace {

/// The templates of the walking enemies and of the player, by the actor table's rows 201 to 220 and 101.
std::vector<std::string> Avatars() {
  std::string error;
  auto text = ReadFile(std::string(dusk::source_tree::AssetsDir()) + "/Datas/Actors.json");
  Json rows;
  EXPECT_TRUE(text && Json::Parse(*text, rows, &error)) << error;
  std::vector<std::string> out;
  for (int id :
       {101, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220}) {
    const Json* row = rows.Find(std::to_string(id));
    EXPECT_TRUE(row) << id;
    if (row) out.push_back(row->Find("Prefab")->AsString());
  }
  return out;
}

class CharacterTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAssetRoot(dusk::source_tree::AssetsDir());
    RegisterAnimation();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterRender();
    Template::RegisterLoader();
    ModelLoader::RegisterAssetLoaders();
    RegisterMaterialLoader();
    // The templates carry the game's own components: the actor, motor, health, hit boxes, weapons, the movement
    // components, the player's input and navigation obstacle, and the effects' timers.
    duskline::RegisterCore();
    duskline::RegisterCharacters();
    duskline::RegisterWeapons();
    duskline::RegisterAI();
    duskline::RegisterHud();
    // The graph's hooks belong to the game; here they only need to exist.
    for (const char* hook :
         {"WalkAnimation", "CoverAnimation", "CoverOffsetAnimation", "RollAnimation", "JumpAnimation", "ClimbStart",
          "ClimbAnimation", "EquipAnimation", "UnequipAnimation", "ReloadAnimation", "GrenadeAnimation",
          "ThrowAnimation", "MeleeAnimation", "WeaponUseAnimation"})
      if (!IsStateHookRegistered(hook))
        RegisterStateHook(hook, [](const Json&) { return std::make_unique<StateHook>(); });
  }
  void TearDown() override {
    World::Reset();
    AssetCache::Clear();
  }
  SceneObject& Make(const std::string& avatar) {
    std::string error;
    Asset<Template> t = Asset<Template>::Load("Avatars/" + avatar, &error);
    EXPECT_TRUE(t) << error;
    return t->Instantiate();
  }
};

TEST_F(CharacterTemplates, CarryTheBodyAndThePointsTheGameLooksUp) {
  for (const std::string& avatar : Avatars()) {
    SCOPED_TRACE(avatar);
    SceneObject& body = Make(avatar);
    EXPECT_EQ(body.Layer(), duskline::Layers::CharacterLayer);
    auto* capsule = body.GetComponent<CapsuleCollider>();
    ASSERT_TRUE(capsule);
    EXPECT_FLOAT_EQ(capsule->Centre().y * 2, capsule->Height()) << "the feet at the root";
    EXPECT_GE(capsule->Height(), 2.0f);
    auto* rigid = body.GetComponent<RigidBody>();
    ASSERT_TRUE(rigid);
    EXPECT_FALSE(rigid->UseGravity()) << "the motor adds gravity itself";
    ASSERT_TRUE(body.GetComponent<Animator>());
    for (const char* name : {"ef_00", "ef_01", "ef_02", "Weapon_R", "Weapon_L", "Grenade_R", "Grenade_L", "fire_00",
                             "Hand_R", "Fire_Base", "Look"})
      EXPECT_TRUE(body.FindDeep(name)) << name;
    EXPECT_EQ(body.FindDeep("ef_02")->Parent(), body.FindDeep("Head")) << "head-shot effects sit on the head";
    EXPECT_EQ(body.FindDeep("Look")->Parent(), body.FindDeep("Head")) << "the sight looks from the head";
    EXPECT_EQ(body.FindDeep("Weapon_R")->Parent(), body.FindDeep("RightHand"));
    // The head is drawn with the body, a part of its mesh that a head kill leaves out.
    auto* skinned = body.GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(skinned);
    EXPECT_TRUE(skinned->IsPartShown("Head"));
    SceneObject* head = duskline::GameHelper::FindChildByRecursion(&body, "Head");
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->GetComponent<Renderer>()) << "no second draw for the head";
    // A solid head box: a capsule body's shots above 0.7 of its height count as head shots, and the head sticks out.
    auto* box = head->GetComponent<SphereCollider>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsTrigger());
    // An enemy's slots are the weapons its template lists, as objects of this body: its claws or its rifle.
    if (avatar == "Player") continue;
    auto* inventory = body.GetComponent<duskline::CharacterInventory>();
    ASSERT_TRUE(inventory);
    ASSERT_EQ(inventory->Weapons.size(), 1u);
    const duskline::WeaponDescription& slot = inventory->Weapons[0];
    ASSERT_TRUE(slot.RightItem);
    EXPECT_TRUE(slot.RightItem->GetTransform().IsChildOf(body.GetTransform()));
    EXPECT_TRUE(slot.Gun() || slot.RightMelee());
  }
}

TEST_F(CharacterTemplates, AThrowerTakesItsThrowableFromTheGrenadeInItsHand) {
  duskline::WeaponInfo bomb;
  bomb.ID = 1092;  // the thrower's paint can
  bomb.ThrowItemMaxCount = 2;
  duskline::GameDataManager::WeaponInfoDic.Set(bomb.ID, &bomb);
  duskline::ActorInfo info;
  info.Id = 205;
  info.HP = 10;
  SceneObject& body = Make("Zombie_Thrower");
  auto* actor = body.GetComponent<duskline::Actor>();
  ASSERT_TRUE(actor);
  actor->GroupId = duskline::GameHelper::GroupEnemyId;
  actor->Init(&info, nullptr);
  duskline::CharacterGrenade* grenades = actor->GrenadeController.Get();
  ASSERT_TRUE(grenades);
  EXPECT_EQ(grenades->WeaponInfo, &bomb);
  EXPECT_EQ(grenades->MaxCount, 2);
  duskline::GameDataManager::Clear();
}

/// A gun at "Weapon_R" points along the point's +Z. With the rifle aimed, that must be nearly straight ahead, or a
/// body whose arms are not bent by code never gets its shot off (a gun fires only within 60 degrees of its aim).
TEST_F(CharacterTemplates, AHeldRifleAndPistolPointAheadInTheAim) {
  struct Case {
    int body;
    const char* point;
    float maxDegrees;
  };
  for (Case c : {Case{2, "Weapon_R", 8}, Case{1, "Weapon_R", 25}, Case{8, "Weapon_L", 25}}) {
    SCOPED_TRACE(c.point + std::to_string(c.body));
    TearDown();
    SceneObject& body = Make("Zombie_Gunner");
    World& w = World::Get();
    w.Step(0.02f);
    AnimatorRuntime& graph = body.GetComponent<Animator>()->Runtime();
    graph.SetInteger("Body", c.body);
    graph.SetFloat("BodyValue", static_cast<float>(c.body));
    graph.SetBool("IsUsingWeapon", true);
    for (int i = 0; i < 150; ++i) w.Step(0.02f);
    ASSERT_TRUE(graph.CurrentState(1).IsName("Aim"));
    Vec3 forward = body.FindDeep(c.point)->GetTransform().Forward();
    float degrees =
        std::acos(std::clamp(Dot(Normalize(forward), body.GetTransform().Forward()), -1.0f, 1.0f)) * 57.29578f;
    EXPECT_LT(degrees, c.maxDegrees);
  }
}

}  // namespace
