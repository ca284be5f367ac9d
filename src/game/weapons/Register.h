#pragma once

namespace duskline {

/// Makes the weapon components and the weapon animation hooks known to templates and controllers by name.
void RegisterWeapons();

}  // namespace duskline
