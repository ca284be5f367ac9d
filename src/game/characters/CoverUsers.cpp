#include <algorithm>

#include "game/characters/Actor.h"
#include "game/characters/Cover.h"

namespace duskline {

// Users are pruned when read: an actor destroyed in cover never says it left (the dead skip that step), so its
// entry goes with it.
void Cover::PruneUsers() const {
  std::erase_if(_userMap, [](const CoverUser& user) {
    const duskline::Actor* actor = user.Actor.Get();
    return !actor || actor->IsDestroying();
  });
}

void Cover::RegisterUser(dusk::Ref<duskline::Actor> actor, dusk::Vec3 position) {
  PruneUsers();
  if (!actor) return;
  for (CoverUser& user : _userMap) {
    if (user.Actor == actor) {
      user.Position = position;
      return;
    }
  }
  _userMap.push_back({actor, position});
}

void Cover::UnregisterUser(dusk::Ref<duskline::Actor> actor) {
  std::erase_if(_userMap, [&](const CoverUser& user) { return user.Actor == actor; });
}

std::vector<CoverUser> Cover::Users() const {
  PruneUsers();
  return _userMap;
}

int Cover::UserCount() const {
  PruneUsers();
  return static_cast<int>(_userMap.size());
}

}  // namespace duskline
