/*
 * Pins down the behaviour of scene objects: the order of component hooks, deferred destruction,
 * handles, messages, cloning, transforms, routines and timed calls. Most tests build a few objects
 * in the shared World, step it by hand and compare logs. Components append their hooks and
 * messages to one global list, and the transform tests collect change notices in another. Both
 * lists outlive a test, so they are cleared before a check that depends on their exact content.
 * World::Reset in TearDown removes what a test made, but a change observer is static and each test
 * that sets one takes it off itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/World.h"

using namespace dusk;

namespace {

std::vector<std::string> g_events;

// Writes each hook and message to g_events as label and name. Two of the hooks also call a
// function the test supplies, after the entry is logged, so a test can act from inside a frame or
// a destruction.
class Recorder : public Component {
 public:
  std::string label = "r";
  Ref<SceneObject> target;
  std::function<void(Recorder&)> onFrame;
  std::function<void(Recorder&)> onDestroyed;

  static void Describe(Schema<Recorder>& s) {
    // Describing the fields is what makes them known by name to the JSON reader.
    s.Field("Label", &Recorder::label).Field("Target", &Recorder::target);
    // Ping takes no argument and Hit takes an int, so both kinds of receiver are covered.
    s.Message("Ping", &Recorder::Ping).Message("Hit", &Recorder::Hit);
  }

  void Ping() { g_events.push_back(label + ".Ping"); }
  void Hit(const int& damage) { g_events.push_back(label + ".Hit" + std::to_string(damage)); }

 protected:
  void OnCreated() override { g_events.push_back(label + ".Created"); }
  void OnEnabled() override { g_events.push_back(label + ".Enabled"); }
  void OnStart() override { g_events.push_back(label + ".Start"); }
  void OnFrame() override {
    g_events.push_back(label + ".Frame");
    if (onFrame) onFrame(*this);
  }
  void OnAfterFrame() override { g_events.push_back(label + ".After"); }
  void OnDisabled() override { g_events.push_back(label + ".Disabled"); }
  void OnDestroyed() override {
    g_events.push_back(label + ".Destroyed");
    if (onDestroyed) onDestroyed(*this);
  }
};

// Has the same hooks as Recorder and differs in its place in the type order: SetUp registers it at
// -10, so its frame hooks come before those of Recorder.
class Early : public Recorder {};

// Interfaces a component may have, for the searches by interface.
struct Pinged {
  virtual ~Pinged() = default;
};
struct Ponged {
  virtual ~Ponged() = default;
};
class Neither : public Component {};
class PingedOnly : public Component, public Pinged {};
// The Pinged part lies at another offset here than in PingedOnly, so a search has to return a
// properly converted pointer and not the address of the component.
class Both : public Component, public Ponged, public Pinged {};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentTypes::Add<Recorder>("Recorder");
    ComponentTypes::Add<Early>("Early", -10);
    g_events.clear();
  }
  void TearDown() override { World::Reset(); }
  World& w = World::Get();

  // On an active object the creation and enable hooks run inside AddComponent, before the label is
  // set, so they are logged as "r". Tests that compare the whole log clear it after this call or
  // keep the object inactive.
  Recorder& Add(SceneObject& o, const std::string& label) {
    auto* r = o.AddComponent<Recorder>();
    r->label = label;
    return *r;
  }
};

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (auto& e : v) s += (s.empty() ? "" : " ") + e;
  return s;
}

}  // namespace

TEST_F(SceneTest, HooksRunInTheDocumentedOrder) {
  SceneObject& o = w.Create("a");
  // Inactive first, so both labels are set before any hook can log one.
  o.SetActive(false);
  // Added first but later in type order, so the checks can tell the order of adding from the order
  // of types.
  auto* late = o.AddComponent<Recorder>();
  auto* early = o.AddComponent<Early>();
  late->label = "late";
  early->label = "early";
  EXPECT_TRUE(g_events.empty()) << "no hooks before the object is active";
  o.SetActive(true);
  // Both components are created before either is enabled, so an enable hook can count on its
  // siblings having been created.
  EXPECT_EQ(Join(g_events), "late.Created early.Created late.Enabled early.Enabled");
  g_events.clear();
  w.Step(0.016f);
  // Start in component order; then frame hooks by type order, all before any after-frame hook.
  EXPECT_EQ(Join(g_events), "late.Start early.Start early.Frame late.Frame early.After late.After");
  g_events.clear();
  o.SetActive(false);
  // The step adds nothing to the log: an inactive object gets no frame hooks.
  w.Step(0.016f);
  EXPECT_EQ(Join(g_events), "late.Disabled early.Disabled");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
  SceneObject& victim = w.Create("victim");
  Add(victim, "v");
  SceneObject& killer = w.Create("killer");
  Recorder& k = Add(killer, "k");
  Ref<SceneObject> ref(&victim);
  bool usableAfterDestroy = false;
  // Runs inside the frame, where Destroy marks the victim and leaves it usable; the handle, the
  // name and the flag are read after the call to prove it.
  k.onFrame = [&](Recorder&) {
    w.Destroy(victim);
    w.Destroy(victim);  // A second request is harmless.
    usableAfterDestroy = ref && ref->Name() == "victim" && ref->IsDestroying();
    k.onFrame = nullptr;
  };
  w.Step(0.016f);
  EXPECT_TRUE(usableAfterDestroy);
  EXPECT_FALSE(ref) << "freed at the end of the frame";
  // The two entries must be neighbours: disabling comes directly before destruction.
  EXPECT_NE(Join(g_events).find("v.Disabled v.Destroyed"), std::string::npos) << Join(g_events);
  // Going through a dead handle throws instead of touching freed memory.
  EXPECT_THROW(ref->Name(), NullRefError);
}

TEST_F(SceneTest, HandlesHoldThroughTableGrowthAndSlotReuse) {
  SceneObject& first = w.Create("first");
  Ref<SceneObject> keep(&first);
  std::vector<SceneObject*> crowd;
  for (int i = 0; i < 5000; ++i) crowd.push_back(&w.Create("crowd"));  // Grows the table several times over.
  // The handle was made before the table grew, so it must not depend on where the table lay at
  // that time.
  ASSERT_EQ(keep.Get(), &first);
  Ref<SceneObject> last(crowd.back());
  EXPECT_EQ(last.Get(), crowd.back());

  w.Destroy(first);
  for (SceneObject* o : crowd) w.Destroy(*o);
  // The destructions were asked for outside a frame; the step makes sure that any clean-up left to
  // the end of a frame has run too.
  w.Step(0.016f);
  EXPECT_FALSE(keep);
  EXPECT_FALSE(last);
  // The freed slots are handed out again: a new object answers to its own handle and not to the old ones.
  SceneObject& again = w.Create("again");
  Ref<SceneObject> fresh(&again);
  EXPECT_EQ(fresh.Get(), &again);
  EXPECT_FALSE(keep);
  EXPECT_FALSE(last);
  // An empty handle equals no live object, even one in a reused slot.
  EXPECT_FALSE(Ref<SceneObject>() == Ref<SceneObject>(&again));
}

TEST_F(SceneTest, AChildRescuedInItsParentsDestroyHookSurvives) {
  SceneObject& body = w.Create("body");
  SceneObject& pooled = w.Create("pooled", &body.GetTransform());
  SceneObject& doomed = w.Create("doomed", &body.GetTransform());
  SceneObject& pool = w.Create("pool");
  Recorder& r = Add(body, "body");
  Ref<SceneObject> keep(&pooled), lost(&doomed);
  // The parent's destroy hook runs while its children are still attached, so moving one away here
  // takes it out of the destruction. The other child stays and is lost.
  r.onDestroyed = [&](Recorder&) { pooled.GetTransform().SetParent(&pool.GetTransform()); };
  // No step follows: outside a frame, Destroy has run the hook and freed the object by the time it
  // returns.
  w.Destroy(body);
  EXPECT_TRUE(keep);
  EXPECT_EQ(keep->Parent(), &pool);
  EXPECT_FALSE(lost);
}

TEST_F(SceneTest, ReentrantDestructionInsideDestroyHooksAndMessages) {
  SceneObject& a = w.Create("a");
  SceneObject& b = w.Create("b");
  Recorder& ra = Add(a, "a");
  Add(b, "b");
  Ref<SceneObject> rb(&b);
  // Runs at the end of the frame, when a is being destroyed, so b joins a destruction already
  // under way and must not be left for the next step.
  ra.onDestroyed = [&](Recorder&) { w.Destroy(b); };
  // Marks its own object and then sends it a message in the same hook; a is still intact, since it
  // is freed after the frame hooks.
  ra.onFrame = [&](Recorder& self) {
    w.Destroy(self.Owner());
    a.SendMessage("Ping");  // Still delivered to a component whose object is being destroyed.
  };
  w.Step(0.016f);
  EXPECT_FALSE(rb) << "an object destroyed from a destroy hook goes in the same frame";
  EXPECT_NE(Join(g_events).find("a.Ping"), std::string::npos);
}

TEST_F(SceneTest, MessagesReachEveryComponentOfOneObjectInOrder) {
  SceneObject& o = w.Create("o");
  SceneObject& child = w.Create("child", &o.GetTransform());
  Add(o, "first");
  Add(o, "second");
  Add(child, "child");
  // Drops the creation and enable entries that adding the components has just logged.
  g_events.clear();
  // Returns whether some component took the message. The child has a receiver as well but is not
  // asked, as the log below shows.
  EXPECT_TRUE(o.SendMessage("Hit", 7));
  EXPECT_TRUE(o.SendMessage("Ping", 3));  // A receiver without a parameter still gets it.
  EXPECT_FALSE(o.SendMessage("Nobody"));
  EXPECT_EQ(Join(g_events), "first.Hit7 second.Hit7 first.Ping second.Ping");
}

TEST_F(SceneTest, CloneRemapsReferencesInsideTheCopy) {
  SceneObject& proto = w.CreatePrototype("Zombie");
  SceneObject& head = w.CreatePrototype("Head", &proto.GetTransform());
  SceneObject& outside = w.Create("Outside");
  Recorder* r = proto.AddComponent<Recorder>();
  r->label = "zombie";
  // Points inside the template, so the copy has to point at its own head. The head's target lies
  // outside and must stay the same object.
  r->target = &head;
  Recorder* h = head.AddComponent<Recorder>();
  h->target = &outside;
  EXPECT_TRUE(g_events.empty()) << "templates never run hooks";
  SceneObject& copy = w.Clone(proto, nullptr, Vec3(1, 2, 3), kIdentity);
  Recorder* cr = copy.GetComponent<Recorder>();
  ASSERT_NE(cr, nullptr);
  EXPECT_EQ(cr->label, "zombie");
  EXPECT_EQ(cr->target.Get(), copy.FindChild("Head"));
  EXPECT_EQ(copy.FindChild("Head")->GetComponent<Recorder>()->target.Get(), &outside);
  EXPECT_EQ(copy.GetTransform().Position(), Vec3(1, 2, 3));
  // The entry reads "zombie" and not the default "r", so the fields were copied before the
  // creation hook ran.
  EXPECT_NE(Join(g_events).find("zombie.Created"), std::string::npos) << "hooks run inside Clone";
}

TEST_F(SceneTest, SearchesByInterfaceFindEveryTypeThatHasIt) {
  // Each search learns which types lack its interface; what one learns must not hide a type from another.
  SceneObject& mixed = w.Create("Mixed");
  mixed.AddComponent<Neither>();
  auto* pingedOnly = mixed.AddComponent<PingedOnly>();
  auto* both = mixed.AddComponent<Both>();
  SceneObject& lone = w.Create("Lone");
  lone.AddComponent<PingedOnly>();
  // The first round may fill whatever the searches remember about types; the second must give the
  // same answers from it.
  for (int round = 0; round < 2; ++round) {
    std::vector<Ponged*> ponged;
    mixed.GetComponents(ponged);
    // The cast gives the address of the interface part, which is what the search is expected to
    // hand out.
    EXPECT_EQ(ponged, std::vector<Ponged*>{static_cast<Ponged*>(both)});
    std::vector<Pinged*> pinged;
    mixed.GetComponents(pinged);
    EXPECT_EQ(pinged, (std::vector<Pinged*>{static_cast<Pinged*>(pingedOnly), static_cast<Pinged*>(both)}));
    EXPECT_EQ(mixed.GetComponent<Pinged>(), static_cast<Pinged*>(pingedOnly));
    // PingedOnly has been looked at for both interfaces by now; a miss for Ponged must not turn
    // into a miss for Pinged on the next line.
    EXPECT_EQ(lone.GetComponent<Ponged>(), nullptr);
    EXPECT_NE(lone.GetComponent<Pinged>(), nullptr);
  }
}

TEST_F(SceneTest, HierarchyAndActivation) {
  SceneObject& root = w.Create("root");
  SceneObject& mid = w.Create("mid", &root.GetTransform());
  SceneObject& leaf = w.Create("leaf", &mid.GetTransform());
  root.GetTransform().SetPosition(Vec3(10, 0, 0));
  mid.GetTransform().SetLocalPosition(Vec3(0, 1, 0));
  leaf.GetTransform().SetLocalPosition(Vec3(0, 0, 2));
  // The offsets add up along the chain: (10, 0, 0) + (0, 1, 0) + (0, 0, 2).
  EXPECT_EQ(leaf.GetTransform().Position(), Vec3(10, 1, 2));
  EXPECT_EQ(root.FindChild("mid/leaf"), &leaf);
  EXPECT_EQ(root.FindDeep("leaf"), &leaf);
  mid.SetActive(false);
  // The flag of the leaf itself is untouched; it is inactive through its parent, so moving it
  // under the active root brings it back.
  EXPECT_TRUE(leaf.ActiveSelf());
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  EXPECT_EQ(root.FindChild("mid/leaf"), &leaf) << "inactive children are found by path";
  leaf.GetTransform().SetParent(&root.GetTransform());
  EXPECT_TRUE(leaf.ActiveInHierarchy());
  EXPECT_EQ(leaf.GetTransform().Position(), Vec3(10, 1, 2)) << "re-parenting keeps the world pose";
  root.GetTransform().SetLocalRotation(Euler(0, 90, 0));
  Vec3 p = leaf.GetTransform().Position();
  // Under the root the leaf's local position is (0, 1, 2). A quarter turn about y carries +z to
  // +x, so the offset becomes (2, 1, 0) and the leaf stands at (12, 1, 0).
  EXPECT_NEAR(p.x, 12.0f, 1e-4f);
  EXPECT_NEAR(p.z, 0.0f, 1e-4f);
}

// Filled by the change observer. The pointers are compared and counted, not followed.
std::vector<const Transform*> g_changed;

TEST_F(SceneTest, ABoneWrittenWhatItHoldsLeavesWhatHangsBelowAlone) {
  // The observer is static and would go on reporting in later tests, so the last line of this test
  // removes it.
  Transform::SetChangeObserver([](Transform& t) { g_changed.push_back(&t); });
  g_changed.clear();
  SceneObject& bone = w.Create("bone");
  SceneObject& body = w.Create("body", &bone.GetTransform());
  Transform& b = bone.GetTransform();
  Transform& watched = body.GetTransform();
  watched.SetWatched(true);
  b.SetLocalPose(Vec3(1, 2, 0), Euler(0, 90, 0));
  b.SetLocalScale(Vec3(2));
  watched.SetLocalPosition(Vec3(0, 0, 1));
  // The child's (0, 0, 1) is doubled by the scale and turned to +x, which gives (3, 2, 0). Reading
  // it also brings the cached poses up to date before the writes that follow.
  const Vec3 at = watched.Position();
  g_changed.clear();

  b.SetLocalPose(b.LocalPosition(), b.LocalRotation());
  b.SetLocalPosition(b.LocalPosition());
  b.SetLocalRotation(b.LocalRotation());
  b.SetLocalScale(b.LocalScale());
  EXPECT_TRUE(g_changed.empty()) << "the same values move nothing below";
  EXPECT_EQ(watched.Position(), at);

  // The shortcut for equal values covers what hangs below a bone. A write to the watched transform
  // itself is reported even when nothing changes.
  watched.SetLocalPosition(watched.LocalPosition());
  EXPECT_EQ(g_changed.size(), 1u) << "a watched transform is told of every write";

  // Bit for bit: a zero of the other sign is a new value.
  EXPECT_EQ(watched.Position(), at);
  g_changed.clear();
  // -0.0f == 0.0f holds for floats, so an ordinary comparison would skip this write; the notice
  // and the sign bit show that it was stored.
  b.SetLocalPosition(Vec3(1, 2, -0.0f));
  EXPECT_EQ(g_changed.size(), 1u);
  EXPECT_TRUE(std::signbit(b.LocalPosition().z));
  b.SetLocalPosition(Vec3(3, 2, 0));
  EXPECT_EQ(watched.Position(), at + Vec3(2, 0, 0));
  Transform::SetChangeObserver(nullptr);
}

// A watched transform below a bone hears of each move of the bone whether or not a pose was read in between (a frame
// drawn, a state asked): what the physics is told must not hang on what happened to be read.
TEST_F(SceneTest, AWatchedTransformHearsOfEveryMoveAboveItReadOrNot) {
  Transform::SetChangeObserver([](Transform& t) { g_changed.push_back(&t); });
  SceneObject& bone = w.Create("bone");
  SceneObject& hand = w.Create("hand", &bone.GetTransform());
  SceneObject& claw = w.Create("claw", &hand.GetTransform());
  Transform& watched = claw.GetTransform();
  watched.SetWatched(true);
  for (const bool read : {false, true}) {
    g_changed.clear();
    (void)watched.Position();
    // The two rounds write different values, 2 and then 1, because writing a value already held
    // would move nothing and give no notice.
    hand.GetTransform().SetLocalPosition(Vec3(0, 0, read ? 1.0f : 2.0f));  // the hand alone dirty, the bone clean
    if (read) (void)watched.Position();
    bone.GetTransform().SetLocalPosition(Vec3(read ? 1.0f : 2.0f, 0, 0));
    // One notice for the hand and one for the bone, in both rounds.
    EXPECT_EQ(g_changed.size(), 2u) << (read ? "read between" : "unread between");
  }
  Transform::SetChangeObserver(nullptr);
}

// A move above a subtree that is dirty already walks into it only for the watched transforms there: each of them
// hears of every move, wherever it was hung or watched since, and what is not watched still lands where its parents
// put it, as in a twin read after every move.
TEST_F(SceneTest, MovesReachWatchedTransformsThroughDirtySubtrees) {
  Transform::SetChangeObserver([](Transform& t) { g_changed.push_back(&t); });
  // Keeps the transforms the checks need; the hand between arm and claw is left out because
  // nothing below addresses it.
  struct Tree {
    Transform *root, *arm, *claw, *leg, *foot;
  };
  const auto make = [this](const char* name) {
    SceneObject& root = w.Create(name);
    SceneObject& arm = w.Create("arm", &root.GetTransform());
    SceneObject& hand = w.Create("hand", &arm.GetTransform());
    SceneObject& claw = w.Create("claw", &hand.GetTransform());
    SceneObject& leg = w.Create("leg", &root.GetTransform());
    SceneObject& foot = w.Create("foot", &leg.GetTransform());
    arm.GetTransform().SetLocalPosition(Vec3(0.5f, 1, 0));
    hand.GetTransform().SetLocalPose(Vec3(0, 0.3f, 0), Euler(20, 0, 0));
    claw.GetTransform().SetLocalPosition(Vec3(0, 0, 0.1f));
    leg.GetTransform().SetLocalPose(Vec3(0, -1, 0), Euler(0, 0, 15));
    foot.GetTransform().SetLocalPosition(Vec3(0, -0.5f, 0.2f));
    claw.GetTransform().SetWatched(true);
    return Tree{&root.GetTransform(), &arm.GetTransform(), &claw.GetTransform(), &leg.GetTransform(),
                &foot.GetTransform()};
  };
  // Both trees report to the same list and both have a watched claw, so notices are counted per
  // transform.
  const auto count = [](const Transform* t) { return std::count(g_changed.begin(), g_changed.end(), t); };
  Tree unread = make("unread"), read = make("read");
  const std::vector<std::pair<Vec3, Vec3>> moves = {
      {{1, 0, 0}, {0, 0, 0}}, {{2, 0, 1}, {0, 90, 0}}, {{2, 3, 1}, {30, 90, 0}}};
  (void)unread.foot->Position();
  (void)unread.claw->Position();
  g_changed.clear();
  // Both trees get the same moves. After the first one the unread tree stays dirty, while the
  // other is brought up to date each time by reading its two ends.
  for (const auto& [position, euler] : moves) {
    unread.root->SetLocalPose(position, Euler(euler));
    unread.leg->SetLocalScale(unread.leg->LocalScale() * 1.25f);
    read.root->SetLocalPose(position, Euler(euler));
    read.leg->SetLocalScale(read.leg->LocalScale() * 1.25f);
    (void)read.foot->Position();
    (void)read.claw->Position();
  }
  // One notice for each move of the root. Scaling the leg adds none, since the claw hangs from the
  // arm.
  EXPECT_EQ(count(unread.claw), 3) << "told of each move, the arm above it dirty or not";
  for (Transform* Tree::*t : {&Tree::root, &Tree::arm, &Tree::claw, &Tree::leg, &Tree::foot}) {
    // Exact equality is meant: putting off the work must lead to the same numbers as doing it
    // after each move.
    EXPECT_EQ((unread.*t)->Position(), (read.*t)->Position());
    EXPECT_EQ((unread.*t)->Rotation(), (read.*t)->Rotation());
  }

  // The watched claw moved under the leg and watched anew: the count of what is watched follows it.
  Transform& claw = *unread.claw;
  // A watched transform changes parents, so the way down to it now leads through the foot and the
  // leg instead of the arm.
  claw.SetParent(unread.foot);
  unread.leg->SetLocalPosition(Vec3(0, -2, 0));  // the leg and all below it dirty
  g_changed.clear();
  unread.root->SetLocalPosition(Vec3(4, 0, 0));
  unread.leg->SetLocalPosition(Vec3(0, -3, 0));
  // One for the root and one for the leg: the second must arrive although the first left
  // everything above the claw dirty.
  EXPECT_EQ(count(&claw), 2) << "hung below a dirty leg";
  // Works the claw's place out from its new parent, independently of the claw's own world pose.
  const auto expected = [&] { return unread.foot->TransformPoint(claw.LocalPosition()); };
  EXPECT_LT(Length(claw.Position() - expected()), 1e-5f);
  claw.SetWatched(false);
  unread.leg->SetLocalPosition(Vec3(0, -2, 0));
  // Moved while unwatched, so the arm must not take over a share of what is watched below it.
  claw.SetParent(unread.arm);
  unread.arm->SetLocalPosition(Vec3(1, 1, 0));
  g_changed.clear();
  unread.root->SetLocalPosition(Vec3(5, 0, 0));
  // The whole list is empty, not just the part about the claw: the other tree has a watched claw
  // too but is not moved here.
  EXPECT_EQ(g_changed.size(), 0u) << "no longer watched";
  // Switched on with the chain above already dirty and nothing read since; the moves of the root
  // and the arm must both still reach it.
  claw.SetWatched(true);
  unread.root->SetLocalPosition(Vec3(6, 0, 0));
  unread.arm->SetLocalPosition(Vec3(1, 2, 0));
  EXPECT_EQ(count(&claw), 2) << "watched again while dirty";
  EXPECT_LT(Length(claw.Position() - unread.arm->TransformPoint(claw.LocalPosition())), 1e-5f);
  Transform::SetChangeObserver(nullptr);
}

// A skeleton's bones written through one writer land where SetLocalPose and SetLocalScale one by one put them, and
// a watched transform below several of them is told once, at the first move above it; the next writer tells again.
TEST_F(SceneTest, ALocalPoseWriterMovesAsSingleWritesAndTellsEachWatchedOnce) {
  Transform::SetChangeObserver([](Transform& t) { g_changed.push_back(&t); });
  struct Rig {
    Transform *hips, *spine, *hand, *box, *finger, *leg;
  };
  const auto make = [this](const char* name) {
    SceneObject& hips = w.Create(name);
    SceneObject& spine = w.Create("spine", &hips.GetTransform());
    SceneObject& hand = w.Create("hand", &spine.GetTransform());
    SceneObject& box = w.Create("box", &hand.GetTransform());
    SceneObject& finger = w.Create("finger", &box.GetTransform());
    SceneObject& leg = w.Create("leg", &hips.GetTransform());
    // The box has bones above and below it and the leg hangs directly from the hips, so a write
    // can concern both, one or neither.
    box.GetTransform().SetWatched(true);
    leg.GetTransform().SetWatched(true);
    return Rig{&hips.GetTransform(), &spine.GetTransform(),  &hand.GetTransform(),
               &box.GetTransform(),  &finger.GetTransform(), &leg.GetTransform()};
  };
  Rig single = make("single"), batch = make("batch");
  struct Write {
    Transform* Rig::*bone;
    Vec3 position;
    Vec3 euler;
    bool scaled;
  };
  // Parents first, then a child before its parent, then a bone written the values it holds.
  const std::vector<std::vector<Write>> frames = {
      {{&Rig::hips, {0, 1, 0}, {0, 30, 0}, false},
       {&Rig::spine, {0, 0.5f, 0}, {10, 0, 0}, true},
       {&Rig::hand, {0.3f, 0, 0}, {0, 0, 45}, false},
       {&Rig::finger, {0, 0, 0.1f}, {0, 5, 0}, false}},
      {{&Rig::finger, {0, 0, 0.2f}, {0, 5, 0}, false},
       {&Rig::hand, {0.4f, 0, 0}, {0, 0, 45}, false},
       {&Rig::hips, {0, 1, 1}, {0, 30, 0}, false}},
      {{&Rig::spine, {0, 0.5f, 0}, {10, 0, 0}, true}, {&Rig::hand, {0.5f, 0, 0}, {0, 0, 45}, false}},
  };
  for (size_t f = 0; f < frames.size(); ++f) {
    for (const Write& write : frames[f]) {
      Transform& t = *(single.*write.bone);
      t.SetLocalPose(write.position, Euler(write.euler));
      if (write.scaled) t.SetLocalScale(Vec3(1.5f));
    }
    // The single writes have just reported their own box and leg; from here on the list holds the
    // notices of the writer alone.
    g_changed.clear();
    // A new writer for each frame: a transform it has told is not told again during its life, so
    // the next frame needs a fresh one.
    LocalPoseWriter writer;
    for (const Write& write : frames[f]) {
      Transform& t = *(batch.*write.bone);
      if (write.scaled)
        writer.Write(t, write.position, Euler(write.euler), Vec3(1.5f));
      else
        writer.Write(t, write.position, Euler(write.euler));
    }
    // Copied before the poses are read, so reading cannot affect what is compared.
    std::vector<const Transform*> told = g_changed;
    for (Transform* Rig::*bone : {&Rig::hips, &Rig::spine, &Rig::hand, &Rig::box, &Rig::finger, &Rig::leg}) {
      EXPECT_EQ((single.*bone)->Position(), (batch.*bone)->Position()) << "frame " << f;
      EXPECT_EQ((single.*bone)->Rotation(), (batch.*bone)->Rotation()) << "frame " << f;
    }
    // Frame 0: the hips tell box and leg, and spine and hand add nothing. Frame 1: the finger lies
    // below the box and tells nobody, the hand tells the box, the hips then tell just the leg.
    // Frame 2: the spine gets the values it holds, so the hand is the first real move and tells
    // the box.
    const std::vector<std::vector<const Transform*>> expected = {
        {batch.box, batch.leg}, {batch.box, batch.leg}, {batch.box}};
    EXPECT_EQ(told, expected[f]) << "frame " << f;
  }
  Transform::SetChangeObserver(nullptr);
}

TEST_F(SceneTest, RoutinesRunAtOnceThenByTheirWaits) {
  SceneObject& o = w.Create("o");
  Recorder& r = Add(o, "r");
  std::vector<std::string> log;
  // The capture lives in the lambda object and not in the coroutine, so the lambda has to stay in
  // scope as long as its routines run. The parameter seconds is copied into the coroutine.
  auto routine = [&log](float seconds) -> Routine {
    log.push_back("begin");
    co_await Seconds(seconds);
    log.push_back("after seconds");
    co_await RealSeconds(0.05f);
    log.push_back("after real");
  };
  w.SetTimeScale(0);
  r.StartRoutine(routine(0));
  EXPECT_EQ(log, std::vector<std::string>{"begin"}) << "the first step runs inside the start call";
  w.Step(0.016f);
  EXPECT_EQ(log.size(), 2u) << "a wait of zero resumes next frame, also when paused";
  // 0.03 s of the 0.05 s real-time wait; the next step brings it to 0.06 s and ends it.
  w.Step(0.03f);
  EXPECT_EQ(log.size(), 2u);
  w.Step(0.03f);
  EXPECT_EQ(log.size(), 3u) << "real-time waits run while paused";

  log.clear();
  r.StartRoutine(routine(0.1f));
  for (int i = 0; i < 20; ++i) w.Step(0.016f);
  EXPECT_EQ(log.size(), 1u) << "a positive scaled wait never ends at time scale 0";
  w.SetTimeScale(1);
  // 0.32 s in all: the 0.1 s scaled wait ends at the seventh step and the real one of 0.05 s a few
  // steps later.
  for (int i = 0; i < 20; ++i) w.Step(0.016f);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(SceneTest, RoutinesEndWithTheirHost) {
  SceneObject& o = w.Create("o");
  Recorder& r = Add(o, "r");
  int steps = 0;
  auto forever = [&steps]() -> Routine {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  };
  r.StartRoutine(forever());
  w.Step(0.016f);
  // One step from the start call and one from the frame.
  EXPECT_EQ(steps, 2);
  o.SetActive(false);
  // Active again, yet the routine does not come back; a component that wants one has to start it
  // anew.
  o.SetActive(true);
  w.Step(0.016f);
  EXPECT_EQ(steps, 2) << "deactivation ends routines for good";

  auto selfDestroying = [&steps](SceneObject* host) -> Routine {
    ++steps;
    host->SetActive(false);  // Stops this very routine from inside its step.
    co_await NextFrame();
    ++steps;
  };
  r.StartRoutine(selfDestroying(&o));
  w.Step(0.016f);
  // Just the first increment ran. The routine reached its next wait after being stopped and was
  // not resumed from there.
  EXPECT_EQ(steps, 3);
  o.SetActive(false);
  EXPECT_FALSE(r.StartRoutine(forever())) << "no routine starts on an inactive host";
}

TEST_F(SceneTest, ARoutineStepsAnotherByHand) {
  SceneObject& o = w.Create("o");
  Recorder& r = Add(o, "r");
  std::vector<int> order;
  auto wave = [&order]() -> Routine {
    order.push_back(1);
    co_await Seconds(0.05f);
    order.push_back(2);
  };
  // Holds its own copy of wave, so the inner coroutine's lambda lives as long as this one.
  auto level = [&order, wave]() -> Routine {
    // Nothing schedules the inner routine. Step runs it to its next wait and says whether it goes
    // on, and the outer one passes that wait to the scheduler as its own.
    Routine inner = wave();
    while (inner.Step()) co_await inner.CurrentWait();
    order.push_back(3);
  };
  r.StartRoutine(level());
  EXPECT_EQ(order, std::vector<int>{1});
  // 0.08 s in five steps; the 0.05 s wait is over at the fourth. The inner routine then ends, Step
  // returns false, and 3 follows in the same frame.
  for (int i = 0; i < 5; ++i) w.Step(0.016f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SceneTest, TimedCallsFireWhileInactive) {
  SceneObject& o = w.Create("o");
  Recorder& r = Add(o, "r");
  int fired = 0;
  // A delay of zero still waits for the next step instead of calling at once. Unlike a routine,
  // the call is kept when its host is deactivated.
  r.Invoke(0, [&] { ++fired; });
  o.SetActive(false);
  EXPECT_EQ(fired, 0);
  w.Step(0.016f);
  EXPECT_EQ(fired, 1);
}

TEST_F(SceneTest, SchemaReadsNamesThePlaceOfAnError) {
  SceneObject& o = w.Create("o");
  Recorder& r = Add(o, "r");
  Json j;
  ASSERT_TRUE(Json::Parse(R"({"Label": "x", "Nope": 1})", j));
  ReadContext ctx;
  ctx.file = "Prefabs/Test";
  // An unknown field is recorded as an error and does not stop the read, so the label beside it
  // still arrives.
  Schema<Recorder>::Get().ReadFields(&r, j, ctx);
  EXPECT_EQ(r.label, "x");
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_EQ(ctx.errors[0], "Prefabs/Test: Nope: no such field");
}

TEST_F(SceneTest, OutsideAFrameNothingIsFreedWhileItsOwnHookRuns) {
  SceneObject& o = w.Create("self-destroying");
  // Keeps the hooks back until both components are attached.
  o.SetActive(false);
  Recorder& r = Add(o, "r");
  bool aliveAfterDestroy = false;
  r.onDestroyed = [&](Recorder& self) { aliveAfterDestroy = self.label == "r"; };
  Ref<SceneObject> ref(&o);
  // Destroys its own object from the creation hook and then uses Owner() again, which needs the
  // object to be still allocated after Destroy returns.
  struct Killer : Component {
    void OnCreated() override {
      World::Get().Destroy(Owner());
      ran = Owner().IsDestroying();
    }
    bool ran = false;
  };
  Killer* k = o.AddComponent<Killer>();
  o.SetActive(true);  // Its creation hook destroys the object: freed after the hook returns, not inside it.
  EXPECT_TRUE(aliveAfterDestroy);
  EXPECT_FALSE(ref);
  (void)k;
}
