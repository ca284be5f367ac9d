#pragma once
// The benches of `bench`: each measures one thing and gives its figures as JSON members beside its name. Each
// module registers its own; what cannot run in this build says why instead.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace dusk::dev {

struct Bench {
  std::string name;
  /// Fills `figures` (an object); false with a reason.
  std::function<bool(Json& figures, std::string& error)> run;
};

class Benches {
 public:
  static Benches& Get();
  /// Replaces a bench of the same name in its place, unless `placeholder` and the name is taken.
  void Add(Bench bench, bool placeholder = false);
  /// A bench only the game can run, unless it is there already.
  void AddGameBench(const std::string& name);
  const std::vector<Bench>& All() const { return benches_; }
  const Bench* Find(const std::string& name) const;

 private:
  std::vector<Bench> benches_;
};

/// Runs one bench: its JSON line, with "error" in place of figures when it cannot run.
Json RunOneBench(const Bench& bench, bool& ok);

}  // namespace dusk::dev
