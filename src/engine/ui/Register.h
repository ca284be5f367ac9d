#pragma once

namespace dusk {

class Input;

/// Registers the UI components and the sprite loader and runs the layout pass at the Layout stage. With the running
/// engine's `input`, the UI also reads the pointer at the Input stage and draws at the Draw stage, over the world
/// (which needs the window's GL context); without it nothing is drawn (tests of the interface alone).
void RegisterUi(const Input* input = nullptr);

}  // namespace dusk
