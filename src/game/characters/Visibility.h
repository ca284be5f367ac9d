#pragma once
// Whether some camera sees one renderer of a body: the motor puts one on every renderer's object and counts the body
// as visible while any of them is.

#include "engine/scene/Component.h"

namespace duskline {

class Visibility final : public dusk::Component {
 public:
  bool IsVisible = false;

  static void Describe(dusk::Schema<Visibility>& s);

  void OnBecameVisible() { IsVisible = true; }
  void OnBecameInvisible() { IsVisible = false; }
};

}  // namespace duskline
