#pragma once
// A registry of actors by their UniqueId, with pause and resume of their AI. T is an actor component with a public
// `int UniqueId` and PauseAI() / ResumeAI().

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

template <typename T>
class AgentManager {
 public:
  std::map<int, dusk::Ref<T>> Entities;

  /// Refuses ids ≤ 0; an id already present is replaced.
  void Add(T& actor) {
    if (actor.UniqueId <= 0) {
      dusk::log::Warning("Actor Add Failed {0} -- {1}", actor.Owner().Name(), actor.UniqueId);
      return;
    }
    auto [it, added] = Entities.insert_or_assign(actor.UniqueId, dusk::Ref<T>(&actor));
    if (!added) dusk::log::Warning("Actor Add exists {0} -- {1}", actor.Owner().Name(), actor.UniqueId);
  }
  T* FindAgentById(int id) const {
    auto it = Entities.find(id);
    return it == Entities.end() ? nullptr : it->second.Get();
  }
  /// Pauses the actor's AI when it is valid, and forgets it.
  void Del(int id) {
    auto it = Entities.find(id);
    if (it == Entities.end()) return;
    if (T* actor = it->second.Get(); IsVaild(actor)) actor->PauseAI();
    Entities.erase(it);
  }
  /// Exists, is active in the hierarchy, and is the live actor registered under its id.
  bool IsVaild(const T* actor) const {
    return actor && actor->Owner().ActiveInHierarchy() && FindAgentById(actor->UniqueId) == actor;
  }

  void PasueAll() {
    ForActive(nullptr, [](T& a) { a.PauseAI(); });
  }
  void PasueAll(const std::vector<std::string>& tags) {
    ForActive(&tags, [](T& a) { a.PauseAI(); });
  }
  void ResumeAll() {
    ForActive(nullptr, [](T& a) { a.ResumeAI(); });
  }
  void ResumeAll(const std::vector<std::string>& tags) {
    ForActive(&tags, [](T& a) { a.ResumeAI(); });
  }
  void StopAll() { PasueAll(); }
  void Clear() { Entities.clear(); }

 private:
  template <typename F>
  void ForActive(const std::vector<std::string>* tags, F f) {
    std::vector<dusk::Ref<T>> actors;
    for (const auto& [id, ref] : Entities) actors.push_back(ref);
    for (const dusk::Ref<T>& ref : actors) {
      T* actor = ref.Get();
      if (!actor || !actor->Owner().ActiveInHierarchy()) continue;
      if (tags && std::find(tags->begin(), tags->end(), actor->Owner().Tag()) == tags->end()) continue;
      f(*actor);
    }
  }
};

}  // namespace duskline
