#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <vector>

#include "app/demo/Register.h"
#include "dev/Benches.h"
#include "dev/Driver.h"
#include "dev/Registry.h"
#include "dev/Tool.h"
#include "game/data/UserData.h"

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

// ---- save: one profile save in mid-battle, through the game's own profile and store

namespace dusk::dev {
namespace {

constexpr int kSaves = 1000;
constexpr double kSaveBudgetMs = 0.5;  ///< p99.

bool SaveBench(Json& figures, std::string& error) {
  Driver driver(DriverOptions{});
  if (!driver.Start(error)) return false;
  if (!StartDemo()) {
    error = "the first zone of Main Street did not start";
    return false;
  }
  driver.Idle(30);
  // A save follows every coin change in battle: one coin more before each, a frame now and then between them.
  std::vector<double> ms;
  ms.reserve(kSaves);
  for (int i = 0; i < kSaves; ++i) {
    ++duskline::UserData::Coin;
    const auto start = std::chrono::steady_clock::now();
    duskline::UserData::SaveUserData();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (i % 50 == 0) driver.Idle(1);
  }
  std::sort(ms.begin(), ms.end());
  const auto rounded = [](double v) { return std::round(v * 1000.0) / 1000.0; };
  figures["saves"] = kSaves;
  figures["p50_ms"] = rounded(ms[ms.size() / 2]);
  figures["p99_ms"] = rounded(ms[ms.size() * 99 / 100]);
  figures["max_ms"] = rounded(ms.back());
  figures["budget_p99_ms"] = kSaveBudgetMs;
  return true;
}

const bool kSaveRegistered = [] {
  Benches::Get().Add({"save", SaveBench});
  return true;
}();

}  // namespace
}  // namespace dusk::dev
