#pragma once
// The menu's busy mask, which swallows touches while an advertisement is on its way, is shown and hidden through the
// event bus.

#include "game/core/EventDispatcher.h"
#include "game/data/Texts.h"

namespace duskline {

inline void ShowLoadingMask(bool show) { EventDispatcher::TriggerEvent(Texts::EventShowLoading, show); }

}  // namespace duskline
