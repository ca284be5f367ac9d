// The restart: the activity's steps go to the host by method name, the store is closed before the process executes
// itself again (the host runs that step first), and a failed restart reaches the caller.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Host.h"
#include "game/core/GameLauncher.h"
#include "game/core/ResartTool.h"
#include "game/services/ServicesFixture.h"

namespace duskline::test {
namespace {

// Stands in for the machine. Its restart runs the step it was given and then refuses, so the test
// process lives on and the failure can be followed to the caller.
class FakeHost final : public dusk::Host {
 public:
  bool Restart(const std::function<void()>& beforeExec, std::string* error) override {
    // An empty function converts to false, so this records whether the caller passed a step to run
    // first. The check below it matters too, since calling an empty std::function throws.
    closesFirst = static_cast<bool>(beforeExec);
    if (beforeExec) beforeExec();
    ++restarts;
    if (error) *error = "exec refused";
    return false;
  }
  bool OpenAddress(const std::string&) override { return false; }
  void KeepAwake(bool on) override { awake = on; }
  void Vibrate(dusk::Haptic) override {}
  dusk::Language DeviceLanguage() const override { return {}; }
  bool NetworkReachable() const override { return true; }

  int restarts = 0;
  bool closesFirst = false;
  bool awake = false;
};

class ResartToolTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The launcher is given a pointer to a member of this fixture. TearDown takes it back before
    // the host is destroyed, so no later test reaches a dead object.
    GameLauncher::UseMachine(&host);
  }
  void TearDown() override {
    GameLauncher::UseMachine(nullptr);
    ServicesFixture::TearDown();
  }
  FakeHost host;
};

TEST_F(ResartToolTest, TheActivityRelaunchesThenTheProcessRunsAgainAfterTheStoreClosed) {
  EXPECT_THROW(
      {
        try {
          ResartTool::ResartApp();
        } catch (const std::runtime_error& e) {
          // EXPECT_THROW checks only the type, so the message is examined here: the host's own
          // reason must be part of it. The bare throw then passes the same exception on to the
          // outer check.
          EXPECT_NE(std::string(e.what()).find("exec refused"), std::string::npos);
          throw;
        }
      },
      std::runtime_error);
  // A refused restart is not tried again.
  EXPECT_EQ(host.restarts, 1);
  EXPECT_TRUE(host.closesFirst);
  std::vector<std::string> methods;
  for (const RecordingSink::Line& call : sink.calls) methods.push_back(call.who + " " + call.what);
  // The sink records these calls in order. The process is not really killed, so the whole sequence
  // can be compared.
  EXPECT_EQ(methods, (std::vector<std::string>{"activity getPackageManager", "activity getLaunchIntentForPackage",
                                               "activity setFlags", "activity startActivity", "activity finish",
                                               "android.os.Process myPid", "android.os.Process killProcess"}));
  // Index 2 is the setFlags call in the list above, with its single argument as a JSON array.
  EXPECT_EQ(sink.calls[2].json.Dump(), "[268468224]");
}

}  // namespace
}  // namespace duskline::test
