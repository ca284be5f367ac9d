#include <iostream>

#include "dev/Benches.h"
#include "dev/Registry.h"
#include "dev/Tool.h"

namespace dusk::dev {

Benches& Benches::Get() {
  static Benches benches;
  return benches;
}

void Benches::Add(Bench bench, bool placeholder) {
  for (Bench& b : benches_) {
    if (b.name != bench.name) continue;
    if (!placeholder) b = std::move(bench);
    return;
  }
  benches_.push_back(std::move(bench));
}

void Benches::AddGameBench(const std::string& name) {
  Add({name,
       [](Json&, std::string& error) {
         error = kNeedsGame;
         return false;
       }},
      true);
}

const Bench* Benches::Find(const std::string& name) const {
  for (const Bench& b : benches_)
    if (b.name == name) return &b;
  return nullptr;
}

Json RunOneBench(const Bench& bench, bool& ok) {
  Json line = Json::MakeObject();
  line["name"] = bench.name;
  Json figures = Json::MakeObject();
  std::string error;
  ok = bench.run(figures, error);
  if (ok) {
    for (auto& [key, value] : figures.Members()) line[key] = std::move(value);
  } else {
    line["error"] = error;
  }
  return line;
}

int RunBench(const std::vector<std::string>& names) {
  std::vector<const Bench*> chosen;
  for (const std::string& name : names) {
    const Bench* b = Benches::Get().Find(name);
    if (!b) {
      std::cerr << "no bench " << name << '\n';
      return 1;
    }
    chosen.push_back(b);
  }
  if (names.empty())
    for (const Bench& b : Benches::Get().All()) chosen.push_back(&b);
  bool all = true;
  for (const Bench* b : chosen) {
    bool ok = false;
    std::cout << RunOneBench(*b, ok).Dump() << std::endl;
    all = all && ok;
  }
  return all ? 0 : 1;
}

}  // namespace dusk::dev
