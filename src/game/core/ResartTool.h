#pragma once
// Restarts the application (after a change of language): the activity's restart steps go to the host by method
// name, then the process closes the preference store and executes itself again.

namespace duskline::ResartTool {

/// Returns only when the restart failed; throws std::runtime_error with the reason.
void ResartApp();

}  // namespace duskline::ResartTool
