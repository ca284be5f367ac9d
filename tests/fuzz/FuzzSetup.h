#pragma once
// What every fuzz target shares: the entry point libFuzzer (or the replay main) calls, and the start-up of the parts
// of the game an input reaches, done once per process.

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace duskline::fuzz {

/// Quiets the console below exceptions and loads the shipped tables; aborts when they do not load, since no input
/// could then reach the code under test.
void StartOnce();
/// A fresh folder under the system's temporary one, made once per process and name.
const std::string& ScratchFolder(const std::string& name);

}  // namespace duskline::fuzz
