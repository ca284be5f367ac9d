#pragma once
// An actor's weapon slots. The player's are filled at set-up from the map's assigned weapons, else the saved slots
// of the slots the profile owns (with a weapon on trial in its slot), else the selected weapon alone, then the battle's
// special slots; an AI actor's are the list on its template. Putting a weapon into a slot makes its object from
// "Weapons/" + the row's PrefabName on the right-hand point and sets its gun up; the replaced objects go back to the
// pool.

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/characters/WeaponDescription.h"

namespace duskline {

class Actor;
class BaseGun;
class CharacterMotor;

class CharacterInventory final : public dusk::Component {
 public:
  std::vector<WeaponDescription> Weapons;              ///< Slot records in order of creation (AI: the template's).
  dusk::OrderedMap<int, WeaponDescription> WeaponDic;  ///< Slot id -> record.

  static void Describe(dusk::Schema<CharacterInventory>& s);

  /// Fills the slots for this actor and equips the current one.
  void Init(Actor& actor);
  /// Puts the weapon into the slot and returns its set-up gun. An id missing from the weapon table is logged and
  /// leaves the slot as it was (none is returned).
  BaseGun* AddOneWeapon(int weaponId, int replaceSlot);

  int CurrentSlotId() const { return currentSlotId_; }
  void SetCurrentSlotId(int slot) { currentSlotId_ = slot; }
  /// The record of a slot; none for a slot that does not exist.
  const WeaponDescription* GetSlot(int slot) const;
  /// Whether the battle puts the profile's saved weapon of this slot in the player's hands: the profile owns the
  /// slot, or the menu lends a weapon on trial in it. A locked slot stays empty, as its button shows a lock.
  static bool IsSavedSlotUsable(int slot);

 protected:
  void OnDestroyed() override;

 private:
  void InitPlayer();
  void InitAI();
  /// Equips the current slot; when it holds nothing, the lowest slot that does becomes current first.
  void EquipCurrent();
  static void ReturnItems(WeaponDescription& slot);

  int currentSlotId_ = 0;
  dusk::Ref<Actor> actor;
  dusk::Ref<CharacterMotor> motor;
};

}  // namespace duskline
