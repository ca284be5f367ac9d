/*
 * Resolves layer names to numbers at compile time and combines them into bit masks. The table
 * feeds NameToLayer, its results feed Bit, and the wider masks are ORed together from the
 * single-layer ones. Each constant uses only what is declared above it, so the order of
 * declarations matters. Changing a number in the table therefore moves the constants and masks
 * built from it.
 */
#pragma once
// The physics layers by name and the masks every ray, sphere and overlap query uses. A mask has bit n set for
// layer n. The numbers are the project's layer settings; every named layer exists and all are distinct.

#include <array>
#include <string_view>
#include <utility>

namespace duskline::Layers {

// The size is written out: a twentieth entry without raising it fails to compile, while too large
// a size would add entries with an empty name and layer 0.
inline constexpr std::array<std::pair<std::string_view, int>, 19> kLayerSettings = {{
    {"Default", 0},
    {"UI", 5},
    {"Ground", 8},
    {"Character", 9},
    {"DeadCharacter", 10},
    {"Corpses", 11},
    {"Cover", 12},
    {"Shield", 13},
    {"ForceField", 14},
    {"ResistantWall", 15},
    {"Missile", 16},
    {"Bullets", 17},
    {"PlayerBullets", 18},
    {"Drone", 19},
    {"Weapon", 20},
    {"Objects", 21},
    {"Scope", 22},
    {"Zone", 23},
    // Solid to bodies, passed by shots and the aim: the survivor's cage.
    {"Barrier", 24},
}};

/// The layer of that name; -1 when the settings have none.
constexpr int NameToLayer(std::string_view name) {
  // The comparison is exact, case included: "Zone" gives 23, while "Zones" gives -1.
  for (const auto& [layerName, layer] : kLayerSettings)
    if (layerName == name) return layer;
  // A misspelt name still compiles as a layer constant of -1; only a mask built from it stops the
  // build, because a shift by a negative count is no constant expression.
  return -1;
}
// Takes a layer number, not a mask: Bit(9) is 512. The layer must not be negative, so a result of
// NameToLayer that may be -1 has to be tested first.
constexpr int Bit(int layer) { return 1 << layer; }

inline constexpr int ScopeLayer = NameToLayer("Scope");
inline constexpr int ZonesLayer = NameToLayer("Zone");
inline constexpr int ShieldLayer = NameToLayer("Shield");
inline constexpr int CorpsesLayer = NameToLayer("Corpses");
inline constexpr int WeaponLayer = NameToLayer("Weapon");
inline constexpr int MissileLayer = NameToLayer("Missile");
inline constexpr int ObjectsLayer = NameToLayer("Objects");
inline constexpr int MissileLayerMask = Bit(MissileLayer);
inline constexpr int ShieldLayerMask = Bit(ShieldLayer);
inline constexpr int ScopeLayerMask = Bit(ScopeLayer);
inline constexpr int ZonesLayerMask = Bit(ZonesLayer);
inline constexpr int BulletLayer = NameToLayer("Bullets");
inline constexpr int PlayerBulletLayer = NameToLayer("PlayerBullets");
// Covers both bullet layers, bits 17 and 18: 131072 + 262144 = 393216.
inline constexpr int BulletLayerMask = Bit(BulletLayer) | Bit(PlayerBulletLayer);
inline constexpr int ResistantWallLayer = NameToLayer("ResistantWall");
inline constexpr int ResistantWallLayerMask = Bit(ResistantWallLayer);
// The two group ids are plain numbers, not layers from the table, and do not belong in a mask.
inline constexpr int GroupPlayerId = 0;
inline constexpr int GroupEnemyId = 2;
inline constexpr int EnvironmentLayer = NameToLayer("Default");
inline constexpr int EnvironmentLayerMasks = Bit(EnvironmentLayer);
inline constexpr int GroundLayer = NameToLayer("Ground");
inline constexpr int GroundLayerMasks = Bit(GroundLayer);
// Default and Ground together, bits 0 and 8: 1 + 256 = 257.
inline constexpr int SceneLayerMasks = EnvironmentLayerMasks | GroundLayerMasks;
inline constexpr int UILayer = NameToLayer("UI");
inline constexpr int CharacterLayer = NameToLayer("Character");
inline constexpr int CharacterLayerMasks = Bit(CharacterLayer);
inline constexpr int DeadCharacterLayer = NameToLayer("DeadCharacter");
// The same layer as BulletLayer, 17; both follow the one table entry.
inline constexpr int BulletsLayer = NameToLayer("Bullets");
inline constexpr int CoverLayer = NameToLayer("Cover");
inline constexpr int CoverLayerMasks = Bit(CoverLayer);
inline constexpr int DroneLayer = NameToLayer("Drone");
inline constexpr int DroneLayerMasks = Bit(DroneLayer);
inline constexpr int ForceFieldLayer = NameToLayer("ForceField");
inline constexpr int ForceFieldLayerMasks = Bit(ForceFieldLayer);
// Cover and force fields are not in this mask, so a query with it passes through them.
inline constexpr int ObstacleLayerMasks =
    SceneLayerMasks | CharacterLayerMasks | ShieldLayerMask | ResistantWallLayerMask;
// The obstacle layers plus cover, force fields and missiles. Drone and Barrier are absent, so a
// query with this mask ignores them.
inline constexpr int FireObjectsLayerMasks = CharacterLayerMasks | SceneLayerMasks | CoverLayerMasks | ShieldLayerMask |
                                             ForceFieldLayerMasks | ResistantWallLayerMask | MissileLayerMask;
// FireObjectsLayerMasks without the shield bit; a layer added to one of the two usually has to be
// added to the other.
inline constexpr int FireObjectsNoShieldLayerMasks = CharacterLayerMasks | SceneLayerMasks | CoverLayerMasks |
                                                     ForceFieldLayerMasks | ResistantWallLayerMask | MissileLayerMask;
// FireObjectsLayerMasks without ResistantWall.
inline constexpr int InputAimLayerMasks =
    CharacterLayerMasks | SceneLayerMasks | CoverLayerMasks | ShieldLayerMask | ForceFieldLayerMasks | MissileLayerMask;
// The aim mask without scene and cover: bits 9, 13, 14 and 16.
inline constexpr int InputFireLayerMasks =
    CharacterLayerMasks | ShieldLayerMask | ForceFieldLayerMasks | MissileLayerMask;

}  // namespace duskline::Layers
