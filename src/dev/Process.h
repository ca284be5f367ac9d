#pragma once
// Figures of this process.

namespace dusk::dev {

/// Resident memory, megabytes to one decimal; 0 when it cannot be read.
double ResidentMegabytes();

}  // namespace dusk::dev
