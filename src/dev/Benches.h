#pragma once
// The benches of `bench`: each measures one thing and gives its figures as JSON members beside its name. The game's
// benches reach their scene through the game's own road (the menu's controls tapped as a finger would, the spawner's
// own enemy creation) and time the frames the engine runs there.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace dusk::dev {

class Driver;

struct BenchOptions {
  /// A few frames of each measurement instead of the full run: proves the bench runs, its figures mean nothing.
  bool brief = false;
  /// The program whose `first-frame` the `start` bench times; empty: this one.
  std::string tool;
  /// The `render` bench: a picture of its last measured frame goes here (a .png); empty: none.
  std::string shot;
  /// The crowd benches: one JSON line for each measured frame goes here, with what happened in it; empty: none.
  std::string frameLog;
};

struct Bench {
  std::string name;
  /// Fills `figures` (an object); false with a reason.
  std::function<bool(const BenchOptions& options, Json& figures, std::string& error)> run;
};

/// Every bench, in the order of the budget table.
const std::vector<Bench>& AllBenches();
/// The bench of that name, or nullptr.
const Bench* FindBench(const std::string& name);

// The benches, in the order `bench` runs them all.
bool StartBench(const BenchOptions& options, Json& figures, std::string& error);
bool MapLoadBench(const BenchOptions& options, Json& figures, std::string& error);
bool Crowd50Bench(const BenchOptions& options, Json& figures, std::string& error);
bool Crowd200Bench(const BenchOptions& options, Json& figures, std::string& error);
bool RenderBench(const BenchOptions& options, Json& figures, std::string& error);
bool SaveBench(const BenchOptions& options, Json& figures, std::string& error);

/// Runs one bench: its JSON line, with "error" in place of figures when it cannot run.
Json RunOneBench(const Bench& bench, const BenchOptions& options, bool& ok);

/// Milliseconds rounded to the microsecond, as the lines give them.
double RoundedMs(double ms);
/// The `p`-th percentile (0..100) of `values` by the nearest rank; 0 for none. Sorts `values`.
double Percentile(std::vector<double>& values, double p);
/// Milliseconds of the steady clock since an arbitrary start, for spans.
double NowMs();
/// The parts of the frame the driver ran last, as `slowestFrame` gives them, with `frameMs` as its span.
Json LastFrameParts(double frameMs);

/// The real game on the tool's driver, run to the place a bench measures: the first menu, then a battle on the map
/// the menu offers. Counts the errors logged from its start: a fault of the game shows in the line beside the figures
/// measured with it.
class BenchGame {
 public:
  /// `size` in pixels; frames of 1/30 s of virtual time.
  explicit BenchGame(IVec2 size = {720, 1280});
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  /// Starts the engine and the game as `drive` does, on a profile that has been through the tutorial unless
  /// `newPlayer` (whose first menu and battle are guided) and has cleared `playerLevel` sub-levels, so that Play
  /// leads to the map that level unlocks; false with a reason.
  bool Start(std::string& error, bool newPlayer = false, int playerLevel = 0);
  /// Runs frames, each drawn as the game draws them, until one has shown the menu's Play (an offer may cover it);
  /// `frames` gets their count.
  bool ShowMenu(std::string& error, int& frames);
  /// Runs frames until the menu's Play can be tapped, closing the offers a new profile meets on the way.
  bool ReachMenu(std::string& error);
  /// Taps Play and runs frames until the battle's first frame has run; `ms` gets the span from the tap's first frame
  /// to the end of that frame, `frames` the frames it took.
  bool EnterBattle(std::string& error, double* ms = nullptr, int* frames = nullptr);
  /// Stops the spawner's waves, so that the bench decides how many enemies there are; the spawner stays to make them.
  void HoldWaves();
  /// Keeps the player standing through any number of hits, so that a long crowd run never ends in a defeat.
  void KeepPlayerStanding();
  /// Spawns enemies through the spawner's own creation until `count` are alive, at most `perFrame` now: the
  /// map's own ordinary zombies of its waves in turn, each at its wave's spawn point of the current zone, spread
  /// over `spread` metres round it. Returns how many it spawned.
  int TopUpEnemies(int count, int perFrame, float spread);
  /// Living enemies of the battle.
  int LivingEnemies() const;
  /// Living enemies whose chest is on screen.
  int EnemiesInView() const;

  /// One frame; the wall time it took, in milliseconds.
  double Frame(bool draw);
  /// A finger on the aim pad, dragged over the street and lifted now and then: the player aims and fires as a
  /// person would, one frame of it a call.
  double FiringFrame(bool draw);
  /// Bullets the player's gun has fired during firing frames.
  int Shots() const { return shots_; }
  /// Adds "logged_errors", their count, and with any "first_logged_error".
  void ReportErrors(Json& figures) const;
  Driver& GetDriver() { return *driver_; }

 private:
  bool Tap(const std::string& name, std::string& error);
  void CountShots();
  bool CanTap(const std::string& name) const;
  /// Frames until `done` holds (asked before each), at most `seconds` of virtual time; false when it never did.
  bool RunUntil(const std::function<bool()>& done, float seconds);

  std::unique_ptr<Driver> driver_;
  std::vector<std::string> errors_;
  std::vector<int> crowdActors_;  ///< Actor ids of the map's ordinary zombies, in plan order.
  std::vector<int> crowdPlaces_;  ///< The spawn point of each, by the index of crowdActors_.
  size_t nextCrowd_ = 0;
  Random spread_;  ///< Of the spread round spawn points, apart from the game's generator.
  int64_t firingFrame_ = 0;
  bool aimDown_ = false;
  int shots_ = 0;
  int lastLoaded_ = -1;   ///< Bullets in the gun after the last firing frame; -1: no gun.
  Vec2 aimCentre_{0.5f};  ///< 0..1 from the top left.
};

}  // namespace dusk::dev
