#pragma once
// The battle area's components.

namespace duskline {

void RegisterBattle();

}  // namespace duskline
