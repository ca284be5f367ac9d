#pragma once
// The variables an actor's graphs share: one blackboard per object, read and written by name.
// Values keep the order in which they were first set.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace dusk {

class SceneObject;

using BlackboardValue =
    std::variant<std::monostate, float, int, bool, std::string, Vec3, Ref<Object>, std::vector<Ref<SceneObject>>>;

class Blackboard final : public Component {
 public:
  bool Has(std::string_view name) const { return values_.Contains(std::string(name)); }
  const BlackboardValue* Find(std::string_view name) const { return values_.Find(std::string(name)); }
  void Set(std::string_view name, BlackboardValue value) { values_.Set(std::string(name), std::move(value)); }
  void Clear() { values_.clear(); }
  const OrderedMap<std::string, BlackboardValue>& Values() const { return values_; }

  /// The value as a T, or `fallback` when absent or of another kind (an int reads as a float and back).
  template <typename T>
  T Get(std::string_view name, T fallback = T{}) const {
    const BlackboardValue* v = Find(name);
    if (!v) return fallback;
    if (const T* t = std::get_if<T>(v)) return *t;
    if constexpr (std::is_same_v<T, float>) {
      if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    } else if constexpr (std::is_same_v<T, int>) {
      if (const float* f = std::get_if<float>(v)) return static_cast<int>(*f);
    }
    return fallback;
  }
  /// A referenced object or component, none when absent, destroyed or of another type.
  template <typename T>
  T* GetObject(std::string_view name) const {
    return dynamic_cast<T*>(Get<Ref<Object>>(name).Get());
  }

  static void Describe(Schema<Blackboard>& s);

 private:
  OrderedMap<std::string, BlackboardValue> values_;
  /// Initial values from a template: name -> JSON literal.
  OrderedMap<std::string, Json> initial_;

 protected:
  void OnCreated() override;
};

}  // namespace dusk
