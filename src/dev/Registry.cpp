/*
 * Holds the shared registry that commands, state keys and hooks are added to, and the running
 * hash. The registry is built on first use, so registrations made at static initialisation find it
 * ready whichever file starts first. The hash's typed feeders all end in Bytes, so the order of
 * feeding changes the result.
 */
#include "dev/Registry.h"

#include <fmt/format.h>

namespace dusk::dev {

Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

void Registry::AddGameCommand(const std::string& name, std::string usage, bool stepsFrames, bool beforeStart) {
  if (commands_.Contains(name)) return;
  Command c;
  c.usage = std::move(usage);
  c.stepsFrames = stepsFrames;
  c.beforeStart = beforeStart;
  c.run = [](Driver&, const Args&, std::string& error) {
    error = kNeedsGame;
    return false;
  };
  AddCommand(name, std::move(c));
}

void Hasher::Bytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    value_ ^= bytes[i];
    value_ *= 1099511628211ull;
  }
}

void Hasher::Text(std::string_view text) {
  // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
  U64(text.size());
  Bytes(text.data(), text.size());
}

void Hasher::U64(uint64_t value) {
  unsigned char bytes[8];
  // Shifts put the lowest byte first whatever the machine's own byte order.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  Bytes(bytes, sizeof bytes);
}

void Hasher::I32(int32_t value) { U64(static_cast<uint64_t>(static_cast<uint32_t>(value))); }

std::string Hasher::Hex() const { return fmt::format("{:016x}", value_); }

}  // namespace dusk::dev
