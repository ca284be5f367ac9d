#pragma once
// What the engine knows of a component class: its name in templates, how to make one, its schema and hook order.
// Each module registers its components in its Register.cpp with `ComponentTypes::Add<T>("Name")`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Schema.h"

namespace dusk {

class Component;

struct ComponentType {
  std::string name;
  std::type_index id = typeid(void);
  const SchemaBase* schema = nullptr;
  std::function<std::unique_ptr<Component>()> make;
  int order = 0;  ///< Hooks of lower orders run first.
  /// Set the first time the base hook runs, so that the frame stops calling a hook the type does not have.
  mutable bool noPhysicsStep = false;
  mutable bool noFrame = false;
  mutable bool noAfterFrame = false;
  /// Bit n set once a search for the interface of slot n (see `InterfaceSlot`) found that this type is not one.
  mutable uint64_t notInterfaces = 0;

  bool IsNot(int slot) const { return slot >= 0 && (notInterfaces >> slot) & 1u; }
  void MarkNot(int slot) const {
    if (slot >= 0) notInterfaces |= uint64_t{1} << slot;
  }
};

namespace detail {
/// The next free bit of `ComponentType::notInterfaces`; -1 once all are taken.
int NextInterfaceSlot();
}  // namespace detail

/// A bit of its own for each class or interface searched for by a cast, so that a component type known not to be
/// one is passed over without casting again.
template <typename T>
int InterfaceSlot() {
  static const int slot = detail::NextInterfaceSlot();
  return slot;
}

class ComponentTypes {
 public:
  /// The type record of T, made on first use (registered or not).
  template <typename T>
  static const ComponentType& Of() {
    static ComponentType& type = Make(typeid(T), [] {
      ComponentType t;
      t.name = typeid(T).name();
      t.id = typeid(T);
      t.schema = &Schema<T>::Get();
      if constexpr (std::is_default_constructible_v<T>) t.make = [] { return std::unique_ptr<Component>(new T()); };
      return t;
    });
    return type;
  }

  /// Registers T under its template name, with the order of its hooks.
  template <typename T>
  static void Add(std::string_view name, int order = 0) {
    Register(Of<T>(), name, order);
  }

  /// The type registered under this name, or nullptr.
  static const ComponentType* Find(std::string_view name);

 private:
  static ComponentType& Make(std::type_index id, const std::function<ComponentType()>& build);
  static void Register(const ComponentType& type, std::string_view name, int order);
};

}  // namespace dusk
