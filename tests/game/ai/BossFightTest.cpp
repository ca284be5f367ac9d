// Each boss as the game spawns it (its shipped template, record and graph) fights a player in the navigation tests'
// yard who keeps it in the crosshair and wears its health down: every boss lands its blows, and each reaches the move
// that is its own. A probe placed after that move in the boss's graph tells that the graph got through it, and the
// body shows it too (a crouch, a roll, a bomb in hand, the see-through look).

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "YardFixture.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/SourceTree.h"
#include "engine/physics/RigidBody.h"
#include "game/ai/AIMovement.h"
#include "game/characters/CharacterHealth.h"
#include "game/data/StaticDatas.h"

namespace duskline::test {
namespace {

/// Counts the runs that got past the node it follows.
std::multiset<std::string>& Passed() {
  static std::multiset<std::string> passed;
  return passed;
}

class Probe final : public dusk::ActionTask {
 public:
  std::string Label;
  static void Describe(dusk::Schema<Probe>& s) { s.Field("Label", &Probe::Label); }

 protected:
  void OnExecute() override {
    Passed().insert(Label);
    EndAction(true);
  }
};

/// Puts a probe after every node of a sequence whose task is one of `types`; returns how many were placed.
int PlaceProbes(dusk::Json& node, const std::set<std::string>& types) {
  int placed = 0;
  if (dusk::Json* child = node.Find("child")) placed += PlaceProbes(*child, types);
  dusk::Json* children = node.Find("children");
  if (!children) return placed;
  const bool sequence = node.Find("node")->AsString() == "Sequence";
  dusk::Json::Array probed;
  for (dusk::Json& child : children->Items()) {
    placed += PlaceProbes(child, types);
    probed.push_back(child);
    const dusk::Json* task = child.Find("task");
    const std::string type = task ? task->Find("type")->AsString() : "";
    if (!sequence || !types.contains(type)) continue;
    dusk::Json probe;
    dusk::Json::Parse(R"({"node": "Action", "task": {"type": "Probe", "Label": ")" + type + R"("}})", probe);
    probed.push_back(probe);
    ++placed;
  }
  *children = dusk::Json(std::move(probed));
  return placed;
}

struct Fight {
  int id;
  const char* what;
  std::vector<std::string> moves;           ///< tasks each of which the graph must get through
  std::function<bool(const Actor&)> shows;  ///< the body in the midst of the move, seen on some frame
};

const Fight kFights[] = {
    {301, "the butcher strikes in rage as its health goes", {"CheckHealth", "HitPlayer"}, nullptr},
    {302, "the tank hunkers down as it is hurt", {"Crouch"}, [](const Actor& a) { return a.Motor()->IsCrouching(); }},
    {303,
     "the abomination lobs a growth from afar",
     {"ThrowGrenade"},
     [](const Actor& a) { return a.Motor()->HasGrenadeInHand(); }},
    {304,
     "the warden ducks behind its shield when aimed at",
     {"CheckTargetAim", "Crouch"},
     [](const Actor& a) { return a.Motor()->IsCrouching(); }},
    {305, "the stalker rolls out of the aim", {"TakeDodge"}, [](const Actor& a) { return a.Motor()->IsRolling(); }},
    {306,
     "the hive bursts into a volley of combs as it is hurt",
     {"CheckHealth", "ThrowGrenade"},
     [](const Actor& a) { return a.Motor()->HasGrenadeInHand(); }},
    {307, "the juggernaut goes berserk under half its health", {"CheckHealth"}, nullptr},
    {308,
     "the mother comes on veiled, and shrieks as she is hurt",
     {"EnterTransparent", "CheckHealth"},
     [](const Actor& a) { return a.IsTransparent; }},
};

class BossFixture : public YardFixture {
 protected:
  void SetUp() override {
    YardFixture::SetUp();
    dusk::TaskTypes::Add<Probe>("Probe");
    Passed().clear();
  }

  /// The boss's record as the actor table ships it.
  ActorInfo Record(int id) {
    dusk::Json actors;
    const std::optional<std::string> text =
        dusk::ReadFile(std::string(dusk::source_tree::AssetsDir()) + "/Datas/Actors.json");
    EXPECT_TRUE(text && dusk::Json::Parse(*text, actors));
    const dusk::Json* row = actors.Find(std::to_string(id));
    ActorInfo info;
    if (!row) {
      ADD_FAILURE() << "no actor " << id;
      return info;
    }
    info.Id = id;
    info.Prefab = row->Find("Prefab")->AsString();
    info.HP = row->Find("HP")->AsFloat();
    info.Attack = row->Find("Attack")->AsFloat();
    info.Speed = row->Find("Speed")->AsFloat();
    info.IsBoss = true;
    std::vector<std::string> trees;
    for (const dusk::Json& name : row->Find("AIConfig")->Find("BTNames")->Items()) trees.push_back(name.AsString());
    info.AIConfig = AIConfig{trees, {}};
    return info;
  }

  /// The shipped graph with probes after the moves, put where the actor loads it from.
  void ProbeGraph(const std::string& name, const std::vector<std::string>& moves) {
    auto asset = std::make_shared<dusk::GraphAsset>();
    asset->path = "Graphs/" + name;
    const std::optional<std::string> text =
        dusk::ReadFile(std::string(dusk::source_tree::AssetsDir()) + "/" + asset->path + ".json");
    ASSERT_TRUE(text && dusk::Json::Parse(*text, asset->json)) << asset->path;
    const int placed = PlaceProbes(*asset->json.Find("root"), {moves.begin(), moves.end()});
    ASSERT_GE(placed, static_cast<int>(moves.size())) << asset->path << " lacks one of its moves";
    dusk::AssetCache::Put(typeid(dusk::GraphAsset), asset->path, asset);
  }
};

class BossFightTest : public BossFixture, public ::testing::WithParamInterface<Fight> {};
using BossRecordsTest = BossFixture;

TEST_P(BossFightTest, LandsItsBlowsAndMakesItsOwnMove) {
  const Fight& fight = GetParam();
  SCOPED_TRACE(fight.what);
  ActorInfo record = Record(fight.id);
  ASSERT_EQ(record.AIConfig->BTNames.size(), 1u);
  ProbeGraph(record.AIConfig->BTNames[0], fight.moves);

  Body player = MakeBody("Player", dusk::Vec3(-6, 0, -6), 100000);
  player.object->SetLayer(Layers::CharacterLayer);
  player.actor->GroupId = Layers::GroupPlayerId;
  player.actor->Side = 1;
  world->CurrentPlayer = player.actor;

  dusk::Asset<dusk::Template> prefab = dusk::Template::Load("Avatars/" + record.Prefab);
  ASSERT_TRUE(prefab) << record.Prefab;
  dusk::SceneObject& object = prefab->Instantiate(dusk::Vec3(6, 0, 6), dusk::Quat());
  Actor* boss = object.GetComponent<Actor>();
  ASSERT_NE(boss, nullptr);
  object.GetOrAddComponent<AIMovement>();
  object.GetComponent<dusk::RigidBody>()->SetInterpolate(false);
  boss->GroupId = GameHelper::GroupEnemyId;
  boss->Init(&record, nullptr);
  CharacterHealth* health = boss->CharacterHealth();
  ASSERT_NE(health, nullptr);

  // Forty seconds of a player with the boss in the crosshair, taking a twentieth of its health each second, never
  // below a tenth.
  bool shown = false;
  for (int frame = 0; frame < 40 * 50; ++frame) {
    player.actor->CurrentAimActor = boss;
    if (frame % 50 == 49)
      health->Health = std::max(health->MaxHealth * 0.1f, health->Health - health->MaxHealth * 0.05f);
    Frames(1);
    shown = shown || (fight.shows && fight.shows(*boss));
  }
  for (const std::string& move : fight.moves) EXPECT_TRUE(Passed().contains(move)) << "never got through " << move;
  if (fight.shows) {
    EXPECT_TRUE(shown) << "the body never showed the move";
  }
  EXPECT_LT(player.health->Health, 100000) << "no blow landed";
  // No weapon table here: a throwing boss keeps what its template hangs in its hand (the abomination's bile, the
  // hive's pod), and both say so.
  std::erase_if(logged, [](const std::string& line) {
    return line.find("1093") != std::string::npos || line.find("1094") != std::string::npos;
  });
  EXPECT_TRUE(logged.empty()) << logged.front();
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest, ::testing::ValuesIn(kFights),
                         [](const ::testing::TestParamInfo<Fight>& info) {
                           return "Actor" + std::to_string(info.param.id);
                         });

// A boss's look is drawn at spawn among the bosses that fight alike: with a fight each, each wears its own.
TEST_F(BossRecordsTest, NoTwoBossesShareAFight) {
  std::set<std::string> graphs;
  for (int id : StaticDatas::RandomBossRoleIdList) {
    const ActorInfo record = Record(id);
    ASSERT_EQ(record.AIConfig->BTNames.size(), 1u) << id;
    EXPECT_TRUE(graphs.insert(record.AIConfig->BTNames[0]).second) << id << " fights as another boss does";
  }
}

}  // namespace
}  // namespace duskline::test
