#pragma once
// The main menu and the game state: published while it lives. Each area adds the members it uses in its own section.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace duskline {

struct BigMapInfo;

enum class GameState { Ready = 0, Playing = 1 };

class GameMenu final : public dusk::Component {
 public:
  /// The menu, or none before it exists and after it is destroyed.
  static GameMenu* Instance() { return instance_.Get(); }

  GameState state = GameState::Ready;
  int CurrentSubLevel = 0;  ///< The current sub-level of the chosen map, from 0.

  // ---- Weapons: the battle's weapon choice (throwables)
  /// The chosen map; its slot weapons replace the saved slots in a battle.
  const BigMapInfo* CurrentBigMapInfo = nullptr;
  /// The battle runs as the trial of one weapon at its top level.
  bool IsChooseTrialWeapon = false;
  int ShowingWeaponCanTrialId = 0;
  int ShowingWeaponCanTrialSlotId = 0;
  /// A saved battle is being restored: no analytics meanwhile.
  bool IsSnapshotRestoring = false;

  static void Describe(dusk::Schema<GameMenu>&) {}

 protected:
  void OnCreated() override { instance_ = this; }
  void OnDestroyed() override {
    if (instance_ == this) instance_.Reset();
  }

 private:
  static inline dusk::Ref<GameMenu> instance_;
};

}  // namespace duskline
