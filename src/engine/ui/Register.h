#pragma once

namespace dusk {

class Input;

/// Registers the UI components and the sprite loader, and runs the UI in the frame: the pointer at the Input stage
/// (from `input`, when given) and the layout pass at the Layout stage.
void RegisterUi(const Input* input = nullptr);

}  // namespace dusk
