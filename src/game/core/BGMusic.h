#pragma once
// Keeps one music object across scene loads: on its first frame it survives loads, and of two objects tagged
// "BGMusic" the second is destroyed, so a scene loaded again does not start a second music.

#include "engine/scene/Component.h"

namespace duskline {

class BGMusic final : public dusk::Component {
 public:
  static constexpr const char* Tag = "BGMusic";
  static void Describe(dusk::Schema<BGMusic>&) {}

 protected:
  void OnStart() override;
};

}  // namespace duskline
