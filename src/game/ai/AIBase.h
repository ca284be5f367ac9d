#pragma once
// Base of the AI components: they talk to the other components of their object by named messages, which need no
// receiver.

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace duskline {

class AIBase : public dusk::Component {
 protected:
  void Message(std::string_view name) { Owner().SendMessage(name); }
  template <typename A>
  void Message(std::string_view name, const A& value) {
    Owner().SendMessage(name, value);
  }
};

}  // namespace duskline
