#pragma once
// Restarts the application (after a change of language): the activity's restart steps go to the host by method
// name, then the process closes the preference store and executes itself again.

namespace duskline::ResartTool {

/// Throws std::runtime_error with the reason when the restart failed; returns when the machine takes the restart for
/// after this frame.
void ResartApp();

}  // namespace duskline::ResartTool
