// Every buff that a drop, a crate or a balloon can give changes the fight it is taken in: the same small battle is
// fought once without it and once after taking it as a crate gives it, and a figure of the fight differs (damage
// dealt, shots fired in a time, health, coins, the weapon in hand...).

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "../data/DataFixture.h"
#include "../scenes/SceneFixture.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/ActorBuffManager.h"
#include "game/characters/CharacterHealth.h"
#include "game/core/GameHelper.h"
#include "game/data/GameDataManager.h"
#include "game/hud/ThirdPersonController.h"
#include "game/meta/GameMenu.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/CharacterGrenade.h"
#include "game/weapons/CharacterInventory.h"
#include "game/weapons/GameHelperShots.h"
#include "game/weapons/IGunAction.h"

namespace duskline::test {
namespace {

constexpr int kRifle = 1023;
// Rounds that pierce, split or home are projectiles; the rifle's are rays. Homing wants a weapon that may trace.
constexpr int kPlasmaRifle = 10310;
constexpr int kBow = 10252;
constexpr int kWalker = 201;
constexpr int kAttackUp = 10021;  ///< A 20 s drop.
constexpr int kExplosiveRounds = 20030;
constexpr int kTempWeaponSlot = 4;  ///< Where a drop puts its temporary weapon.
constexpr float kTough = 1e6f;      ///< Health of the targets, which no shot of these fights ends.
/// Where the player stands: past the scene's cover, with the street open before it.
const dusk::Vec3 kStand{0, 0, 8};

/// What a fight measures, and so which way a buff must move it.
enum class Figure {
  DamageDealt,     ///< Health taken from a standing target by 20 shots (200 for a buff that works by chance).
  DamageWounded,   ///< The same, the player down to 30 % of its health.
  DamageBehind,    ///< Health 20 plasma bolts take from a second target hidden behind the first.
  DamageBeside,    ///< Health 20 arrows take from a second target 3 m beside the first.
  ShotsIn12s,      ///< Shots the trigger held for 12 s fires, reloads and all.
  MaxHealth,       ///< The player's.
  Health,          ///< The player's.
  HealthAfterCut,  ///< The player's health 3 s after a 50-point cut.
  HurtByZombie,    ///< Health a 40-point blow of a zombie takes.
  HurtByBlast,     ///< Health a 40-point blast takes.
  KillCoins,       ///< Coins a killed zombie drops.
  Grenades,        ///< Grenades the player can hold.
  HeadSize,        ///< A zombie's head scale.
  EnemySize,       ///< A zombie's scale, which follows the player's.
  Friends,         ///< The player's friends in the battle.
  Summons,         ///< 1 when 20 shots have set the buff's prop down on the field.
  TempWeapon,      ///< Shots the temporary weapon's slot fires in 3 s.
  Slowed,          ///< How much 20 shots slow the target down (1 less its slow-down factor).
  Stilled,         ///< 1 when 20 shots (200 by chance) leave the target unable to find its target.
  StruckBack,      ///< 1 when a zombie that strikes the player cannot find its target after the blow.
  GrenadesInHand,  ///< Grenades the player has to throw after throwing them all.
  BuffSeconds,     ///< How long a 20 s attack buff taken next lasts.
  Hidden,          ///< The player unseen by the zombies, plus 1 with the buff's prop on the field.
  Revived,         ///< 1 when the player is up again a second after a blow that kills it.
};

bool Sets(int id, BuffType kind) {
  for (const BuffData* b : ReachedBuffs(id))
    if (b->AffectType == kind) return true;
  return false;
}

/// The name of the prop that a buff's chain summons where a hit lands (its template's last part); empty for none.
std::string SummonedProp(int id) {
  const BuffData* b = GameDataManager::FindBuffData(id);
  if (!b) return {};
  if (!b->SummonPropPath.empty()) return b->SummonPropPath.substr(b->SummonPropPath.rfind('/') + 1);
  for (const std::vector<int>* next : {&b->AttachBuffIds, &b->AdditionalBuffIds})
    for (int n : *next)
      if (n != id)
        if (std::string found = SummonedProp(n); !found.empty()) return found;
  return {};
}

/// The figure a buff of the shipped table must change, from what it does; a luck buff shows through a chance buff
/// it is taken with.
Figure FigureOf(const BuffData& b) {
  switch (b.AffectType) {
    case BuffType::Attack:
    case BuffType::DamageFactor:
    case BuffType::AttackFactor:
    case BuffType::OneShotKill:
    case BuffType::OtherBuffProbFactor: return Figure::DamageDealt;
    case BuffType::AttachBuff:
      // Exploding rounds deal more, a second chance gets the player up again; the others set a prop down where hits
      // land.
      if (Sets(b.Id, BuffType::Relive)) return Figure::Revived;
      return SummonedProp(b.Id).empty() ? Figure::DamageDealt : Figure::Summons;
    case BuffType::TriggerBuff:
      if (Sets(b.Id, BuffType::Drone)) return Figure::Friends;
      if (Sets(b.Id, BuffType::Transparent)) return Figure::Hidden;
      return Figure::DamageDealt;  // berserk, the executioner
    case BuffType::AddCanAddToOtherBuff: {
      const BuffData* carried = GameDataManager::FindBuffData(static_cast<int>(b.AffectValue));
      if (!carried) return Figure::DamageDealt;
      if (carried->AffectType == BuffType::SpeedSlow) return Figure::Slowed;
      if (carried->AffectType == BuffType::Stun) return Figure::StruckBack;
      if (carried->AffectType == BuffType::DOT) return Figure::DamageDealt;
      return Figure::Stilled;  // frozen, asleep, afraid, blind
    }
    case BuffType::FillUpGrenade: return Figure::GrenadesInHand;
    case BuffType::AdditionalBuffDuration:
    case BuffType::AdditionalBuffDurationSpecial: return Figure::BuffSeconds;
    case BuffType::Overdraft: return Figure::DamageWounded;
    case BuffType::Through:
    case BuffType::Split: return Figure::DamageBehind;
    case BuffType::TrackAnother: return Figure::DamageBeside;
    case BuffType::ReloadSpeed:
    case BuffType::InstantReloading:
    case BuffType::MagazineSize: return Figure::ShotsIn12s;
    case BuffType::MaxHP: return Figure::MaxHealth;
    case BuffType::HOT: return Figure::HealthAfterCut;
    case BuffType::HpIgnoreMax: return Figure::Health;
    case BuffType::Invincible: return Figure::HurtByZombie;
    case BuffType::ExplosionDamageReduction: return Figure::HurtByBlast;
    case BuffType::CoinFactor: return Figure::KillCoins;
    case BuffType::AdditionalThrowMax: return Figure::Grenades;
    case BuffType::BigHead: return Figure::HeadSize;
    case BuffType::ActorScale: return Figure::EnemySize;
    case BuffType::Drone: return Figure::Friends;
    case BuffType::TempWeapon: return Figure::TempWeapon;
    default:
      ADD_FAILURE() << "no figure for buff " << b.Id << " of kind " << static_cast<int>(b.AffectType);
      return Figure::DamageDealt;
  }
}

class DropBuffScene : public SceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // A shot's slow motion of an earlier test may still hold the clock.
    w.SetTimeScale(1);
    w.SetFixedDeltaTime(StaticDatas::DefualtFixedDeltaTime);
  }

  int inHand = 0;        ///< The weapon id of the temporary weapon's fight.
  bool chance = false;   ///< The buff works by chance: its fights take more shots.
  std::string summoned;  ///< The prop the buff sets down, by name.

  /// Fights the figure's battle, taking `buffs` first as a crate gives them, and clears the field after.
  float Fight(Figure figure, const std::vector<int>& buffs) {
    inHand = 0;
    const int weapon = figure == Figure::DamageBehind ? kPlasmaRifle : figure == Figure::DamageBeside ? kBow : kRifle;
    Actor& player = SpawnPlayer({weapon}, kStand);
    BaseGun* gun = GunIn(player, 0);
    EXPECT_TRUE(gun && Draw(player, *gun)) << "the rifle is in hand";
    gun_ = gun;
    taken_ = buffs;
    for (int id : buffs) GameHelper::TriggerPlayerBuff(id);
    Seconds(0.2f);
    const float value = Measure(figure, player);
    Clear(player);
    return value;
  }

 private:
  float Measure(Figure figure, Actor& player) {
    switch (figure) {
      case Figure::DamageDealt:
      case Figure::DamageWounded: {
        if (figure == Figure::DamageWounded) HealthOf(player).Health = HealthOf(player).MaxHealth * 0.3f;
        const dusk::Ref<Actor> target = &Target(OnLine(10, 0));
        Shoot(player, chance ? 200 : 20, 0);
        return Taken(target);
      }
      case Figure::DamageBehind: {
        Target(OnLine(10, 0));
        const dusk::Ref<Actor> hidden = &Target(OnLine(11.5f, 0));
        Shoot(player, 20, 0);
        return Taken(hidden);
      }
      case Figure::DamageBeside: {
        Target(OnLine(10, 0));
        const dusk::Ref<Actor> beside = &Target(OnLine(10, 3));
        Shoot(player, 20, 0);
        return Taken(beside);
      }
      case Figure::ShotsIn12s: return static_cast<float>(Shoot(player, 0, 12));
      case Figure::MaxHealth: return HealthOf(player).MaxHealth;
      case Figure::Health: return HealthOf(player).Health;
      case Figure::HealthAfterCut:
        HealthOf(player).Health -= 50;
        Seconds(3);
        return HealthOf(player).Health;
      case Figure::HurtByZombie:
      case Figure::HurtByBlast: {
        Actor& zombie = Target(OnLine(3, 0));
        Hit hit;
        hit.Damage = 40;
        hit.Attacker = &zombie.Owner();
        hit.Type = figure == Figure::HurtByBlast ? HitType::Explosion : HitType::Fist;
        const float before = HealthOf(player).Health;
        MotorOf(player).OnHit(hit);
        return before - HealthOf(player).Health;
      }
      case Figure::KillCoins: {
        // The battle's menu keeps the coins of the kills.
        GameMenu* menu = w.Create("GameMenu").AddComponent<GameMenu>();
        Actor& zombie = Target(OnLine(10, 0));
        zombie.DoDrop(false, nullptr);
        const float coins = static_cast<float>(menu->LevelCacheNormalKillCoin);
        dusk::Destroy(menu->Owner());
        return coins;
      }
      case Figure::Grenades:
        return player.GrenadeController ? static_cast<float>(player.GrenadeController->MaxCount) : 0.0f;
      case Figure::HeadSize: {
        Actor& zombie = Target(OnLine(10, 0));
        Seconds(0.5f);
        dusk::SceneObject* head = GameHelper::FindChildByRecursion(&zombie.Owner(), "Head");
        return head ? head->GetTransform().LocalScale().x : 0.0f;
      }
      case Figure::EnemySize: {
        Actor& zombie = Target(OnLine(10, 0));
        Seconds(0.5f);
        return zombie.GetTransform().LocalScale().x;
      }
      case Figure::Friends: Seconds(1); return static_cast<float>(world->currentFriends.size());
      case Figure::Slowed: {
        const dusk::Ref<Actor> target = &Target(OnLine(10, 0));
        Shoot(player, 20, 0, false);
        return target.Get() ? 1 - target.Get()->GetSlowDown() : 0.0f;
      }
      case Figure::Stilled: {
        const dusk::Ref<Actor> target = &Target(OnLine(10, 0));
        bool seen = false;
        watch_ = [&] { seen = seen || (target.Get() && target.Get()->IsCantFindTarget()); };
        Shoot(player, chance ? 200 : 20, 0, false);
        watch_ = nullptr;
        return seen ? 1.0f : 0.0f;
      }
      case Figure::StruckBack: {
        Actor& zombie = Target(OnLine(3, 0));
        Hit hit;
        hit.Damage = 40;
        hit.Attacker = &zombie.Owner();
        hit.Type = HitType::Fist;
        MotorOf(player).OnHit(hit);
        return zombie.IsCantFindTarget() ? 1.0f : 0.0f;
      }
      case Figure::GrenadesInHand:
        // The drop was taken before: the hand is emptied, then it is taken again.
        if (!player.GrenadeController) return 0;
        player.GrenadeController->RemainCount = 0;
        for (int id : taken_) GameHelper::TriggerPlayerBuff(id);
        return static_cast<float>(player.GrenadeController->RemainCount);
      case Figure::BuffSeconds: {
        GameHelper::TriggerPlayerBuff(kAttackUp);
        for (const BuffInstance& b : player.ActorBuffManager->runningBuffs)
          if (b && b->StaticData.Id == kAttackUp) return b->RealDuration;
        return 0;
      }
      case Figure::Hidden: return (player.IsTransparent ? 1.0f : 0.0f) + (w.Find(summoned) ? 1.0f : 0.0f);
      case Figure::Revived: {
        Hit hit;
        hit.Damage = HealthOf(player).Health + 1;
        hit.Type = HitType::Fist;
        MotorOf(player).OnHit(hit);
        Seconds(1);
        return player.IsAlive() ? 1.0f : 0.0f;
      }
      case Figure::Summons: {
        // Looked for at every frame: a landmine set down under the target's feet goes off as it touches them.
        bool seen = false;
        watch_ = [&] { seen = seen || (!summoned.empty() && w.Find(summoned)); };
        Target(OnLine(10, 0));
        Shoot(player, 20, 0, false);
        watch_ = nullptr;
        return seen || (!summoned.empty() && w.Find(summoned)) ? 1.0f : 0.0f;
      }
      case Figure::TempWeapon: {
        // Taken in hand as its button on the battle screen does.
        const WeaponDescription* temp = player.Inventory->GetSlot(kTempWeaponSlot);
        if (!temp || !temp->Gun()) return 0;
        player.Inventory->SetCurrentSlotId(kTempWeaponSlot);
        MotorOf(player).SetEquipWeapon(*temp);
        gun_ = temp->Gun();
        EXPECT_TRUE(Draw(player, *gun_)) << "the temporary weapon is drawn";
        inHand = temp->Gun()->WeaponId;
        return static_cast<float>(Shoot(player, 0, 3));
      }
    }
    return 0;
  }

  /// The health a fight took from a target: all of it when a shot killed it and it is gone.
  static float Taken(const dusk::Ref<Actor>& target) {
    const Actor* actor = target.Get();
    return actor ? kTough - actor->GetComponent<CharacterHealth>()->Health : kTough;
  }

  /// Draws the gun as the battle's camera does, putting the player behind its arms; true once it is in hand.
  bool Draw(Actor& player, BaseGun& gun) {
    if (IGunAction* view = gun.GunAction.Get(); view && !view->IsArmsViewing()) view->OnEnterArmsViewing();
    if (!RunUntil([&] { return Settled(player, gun); }, 4)) return false;
    for (int frame = 0; frame < 30; ++frame) AimDownTheStreet(player), Frames(1, 1.0f / 60);
    // Shots leave from the first-person view's aim point, beside the body: targets stand on their line.
    const dusk::Transform* muzzle = gun.CurrentAim();
    lineFrom_ = muzzle ? muzzle->Position() : player.GetTransform().Position();
    lineAlong_ = gun.Direction();
    return true;
  }

  /// Aims the body as the battle camera would have the player's controls aim it.
  void AimDownTheStreet(Actor& player) {
    const dusk::Vec3 aim = player.GetTransform().Position() + dusk::Vec3(0, 1.5f, 20);
    if (ThirdPersonController* controls = player.GetComponent<ThirdPersonController>())
      controls->BodyTargetInput = controls->AimTargetInput = aim;
    CharacterMotor& motor = MotorOf(player);
    motor.SetBodyTarget(aim, 8);
    motor.SetAimTarget(aim);
    motor.InputAim();
  }

  /// The ground `distance` metres along the shots' line, moved `side` metres to its right.
  dusk::Vec3 OnLine(float distance, float side) const {
    const dusk::Vec3 ahead = dusk::Normalize(dusk::Vec3(lineAlong_.x, 0, lineAlong_.z));
    const dusk::Vec3 right(ahead.z, 0, -ahead.x);
    return dusk::Vec3(lineFrom_.x, 0, lineFrom_.z) + ahead * distance + right * side;
  }

  /// A walker that stands where it is put, with health no fight here ends.
  Actor& Target(dusk::Vec3 at) {
    Actor& zombie = SpawnEnemy(kWalker, at);
    std::vector<dusk::GraphOwner*> brains;
    zombie.Owner().GetComponents(brains);
    for (dusk::GraphOwner* brain : brains) brain->SetEnabled(false);
    RunUntil([&] { return !MotorOf(zombie).IsSpawning(); }, 6);
    HealthOf(zombie).MaxHealth = HealthOf(zombie).Health = kTough;
    // It stands through every blast the rounds set off: knocked down, it would lie below the line the shots take, and
    // the figure would count the shots that pass over it.
    zombie.RagdollAndIK = nullptr;
    // Listed as the spawner lists its enemies, which homing rounds look among.
    world->currentEnemies[zombie.UniqueId] = &zombie;
    targets_.push_back(&zombie.Owner());
    return zombie;
  }

  /// Holds the trigger aimed down the street until `shots` shots have left the gun in hand, or for `seconds`; the
  /// shots. With `settle`, what is on its way lands before it returns.
  int Shoot(Actor& player, int shots, float seconds, bool settle = true) {
    CharacterMotor& motor = MotorOf(player);
    BaseGun* gun = gun_.Get();
    if (!gun) return 0;
    int fired = 0;
    gun->Fired = [&fired] { ++fired; };
    const auto pull = [&] {
      if (watch_) watch_();
      AimDownTheStreet(player);
      // As the player's controls do: the trigger on an empty magazine reloads.
      if (gun->LoadedBulletsLeft() > 0)
        motor.InputFire(WeaponFireSlot::Right);
      else
        motor.InputReload();
      return shots > 0 && fired >= shots;
    };
    if (shots > 0)
      RunUntil(pull, 12);
    else
      for (float t = 0; t < seconds; t += 1.0f / 60) pull(), Frames(1, 1.0f / 60);
    if (settle) Seconds(0.5f);
    gun->Fired = nullptr;
    return fired;
  }

  void Clear(Actor& player) {
    for (const dusk::Ref<dusk::SceneObject>& target : targets_)
      if (dusk::SceneObject* o = target.Get()) dusk::Destroy(*o);
    targets_.clear();
    dusk::Destroy(player.Owner());
    Frames(2, 1.0f / 60);
  }

  std::vector<dusk::Ref<dusk::SceneObject>> targets_;
  std::vector<int> taken_;                       ///< The buffs of the fight.
  std::function<void()> watch_;                  ///< Called at every frame of the shooting.
  dusk::Ref<BaseGun> gun_;                       ///< In hand.
  dusk::Vec3 lineFrom_{0}, lineAlong_{0, 0, 1};  ///< The line the shots of the gun in hand take.
};

std::vector<int> DropBuffIds() {
  std::set<int> ids(StaticDatas::AssignDropPropIds.begin(), StaticDatas::AssignDropPropIds.end());
  for (int id : StaticDatas::DefaultDropPropBuffIds(true)) ids.insert(id);
  return {ids.begin(), ids.end()};
}

TEST_P(DropBuffScene, TakingItChangesTheFight) {
  const BuffData* buff = GameDataManager::FindBuffData(GetParam());
  ASSERT_TRUE(buff);
  const Figure figure = FigureOf(*buff);
  // Luck raises the chance of the buffs the player's shots give: it is seen with exploding rounds.
  std::vector<int> base;
  if (buff->AffectType == BuffType::OtherBuffProbFactor) {
    base.push_back(kExplosiveRounds);
    // The blast's cooldown would hide its chance behind the time between blasts.
    (*GameDataManager::BuffDataDic.Find(10102))->Interval = 0;
  }
  summoned = SummonedProp(buff->Id);
  chance = buff->AffectType == BuffType::OtherBuffProbFactor || buff->AffectType == BuffType::OneShotKill;
  // So do the other buffs that work by chance (the old exploding rounds' blast comes often enough in 20 shots).
  for (const BuffData* b : ReachedBuffs(buff->Id))
    chance = chance || b->AffectType == BuffType::OneShotKill || (b->Prob < 1 && b->AffectType != BuffType::Boom);
  const float without = Fight(figure, base);
  base.push_back(buff->Id);
  const float with = Fight(figure, base);
  const bool lower = figure == Figure::HurtByZombie || figure == Figure::HurtByBlast;
  if (figure == Figure::TempWeapon) {
    EXPECT_EQ(inHand, buff->AffectValue) << "the temporary weapon is in hand";
  }
  if (lower) {
    EXPECT_LT(with, without) << "figure " << static_cast<int>(figure);
  } else {
    EXPECT_GT(with, without) << "figure " << static_cast<int>(figure);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDrop, DropBuffScene, ::testing::ValuesIn(DropBuffIds()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace duskline::test
