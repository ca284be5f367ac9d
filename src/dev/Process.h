#pragma once
// Figures of this process.

namespace dusk::dev {

/// Resident memory, megabytes to one decimal; 0 when it cannot be read.
double ResidentMegabytes();
/// Milliseconds of CPU time spent so far by every thread of the process, or by the calling thread alone.
double ProcessCpuMs();
double ThreadCpuMs();

}  // namespace dusk::dev
