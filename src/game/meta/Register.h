#pragma once
// The meta-game area's components.

namespace duskline {

void RegisterMeta();

}  // namespace duskline
