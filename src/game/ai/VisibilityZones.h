#pragma once
// Trigger volumes that change how far AI sees: darkness and grass shorten the view, light lengthens it. An object
// entering a volume gets the named message "OnEnterDarkness", "OnEnterLight" or "OnEnterGrass" with the zone, on
// leaving "OnLeaveDarkness", "OnLeaveLight" or "OnLeaveGrass" (no receiver required).

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"

namespace duskline {

/// How a zone's value applies: as a distance, or as a factor of the view distance.
enum class VisibilityType { Constant = 0, Multiplier = 1 };

/// Sends its enter and leave messages to the objects of the bodies that touch its trigger collider.
class VisibilityZone : public dusk::Component, public dusk::ContactHandler {
 public:
  VisibilityType Type = VisibilityType::Constant;

 protected:
  VisibilityZone(const char* enterMessage, const char* leaveMessage)
      : enterMessage_(enterMessage), leaveMessage_(leaveMessage) {}
  void OnTriggerEnter(dusk::Collider& self, dusk::Collider& other) override;
  void OnTriggerExit(dusk::Collider& self, dusk::Collider& other) override;

 private:
  const char* enterMessage_;
  const char* leaveMessage_;
};

class DarkZone final : public VisibilityZone {
 public:
  DarkZone() : VisibilityZone("OnEnterDarkness", "OnLeaveDarkness") {}
  float DefaultValue = 0.5f;
  float AlertValue = 0.8f;

  static void Describe(dusk::Schema<DarkZone>& s);
};

class LightZone final : public VisibilityZone {
 public:
  LightZone() : VisibilityZone("OnEnterLight", "OnLeaveLight") {}
  float Value = 1.5f;

  static void Describe(dusk::Schema<LightZone>& s);
};

class GrassZone final : public VisibilityZone {
 public:
  GrassZone() : VisibilityZone("OnEnterGrass", "OnLeaveGrass") {}
  float DefaultValue = 0.5f;
  float AlertValue = 0.8f;

  static void Describe(dusk::Schema<GrassZone>& s);
};

}  // namespace duskline
