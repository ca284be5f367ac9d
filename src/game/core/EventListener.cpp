/*
 * Builds the printable signatures for event errors and logs, and tells whether a listener may
 * still be called. Signatures are matched by type identity, not by these texts.
 */
#include "game/core/EventListener.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "game/core/Liveness.h"

namespace duskline {
namespace detail {

std::string PayloadTypeName(const std::type_info& type) {
  if (type == typeid(bool)) return "bool";
  if (type == typeid(int)) return "int";
  if (type == typeid(float)) return "float";
  if (type == typeid(double)) return "double";
  if (type == typeid(std::string)) return "string";
  int status = 0;
  // The demangler returns a malloc'ed buffer, hence the free deleter; when it fails, the raw type
  // name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : type.name();
  // Erased wherever they occur, also inside template arguments.
  for (std::string_view prefix : {"duskline::", "dusk::"})
    for (size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
  return text;
}

std::string SignatureName(std::initializer_list<const std::type_info*> payloads) {
  std::string name = "void(";
  for (const std::type_info* type : payloads) {
    if (name.back() != '(') name += ", ";
    name += PayloadTypeName(*type);
  }
  return name + ")";
}

}  // namespace detail

// An empty handle alone could mean a free function or a vanished target; hasTarget_ tells them
// apart.
bool EventListener::Alive() const { return !hasTarget_ || IsLive(target_); }

}  // namespace duskline
