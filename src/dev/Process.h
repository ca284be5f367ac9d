#pragma once
// Figures of this process.

namespace dusk::dev {

/// Resident memory, megabytes to one decimal; 0 when it cannot be read.
double ResidentMegabytes();
/// Milliseconds of CPU time spent so far by every thread of the process, or by the calling thread alone.
double ProcessCpuMs();
double ThreadCpuMs();

/// How often the calling thread has left its core so far: `waits` when it blocked (a lock, a file, a worker to
/// finish), `preemptions` when the machine gave the core to someone else.
struct ThreadSwitches {
  long long waits = 0, preemptions = 0;
};
ThreadSwitches CountThreadSwitches();

}  // namespace dusk::dev
