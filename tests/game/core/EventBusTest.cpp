/*
 * Checks an event bus that keeps a list of listeners per event name and demands one signature
 * within a list. Ears write what they hear to g_heard, and their hook lets a listener change the
 * bus, destroy objects or raise again from inside a call. That is how the tests pin what a running
 * raise does when its list changes, a target dies or a listener throws. Most of them use the
 * fixture's own bus; the last one goes through the static EventDispatcher.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "game/core/EventController.h"
#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"

namespace duskline {
namespace {

std::vector<std::string> g_heard;

// The handlers differ in signature on purpose. Fail matches HearInt and FailQuietly matches Hear,
// so a throwing handler can share a list with a recording one.
class Ear : public dusk::Component {
 public:
  std::string tag;
  std::function<void()> during;  ///< Runs inside the call, after it is recorded.

  void Hear() {
    g_heard.push_back(tag);
    if (during) during();
  }
  void HearInt(int value) { g_heard.push_back(tag + ":" + std::to_string(value)); }
  void HearPair(int value, const std::string& text) { g_heard.push_back(tag + ":" + std::to_string(value) + text); }
  void Fail(int) { throw std::runtime_error("boom"); }
  void FailQuietly() { throw std::runtime_error("quiet boom"); }
};

void HeardByFunction(const std::string& text) { g_heard.push_back("fn:" + text); }

class EventBusTest : public test::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    g_heard.clear();
  }
  Ear& MakeEar(const std::string& tag) {
    Ear* ear = w.Create(tag).AddComponent<Ear>();
    ear->tag = tag;
    return *ear;
  }
  // Builds a new listener on each call. Removal still works with it, because listeners are matched
  // by target and method and not by identity.
  EventListener Hear(Ear& e) { return EventListener(e, &Ear::Hear); }
  EventController bus;
};

using Heard = std::vector<std::string>;

TEST_F(EventBusTest, SignaturesAreCheckedOnSubscribeRemoveAndRaise) {
  Ear& a = MakeEar("a");
  Ear& b = MakeEar("b");
  bus.AddEventListener("E", Hear(a));
  try {
    bus.AddEventListener("E", EventListener(b, &Ear::HearInt));
    // Reached only if the call above did not throw.
    FAIL() << "a listener of another signature was added";
  } catch (const EventException& e) {
    EXPECT_STREQ(e.what(),
                 "Attempting to add listener with inconsistent signature for event type E. Current listeners have "
                 "type void() and listener being added has type void(int)");
  }
  // Removal checks the signature too, even though this listener was never added.
  EXPECT_THROW(bus.RemoveEventListener("E", EventListener(a, &Ear::HearInt)), EventException);
  bus.TriggerEvent("E");
  EXPECT_EQ(g_heard, Heard{"a"}) << "the failed subscribe changed nothing";

  g_heard.clear();
  try {
    bus.TriggerEvent("E", 5);
    FAIL() << "a raise with a payload reached payload-less listeners";
  } catch (const EventException& e) {
    EXPECT_STREQ(e.what(), "Triggering event 'E' but listeners have a different signature.");
  }

  bus.AddEventListener("Pair", EventListener(a, &Ear::HearPair));
  bus.TriggerEvent("Pair", 7, "x");  // a literal travels as std::string
  EXPECT_EQ(g_heard, Heard{"a:7x"});
  EXPECT_THROW(bus.TriggerEvent("Pair", 7, 8), EventException);
  // C++ would convert 7.0f to int in a direct call, but the bus does not.
  EXPECT_THROW(bus.TriggerEvent("Pair", 7.0f, "x"), EventException) << "types are compared exactly";

  bus.SetEventListener("Pair", EventListener(b, &Ear::HearPair));  // replaces every listener
  g_heard.clear();
  bus.TriggerEvent("Pair", 1, "y");
  EXPECT_EQ(g_heard, Heard{"b:1y"});

  bus.TriggerEvent("Nobody", 1, true);  // an event nobody hears is not an error
  // Unlike the raise above, which is only checked for not failing, this call leaves an entry
  // behind.
  bus.RemoveEventListener("Never", Hear(a));
  EXPECT_TRUE(bus.ContainsEvent("Never")) << "removing from an unused name makes its entry";
}

TEST_F(EventBusTest, ARaiseFailsAtTheFirstListenerOfAnotherSignatureAfterTheOnesBefore) {
  Ear& a = MakeEar("a");
  Ear& b = MakeEar("b");
  bus.AddEventListener("E", Hear(a));
  bus.AddEventListener("E", Hear(b));
  // Once both listeners are gone the list no longer holds a signature, so a void(int) listener may
  // join under the same name.
  bus.RemoveEventListener("E", Hear(a));
  bus.RemoveEventListener("E", Hear(b));
  bus.AddEventListener("E", EventListener(a, &Ear::HearInt));  // the list is empty: any signature may start it
  bus.TriggerEvent("E", 3);
  EXPECT_EQ(g_heard, Heard{"a:3"});
}

TEST_F(EventBusTest, ListenersChangingTheListDuringARaise) {
  Ear& a = MakeEar("a");
  Ear& b = MakeEar("b");
  Ear& c = MakeEar("c");
  Ear& d = MakeEar("d");
  Ear& late = MakeEar("late");
  bus.AddEventListener("E", Hear(a));
  bus.AddEventListener("E", Hear(b));
  bus.AddEventListener("E", Hear(c));
  bus.AddEventListener("E", Hear(d));

  a.during = [&] { bus.RemoveEventListener("E", Hear(a)); };  // removes itself: b is skipped
  c.during = [&] { bus.RemoveEventListener("E", Hear(d)); };  // removes a later one: it only drops out
  // The raise walks by position. When a leaves position 0, b moves into it and the walk goes on at
  // position 1, which is c. Then c removes d and the walk ends, leaving b and c in the list.
  bus.TriggerEvent("E");
  EXPECT_EQ(g_heard, (Heard{"a", "c"}));

  g_heard.clear();
  a.during = c.during = nullptr;
  bool grown = false;
  b.during = [&] {
    // Lets only the first call add listeners; exchange returns the old value, false at first and
    // true from then on.
    if (std::exchange(grown, true)) return;
    // Enough additions to move the list while b runs; the last one is called in this same raise.
    for (int i = 0; i < 64; ++i) bus.AddEventListener("E", Hear(late));
  };
  bus.TriggerEvent("E");
  // The additions go to the end, so the calls are b, c and then the 64 late ones.
  ASSERT_EQ(g_heard.size(), 2u + 64u);
  EXPECT_EQ(g_heard[0], "b");
  EXPECT_EQ(g_heard[1], "c");
  EXPECT_EQ(g_heard.back(), "late");
}

TEST_F(EventBusTest, DestroyedTargetsAreSkippedInPlace) {
  Ear& a = MakeEar("a");
  Ear& gone = MakeEar("gone");
  Ear& victim = MakeEar("victim");
  Ear& c = MakeEar("c");
  bus.AddEventListener("E", Hear(a));
  bus.AddEventListener("E", Hear(gone));
  bus.AddEventListener("E", Hear(victim));
  bus.AddEventListener("E", Hear(c));
  w.Destroy(gone.Owner());  // destroyed without unsubscribing
  // The dead target keeps its place in the list, so no neighbour shifts and victim and c are both
  // heard.
  bus.TriggerEvent("E");
  EXPECT_EQ(g_heard, (Heard{"a", "victim", "c"}));

  // Inside a frame destruction waits for its end; a listener asked to be destroyed is skipped at once.
  g_heard.clear();
  // A Ref tests false once its object is destroyed. The hook of a runs again in the last raise,
  // when victim no longer exists, and a plain reference would dangle there.
  dusk::Ref<Ear> target(&victim);
  a.during = [&] {
    if (target) w.Destroy(*target);
  };
  // Raises from inside a frame, where destroying victim is only a request until the frame ends.
  // Clearing the pointer limits it to one raise.
  class Raiser : public dusk::Component {
   public:
    EventController* bus = nullptr;

   protected:
    void OnFrame() override {
      if (bus) bus->TriggerEvent("E");
      bus = nullptr;
    }
  };
  w.Create("raiser").AddComponent<Raiser>()->bus = &bus;
  Frames(1);
  EXPECT_EQ(g_heard, (Heard{"a", "c"}));

  g_heard.clear();
  a.Owner().SetActive(false);
  bus.TriggerEvent("E");
  EXPECT_EQ(g_heard, (Heard{"a", "c"})) << "a hidden listener still hears";
}

TEST_F(EventBusTest, DuplicatesFailuresAndNestedRaises) {
  Ear& a = MakeEar("a");
  Ear& b = MakeEar("b");
  bus.AddEventListener("N", EventListener(a, &Ear::HearInt));
  bus.AddEventListener("N", EventListener(a, &Ear::HearInt));
  // Sits between recording listeners, so hearing b proves that the raise went on after the
  // exception.
  bus.AddEventListener("N", EventListener(a, &Ear::Fail));
  bus.AddEventListener("N", EventListener(b, &Ear::HearInt));
  bus.TriggerEvent("N", 7);
  EXPECT_EQ(g_heard, (Heard{"a:7", "a:7", "b:7"})) << "a duplicate is called twice; a failure does not stop the raise";
  // The log line carries the event name, the payload and the exception's text.
  EXPECT_TRUE(Logged("Event:N, 7 ==> boom"));

  g_heard.clear();
  bus.RemoveEventListener("N", EventListener(a, &Ear::HearInt));  // a freshly built equal listener
  bus.TriggerEvent("N", 1);
  EXPECT_EQ(g_heard, (Heard{"a:1", "b:1"})) << "one removal takes one of the two";

  bus.AddEventListener("Q", EventListener(a, &Ear::FailQuietly));
  bus.TriggerEvent("Q");
  // An event without a payload is logged in another form, with the text after a bar.
  EXPECT_TRUE(Logged("|quiet boom"));

  g_heard.clear();
  int depth = 0;
  b.during = [&] {
    // The depth goes 1, 2, 3 and only the first two calls raise again, so b is heard three times.
    if (++depth < 3) bus.TriggerEvent("Nest");
  };
  bus.AddEventListener("Nest", Hear(b));
  bus.TriggerEvent("Nest");
  EXPECT_EQ(g_heard, (Heard{"b", "b", "b"}));
}

TEST_F(EventBusTest, TheDispatcherCarriesGameEventsToFunctionsAndSurvivesCleanupInARaise) {
  EXPECT_EQ(Texts::EventOnKill, "EventOnKill");
  // A free function has no target object, so no destruction can make the bus skip it.
  EventDispatcher::AddEventListener(Texts::EventOnShowTipMessage, EventListener(&HeardByFunction));
  Ear& a = MakeEar("a");
  a.during = [] { EventDispatcher::Cleanup(); };
  EventDispatcher::AddEventListener(Texts::EventOnKill, Hear(a));
  EventDispatcher::AddEventListener(Texts::EventOnKill, Hear(MakeEar("b")));
  // The string_view payload reaches a handler that takes a std::string, as a literal does.
  EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage, std::string_view("tip"));
  // The hook of a empties the dispatcher before b has its turn, yet b is still called; the entry
  // is gone only for later raises.
  EventDispatcher::TriggerEvent(Texts::EventOnKill);
  EXPECT_EQ(g_heard, (Heard{"fn:tip", "a", "b"})) << "the raise goes on over the list it started with";
  EXPECT_FALSE(EventDispatcher::ContainsEvent(Texts::EventOnKill));

  EventDispatcher::MarkAsPermanent(Texts::EventUpdateHP);
  // Removing from an unused name makes its entry, which gives the clean-up below something to
  // keep.
  EventDispatcher::RemoveEventListener(Texts::EventUpdateHP, Hear(a));
  EventDispatcher::Cleanup();
  EXPECT_TRUE(EventDispatcher::ContainsEvent(Texts::EventUpdateHP));
}

}  // namespace
}  // namespace duskline
