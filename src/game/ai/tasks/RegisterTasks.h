#pragma once

namespace duskline {

/// Registers every game task with the behaviour runtime by its class name.
void RegisterAITasks();

}  // namespace duskline
