// Each task's Success, Failure and Running cases on bodies built in code.

#include <functional>

#include "TaskFixture.h"
#include "game/ai/AIMovement.h"
#include "game/battle/GameWorld.h"
#include "game/battle/HelicopterController.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameHelper.h"
#include "game/data/Texts.h"
#include "game/data/UserData.h"
#include "game/meta/GuideManager.h"

namespace duskline::test {
namespace {

// Checks AI tasks from tables: each row holds a task's JSON, the results expected at given times,
// and optional steps that prepare and inspect its two bodies. Play builds the bodies, runs the
// preparation, starts a graph of one node and samples its owner as frames pass. Rows share one
// world, so Play clears the current player and moves along x between them. Tests that need events,
// the tutorial state or changing input drive their own graphs, and those that loop over cases
// destroy the bodies after each.
class TasksTest : public TaskFixture {
 protected:
  struct Case {
    const char* task;                          ///< Task JSON.
    bool condition;                            ///< A condition task.
    std::vector<std::pair<float, Result>> at;  ///< Seconds after the start and the result then.
    // Runs once both bodies exist and before the graph is added, so the first tick already sees
    // the variables and components it sets.
    std::function<void(TasksTest&, Body& agent, Body& other)> setUp = nullptr;
    std::function<void(TasksTest&, Body& agent, Body& other)> check = nullptr;
  };

  // Plays the rows in order within one world and leaves their bodies in place. A mismatch is
  // reported under the row's task JSON, and the remaining rows still run.
  void Play(const std::vector<Case>& cases) {
    float x = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.task);
      // Each case has its own pair of bodies, far from the others.
      Body agent = MakeBody("Agent", dusk::Vec3(x, 0, 0));
      Body other = MakeBody("Other", dusk::Vec3(x, 0, 3));
      x += 50;
      // An earlier row may have made its second body the player. Without this reset, the
      // FindTarget row that expects no player would find that one.
      world->CurrentPlayer = nullptr;
      if (c.setUp) c.setUp(*this, agent, other);
      dusk::GraphOwner& owner = Run(agent, c.task, c.condition);
      Frames(1);  // the owner's first frame starts the graph, and runs its first tick
      float elapsed = 0;
      for (const auto& [seconds, expected] : c.at) {
        // Times in a row count from the first tick, so just the difference is played: 0.2 then 0.4
        // gives 10 frames and 10 more. They must be in ascending order.
        Seconds(seconds - elapsed);
        elapsed = seconds;
        EXPECT_EQ(ResultOf(owner), expected) << "at " << seconds << " s";
      }
      if (c.check) c.check(*this, agent, other);
    }
  }

  // Sampled at 0 s, where no further frame is played, so the task must have finished within its
  // very first tick.
  static inline const std::vector<std::pair<float, Result>> kSuccess{{0, Result::Success}};
  static inline const std::vector<std::pair<float, Result>> kFailure{{0, Result::Failure}};

 public:
  /// A turret child on the body as the actor's fire base.
  void Turret(Body& agent) {
    // The row lambdas sit in classes derived from this one and call this through a TasksTest
    // reference, which C++ refuses for a protected non-static member. Hence the public section.
    agent.actor->FireBase = &w.Create("Fire_Base", &agent.object->GetTransform()).GetTransform();
  }

 protected:
  // Gives the agent a target that is not the player. Paired with OtherIsPlayer, it separates tasks
  // that need any target from those that need the player.
  static void TargetOther(TasksTest&, Body& agent, Body& other) { SetTarget(agent, other); }
  static void OtherIsPlayer(TasksTest& t, Body& agent, Body& other) {
    // The group, the world's current player and the agent's target are all set, because tasks may
    // look for the player by different routes.
    other.actor->GroupId = Layers::GroupPlayerId;
    t.world->CurrentPlayer = other.actor;
    SetTarget(agent, other);
  }
};

TEST_F(TasksTest, TargetChoice) {
  // The row with a null TargetMotor has a player to find, yet must fail, since there is no
  // variable to write the result to. GiveUpTarget succeeds by clearing the variable.
  Play({
      {R"({"type": "FindTarget", "TargetMotor": {"bind": "Target"}})", false, kSuccess, OtherIsPlayer,
       [](TasksTest&, Body& agent, Body& other) { EXPECT_EQ(TargetOf(agent), other.motor); }},
      // No player: the search fails and clears the target it had.
      {R"({"type": "FindTarget", "TargetMotor": {"bind": "Target"}})", false, kFailure, TargetOther,
       [](TasksTest&, Body& agent, Body&) { EXPECT_EQ(TargetOf(agent), nullptr); }},
      {R"({"type": "FindTarget", "TargetMotor": null})", false, kFailure, OtherIsPlayer},
      {R"({"type": "GiveUpTarget", "TargetMotor": {"bind": "Target"}})", false, kSuccess, TargetOther,
       [](TasksTest&, Body& agent, Body&) { EXPECT_EQ(TargetOf(agent), nullptr); }},
  });
}

TEST_F(TasksTest, MovementTasks) {
  using R = Result;
  // Rows that expect Failure at 0 s also show that the task does not hang in Running when its
  // component or data is absent. Crouch has equal minimum and maximum durations, which pins its
  // length to 0.3 s, between the samples at 0.2 s and 0.4 s.
  Play({
      // These bodies have no movement component: every moving task fails instead of touching it.
      {R"({"type": "CloseToTarget", "TargetMotor": {"bind": "Target"}})", false, kFailure, TargetOther},
      {R"({"type": "StopMove"})", false, kFailure},
      {R"({"type": "ForceStopMove"})", false, kFailure},
      {R"({"type": "DisableMovement"})", false, kFailure},
      {R"({"type": "SurvivalMove"})", false, kFailure},
      {R"({"type": "DroneMove"})", false, kFailure, OtherIsPlayer},
      {R"({"type": "ActorPatrol", "TargetMotor": {"bind": "Target"}})", false, kFailure, TargetOther},
      {R"({"type": "ActorTeleport", "TargetMotor": {"bind": "Target"}})", false, kFailure, TargetOther},
      // The battle finds free covers for the player only.
      {R"({"type": "TeleportCover"})", false, kFailure},
      {R"({"type": "GetPathPoint", "targetList": {"bind": "Path"}})", false, kFailure},
      // Unknown anchor names give the battle world's own object; a list already there is appended to.
      {R"({"type": "GetPathPoint", "PathPointNames": ["A1", "A2"], "targetList": {"bind": "Path"}})", false, kSuccess,
       [](TasksTest&, Body& agent, Body&) {
         // One entry is there beforehand and two names are asked for, so the list must end with 1
         // + 2 = 3 entries. A task that replaced the list would leave 2.
         Vars(agent).Set("Path", std::vector<dusk::Ref<dusk::SceneObject>>{&GameWorld::Instance()->Owner()});
       },
       [](TasksTest&, Body& agent, Body&) {
         // Falls back to an empty list when the variable is missing or unusable, and the size
         // assertion then stops the check before it indexes the list.
         const auto list = Vars(agent).Get<std::vector<dusk::Ref<dusk::SceneObject>>>("Path", {});
         ASSERT_EQ(list.size(), 3u);
         EXPECT_EQ(list[2].Get(), &GameWorld::Instance()->Owner());
       }},
      // Without a variable the list is the node's own.
      {R"({"type": "GetPathPoint", "PathPointNames": ["A1"]})", false, kSuccess},
      {R"({"type": "Crouch", "DurationMin": 0.3, "DurationMax": 0.3})",
       false,
       {{0.2f, R::Running}, {0.4f, R::Success}}},
      {R"({"type": "LockBodyTarget"})", false, {{0.5f, R::Running}}},
      {R"({"type": "TakeCover"})", false, kSuccess},
      {R"({"type": "LeaveCover"})", false, kSuccess},
      {R"({"type": "ExitTeleport"})", false, kSuccess},
  });
}

TEST_F(TasksTest, AttackTasks) {
  using R = Result;
  // Timed rows set DurationMin equal to DurationMax, so the length is fixed, and sample on both
  // sides of it: the 0.4 s aim still runs at 0.2 s and is done at 0.5 s. Several tasks appear with
  // and without a target, which shows whether the target is required.
  Play({
      {R"({"type": "Aim", "TargetMotor": {"bind": "Target"}})", false, kFailure},
      {R"({"type": "Aim", "TargetMotor": {"bind": "Target"}, "DurationMin": 0.4, "DurationMax": 0.4})",
       false,
       {{0.2f, R::Running}, {0.5f, R::Success}},
       TargetOther},
      {R"({"type": "JustShowWarning", "CheckTarget": false, "DurationMin": 0.2, "DurationMax": 0.2})",
       false,
       {{0.1f, R::Running}, {0.3f, R::Success}}},
      {R"({"type": "JustShowWarning", "TargetMotor": {"bind": "Target"}})", false, kFailure},
      // A bound duration of 0: one tick, then done.
      {R"({"type": "Fire", "TargetMotor": {"bind": "Target"}, "Duration": {"bind": "Burst"}})", false, kSuccess,
       [](TasksTest&, Body& agent, Body& other) {
         // The duration comes from a blackboard variable here, so it has to be stored before the
         // graph's first tick reads it.
         SetTarget(agent, other);
         Vars(agent).Set("Burst", 0.0f);
       }},
      {R"({"type": "Fire", "TargetMotor": {"bind": "Target"}, "DurationMin": 5, "DurationMax": 5})",
       false,
       {{1, R::Running}},
       TargetOther},
      {R"({"type": "Fire", "TargetMotor": {"bind": "Target"}})", false, kFailure},
      {R"({"type": "MeleeAttack", "TargetMotor": {"bind": "Target"}, "CheckTarget": false})", false, kFailure},
      {R"({"type": "HitPlayer", "TargetMotor": {"bind": "Target"}})", false, kSuccess},
      {R"({"type": "ThrowGrenade", "TargetMotor": {"bind": "Target"}})", false, kSuccess},
      {R"({"type": "Reload"})", false, kSuccess},
      {R"({"type": "DoExplode"})", false, kFailure, nullptr,
       [](TasksTest&, Body& agent, Body&) { EXPECT_TRUE(agent.motor->IsAlive) << "no gun, no blast"; }},
      {R"({"type": "LookAtTarget", "TargetMotor": {"bind": "Target"}})", false, kFailure},
      // The body turns itself toward its own body target every frame; a turret turns only by the task.
      {R"({"type": "LookAtTarget", "TargetMotor": {"bind": "Target"}, "UseFireBase": true})", false, kSuccess,
       [](TasksTest& t, Body& agent, Body& other) {
         SetTarget(agent, other);
         t.Turret(agent);
         // The turret starts pointing sideways and downwards while the target lies along +Z, so
         // the task has to correct both the heading and the tilt.
         agent.actor->FireBase->SetForward(dusk::Vec3(-1, -1, 0));
         // The body keeps facing the target, so only the turret turns.
         agent.motor->SetBodyTarget(other.object->GetTransform().Position(), 8);
       },
       [](TasksTest&, Body& agent, Body& other) {
         const dusk::Transform& turret = *agent.actor->FireBase;
         dusk::Vec3 toTarget = other.object->GetTransform().Position() - turret.Position();
         // Height is dropped to leave a level direction. The dot product of two unit vectors is 1
         // only when they agree, and the check on y rules out any remaining tilt.
         toTarget.y = 0;
         const dusk::Vec3 forward = turret.Forward();
         EXPECT_NEAR(dusk::Dot(forward, dusk::Normalize(toTarget)), 1.0f, 1e-4f) << "turned level toward the target";
         EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
       }},
      {R"({"type": "FireBaseRotate", "Angle": 90, "Duration": 0.4})",
       false,
       {{0.2f, R::Running}, {0.5f, R::Success}},
       [](TasksTest& t, Body& agent, Body&) { t.Turret(agent); },
       [](TasksTest&, Body& agent, Body&) {
         // The sweep ends 45 degrees to the right of where it started.
         EXPECT_NEAR(agent.actor->FireBase->Forward().x, 0.7071f, 0.06f);
       }},
      {R"({"type": "FireBaseRotate"})", false, kFailure},
      {R"({"type": "GetFireDelay", "FireDelay": {"bind": "Delay"}})", false, kSuccess},
  });
}

// Pairs each aim with a target and without one. With a target, the report must wait for the delay
// and the aim goes on; without one, the report comes at once and the task then fails.
TEST_F(TasksTest, BothAimsReportTheEnemyWarningToTheTutorialOnceTheirDelayHasPassed) {
  // A tutorial step that starts on the enemy warning: it guides once the warning has been reported.
  GuideStaticData step;
  step.Id = 9901;
  step.TriggerEvent = GuideEvent::EnemyWarning;
  // Reads the state through the entry for 9901, so it may be called only between the insertion
  // below and the erase at the end.
  const auto reported = [] { return UserData::GuideInfoDic.Find(9901)->GuideState == GuideState::Guiding; };
  struct Case {
    const char* name;
    bool air;
    bool target;
    float delay;
    float checkedAt;  ///< s after the start at which the step must guide, and not before
  };
  for (const Case c : {Case{"Aim", false, true, 0.3f, 0.4f}, Case{"AirAim", true, true, 0.3f, 0.4f},
                       // Reported on the tick that finds no target, before that tick fails.
                       Case{"Aim", false, false, 0, 0}, Case{"AirAim", true, false, 0, 0}}) {
    SCOPED_TRACE(std::string(c.name) + (c.target ? " with a target" : " without a target"));
    // The previous case left the step guiding. Both the manager and the entry are renewed, or the
    // next case would count as reported before its aim had started.
    GuideManager::Instance().Reset();
    UserData::GuideInfoDic[9901] = GuideInfo{9901, GuideState::Active, &step};
    Body agent = MakeBody("Agent", dusk::Vec3(0, 20, 0));
    Body other = MakeBody("Other", dusk::Vec3(0, 0, 5));
    if (c.air) agent.object->AddComponent<HelicopterController>();
    if (c.target) SetTarget(agent, other);
    // The delay is written into the JSON as decimal text, 0.3 becoming 0.300000. The duration of 1
    // s is longer than the wait below, so an aim with a target is still running when its result is
    // read.
    dusk::GraphOwner& owner = Run(agent, std::string(R"({"type": ")") + c.name +
                                             R"(", "TargetMotor": {"bind": "Target"}, "SendEnemyWarningGuide": true,
                                                "DurationMin": 1, "DurationMax": 1, "WarningGuideDelay": )" +
                                             std::to_string(c.delay) + "}");
    Frames(1);
    if (c.checkedAt > 0) {
      EXPECT_FALSE(reported()) << "not before its delay";
      // Adds 20 frames to the first one, about 0.42 s in all: beyond the 0.3 s delay and well
      // within the aim's 1 s.
      Seconds(c.checkedAt);
    }
    EXPECT_TRUE(reported());
    EXPECT_EQ(ResultOf(owner), c.target ? Result::Running : Result::Failure);
    // Removes the bodies along with their graphs, so an aim that is still running cannot report
    // during the next case.
    dusk::Destroy(*agent.object);
    dusk::Destroy(*other.object);
    Frames(1);
  }
  // The entry points to the local step, so it must leave the global table before this function
  // returns.
  UserData::GuideInfoDic.Erase(9901);
  GuideManager::Instance().Reset();
}

std::vector<float> g_burstMarks;  ///< Seconds of each exclamation mark announced for a burst.
void OnBurstMark(Actor*, float seconds) { g_burstMarks.push_back(seconds); }

// Compares a burst that runs out, one stopped from outside and one by the player's group. The
// first two must give the same pair of marks, 0.7 s and then 0.3 s, and the last none.
TEST_F(TasksTest, ABurstAnnouncesItsMarkAtTheStartAndAgainBrieflyWhenItStopsOnTheEnemySideOnly) {
  EventDispatcher::AddEventListener(Texts::EventNormalEnemyAimTarget, EventListener(&OnBurstMark));
  struct Case {
    const char* name;
    int group;
    bool aborted;
    std::vector<float> marks;
  };
  for (const Case& c : {Case{"finished", Layers::GroupEnemyId, false, {0.7f, 0.3f}},
                        Case{"aborted", Layers::GroupEnemyId, true, {0.7f, 0.3f}},
                        Case{"a friend's", Layers::GroupPlayerId, false, {}}}) {
    SCOPED_TRACE(c.name);
    // The list is global and shared by the cases, so marks from the previous burst would otherwise
    // be counted here.
    g_burstMarks.clear();
    Body agent = MakeBody("Agent");
    Body other = MakeBody("Other", dusk::Vec3(0, 0, 3));
    agent.actor->GroupId = c.group;
    SetTarget(agent, other);
    dusk::GraphOwner& owner = Run(agent, R"({"type": "Fire", "TargetMotor": {"bind": "Target"}, "FireTipType": 2,
                                             "DurationMin": 0.4, "DurationMax": 0.4})");
    // Stops halfway through the 0.4 s burst. Requiring Running in the friend's case too proves
    // that its empty list comes from a burst that really took place.
    Seconds(0.2f);
    ASSERT_EQ(ResultOf(owner), Result::Running);
    if (c.aborted) owner.StopGraph(false);
    // Reaches 0.6 s, past the burst's 0.4 s, so the case that is not aborted has ended by itself
    // and had time for its closing mark.
    Seconds(0.4f);
    // Must stop the test on a mismatch, because the loop below indexes the recorded marks by the
    // expected count.
    ASSERT_EQ(g_burstMarks.size(), c.marks.size());
    for (size_t i = 0; i < c.marks.size(); ++i) EXPECT_NEAR(g_burstMarks[i], c.marks[i], 1e-4f) << "mark " << i;
    dusk::Destroy(*agent.object);
    dusk::Destroy(*other.object);
    Frames(1);
  }
  EventDispatcher::RemoveEventListener(Texts::EventNormalEnemyAimTarget, EventListener(&OnBurstMark));
}

TEST_F(TasksTest, HitPlayerDealsTheEnemyDamageToItsTarget) {
  enemyInfo.Attack = 12;
  Body agent = MakeBody("Agent");
  Body victim = MakeBody("Victim", dusk::Vec3(0, 0, 1), 100);
  victim.actor->GroupId = Layers::GroupPlayerId;
  SetTarget(agent, victim);
  Run(agent, R"({"type": "HitPlayer", "TargetMotor": {"bind": "Target"}})");
  Frames(2);
  // The expected loss comes from the agent's own damage method instead of being taken as 12. The
  // next check is needed because a damage of 0 would satisfy this one. Two frames have passed, so
  // a blow repeated on the second would show as well.
  EXPECT_FLOAT_EQ(victim.health->Health, 100 - agent.actor->GetEnemyDamage());
  EXPECT_LT(victim.health->Health, 100);
}

TEST_F(TasksTest, DroneMoveHurriesOnlyWhileThePlayersBodyWalks) {
  enemyInfo.SpeedWithoutAnim = 1;
  Body drone = MakeBody("Drone");
  // DroneMove fails on a body without this component, as the table of movement tasks shows, so it
  // is added before the graph starts.
  drone.object->AddComponent<AIMovement>();
  Body player = MakeBody("Player", dusk::Vec3(0, 0, 3));
  player.actor->GroupId = Layers::GroupPlayerId;
  world->CurrentPlayer = player.actor;
  dusk::GraphOwner& owner = Run(drone, R"({"type": "DroneMove", "TransportDis": 100})");
  // Pushed, not walking: the drone eases toward its own speed.
  for (int i = 0; i < 5; ++i) {
    // Moves the player's body without any walking input, and is repeated before each frame to keep
    // it moving.
    player.motor->SetVelocity(dusk::Vec3(0, 0, 2));
    Frames(1);
  }
  // A task that had failed would leave the speed low too, so the limit below means something only
  // while the task is running.
  ASSERT_EQ(ResultOf(owner), Result::Running);
  EXPECT_LE(drone.actor->CurrentSpeedWithoutAnim, 1.0f);
  // Walking: it hurries after the player.
  for (int i = 0; i < 5; ++i) {
    // Now the motion comes from walking input, given anew for each frame. The drone's speed must
    // pass 5, five times its own speed of 1, within these five frames.
    player.motor->InputMovement(CharacterMovement(dusk::Vec3(0, 0, 1), 1, 0, false));
    Frames(1);
  }
  EXPECT_GT(drone.actor->CurrentSpeedWithoutAnim, 5.0f);
}

TEST_F(TasksTest, FlowTasks) {
  using R = Result;
  // The two WaitCD rows differ only in finishStatus, which turns the same 0.3 s wait from Success
  // into Failure. Many of the other rows run on bare bodies and expect Success, so having nothing
  // to summon, change or despawn must not fail a graph.
  Play({
      {R"({"type": "WaitCD", "waitTime": 0.3})", false, {{0.2f, R::Running}, {0.4f, R::Success}}},
      {R"({"type": "WaitCD", "waitTime": 0.3, "finishStatus": 1})", false, {{0.2f, R::Running}, {0.4f, R::Failure}}},
      {R"({"type": "EnterCD", "EnterTime": {"bind": "Entered"}})", false, kSuccess, nullptr,
       [](TasksTest&, Body& agent, Body&) { EXPECT_TRUE(Vars(agent).Has("Entered")); }},
      {R"({"type": "SummonAllPoints"})", false, kSuccess},
      {R"({"type": "SummonFromBarracks"})", false, kSuccess},
      {R"({"type": "ChangePatrolGroup"})", false, kSuccess},
      {R"({"type": "EnterPlayerFoundMode"})", false, kSuccess},
      {R"({"type": "TakeWeapon", "Index": 1})", false, kSuccess},
      {R"({"type": "SetGuideChangeCoverOnDead"})", false, kSuccess},
      {R"({"type": "DespawnCheckLight", "LightGOs": {"bind": "Lights"}})", false, kSuccess},
      {R"({"type": "ChangeTransparent", "Duration": 0.3, "CD": 0.3})",
       false,
       {{0.2f, R::Running}, {0.4f, R::Success}},
       nullptr,
       [](TasksTest&, Body& agent, Body&) { EXPECT_FALSE(agent.actor->IsTransparent); }},
  });
}

TEST_F(TasksTest, ForceDeadKillsTheAgentAndRemovesItsBody) {
  Body agent = MakeBody("Agent");
  // Held as a reference because the raw pointer in agent is no longer valid once the body is
  // removed.
  const dusk::Ref<dusk::SceneObject> body(agent.object);
  Run(agent, R"({"type": "ForceDead"})");
  // One frame has to cover the graph's start, its single tick and the removal of the body.
  Frames(1);
  EXPECT_FALSE(body) << "an enemy's body goes with its death";
}

TEST_F(TasksTest, Conditions) {
  // Most conditions come as a pair, one row that holds and one that does not. The bodies stand 3 m
  // apart, so CheckDis 5 succeeds, while CheckDis 3 tests the limit itself, which must count as
  // too far. CheckCD passes while its variable has never been set, and fails when the time was
  // stored just now and 3 s are required.
  Play({
      {R"({"type": "CheckOwnedTarget", "TargetMotor": {"bind": "Target"}})", true, kSuccess, TargetOther},
      {R"({"type": "CheckOwnedTarget", "TargetMotor": {"bind": "Target"}})", true, kFailure},
      {R"({"type": "CheckOwnedTarget", "TargetMotor": null})", true, kFailure, TargetOther},
      {R"({"type": "CheckTargetIsPlayer", "TargetMotor": {"bind": "Target"}})", true, kSuccess, OtherIsPlayer},
      {R"({"type": "CheckTargetIsPlayer", "TargetMotor": {"bind": "Target"}})", true, kFailure, TargetOther},
      {R"({"type": "CheckTargetAim", "TargetMotor": {"bind": "Target"}})", true, kSuccess,
       [](TasksTest&, Body& agent, Body& other) {
         // The agent needs the other body as its target, and that body must in turn be aiming at
         // the agent. The row after this one leaves out the second half and fails.
         SetTarget(agent, other);
         other.actor->CurrentAimActor = agent.actor;
       }},
      {R"({"type": "CheckTargetAim", "TargetMotor": {"bind": "Target"}})", true, kFailure, TargetOther},
      {R"({"type": "CheckCover"})", true, kFailure},
      {R"({"type": "CheckDistancePlayer", "CheckDis": 5})", true, kSuccess, OtherIsPlayer},
      {R"({"type": "CheckDistancePlayer", "CheckDis": 3})", true, kFailure, OtherIsPlayer},
      {R"({"type": "CheckSlave", "SlaveCount": 1})", true, kSuccess,
       [](TasksTest&, Body& agent, Body& other) { agent.actor->SlaveActors.emplace_back(other.actor); }},
      {R"({"type": "CheckSlave", "SlaveCount": 1})", true, kFailure},
      {R"({"type": "CheckHealth"})", true, kFailure},
      {R"({"type": "CheckHealth", "Threshold": 1})", true, kSuccess},
      {R"({"type": "CheckFiredCount", "FireCount": 0})", true, kSuccess},
      {R"({"type": "CheckFiredCount", "FireCount": null})", true, kFailure},
      {R"({"type": "CheckHitFriend"})", true, kSuccess},
      {R"({"type": "CheckMagEmpty"})", true, kSuccess},
      {R"({"type": "CheckCD", "EnterTime": {"bind": "Entered"}, "CD": 3})", true, kSuccess},
      {R"({"type": "CheckCD", "EnterTime": {"bind": "Entered"}, "CD": 3, "FirstTimeTrue": false})", true, kFailure,
       [](TasksTest&, Body& agent, Body&) { Vars(agent).Set("Entered", GameHelper::GameTime()); }},
      {R"({"type": "CheckCooldown"})", true, kSuccess},
      {R"({"type": "CheckCooldown", "LastTime": 0, "CooldownTime": 100})", true, kFailure},
      {R"({"type": "CheckTransparent"})", true, kFailure},
      {R"({"type": "CheckNextAreaTargetUsed"})", true, kSuccess},
      {R"({"type": "CheckBossShowing"})", true, kFailure},
      {R"({"type": "CheckInPlayerFoundMode"})", true, kSuccess},
      {R"({"type": "CheckSeeTarget", "TargetMotor": {"bind": "Target"}})", true, kSuccess, TargetOther},
      {R"({"type": "CheckLightTarget", "lightEP": "ef_00"})", true, kFailure, OtherIsPlayer},
  });
}

}  // namespace
}  // namespace duskline::test
