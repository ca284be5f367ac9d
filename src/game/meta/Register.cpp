#include "game/meta/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/meta/MessageBox.h"

namespace duskline {

void RegisterMeta() { dusk::ComponentTypes::Add<MessageBox>("MessageBox"); }

}  // namespace duskline
