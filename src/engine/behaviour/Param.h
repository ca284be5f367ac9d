#pragma once
// A task parameter: a literal from the graph file, a blackboard variable bound by name, or none.
// In JSON: a literal value, {"bind": "Target"}, or null for none.

#include <string>
#include <type_traits>

#include "engine/behaviour/Blackboard.h"
#include "engine/scene/Schema.h"

namespace dusk {

template <typename T>
class Param {
 public:
  Param() = default;
  Param(T value) : value_(std::move(value)), mode_(Mode::Literal) {}

  bool IsNone() const { return mode_ == Mode::None; }
  bool IsBound() const { return mode_ == Mode::Bound; }

  /// The literal, or the bound variable's value (the literal's default when the variable is absent).
  T Get(const Blackboard* vars) const {
    if (mode_ != Mode::Bound || !vars) return value_;
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(vars->Get<int>(name_, static_cast<int>(value_)));
    } else if constexpr (IsRef<T>::value) {
      return T(vars->GetObject<typename IsRef<T>::Target>(name_));
    } else {
      return vars->Get<T>(name_, value_);
    }
  }
  /// True for a literal, and for a bound variable that the blackboard holds.
  bool HasValue(const Blackboard* vars) const {
    if (mode_ == Mode::None) return false;
    if (mode_ == Mode::Literal) return true;
    return vars && vars->Has(name_);
  }
  void Set(Blackboard* vars, T value) {
    if (mode_ == Mode::Bound && vars) {
      if constexpr (std::is_enum_v<T>)
        vars->Set(name_, static_cast<int>(value));
      else if constexpr (IsRef<T>::value)
        vars->Set(name_, Ref<Object>(value.Get()));
      else
        vars->Set(name_, std::move(value));
    } else {
      value_ = std::move(value);
      mode_ = Mode::Literal;
    }
  }

  static bool ReadJson(const Json& j, Param& out, ReadContext& ctx) {
    if (j.IsNull()) {
      out.mode_ = Mode::None;
      return true;
    }
    if (const Json* bind = j.IsObject() ? j.Find("bind") : nullptr) {
      out.mode_ = Mode::Bound;
      out.name_ = bind->AsString();
      if (const Json* fallback = j.Find("default")) return ReadValue(*fallback, out.value_, ctx);
      return true;
    }
    if constexpr (IsRef<T>::value) {
      return ctx.Error("an object parameter must be bound to a variable"), false;
    } else {
      out.mode_ = Mode::Literal;
      return ReadValue(j, out.value_, ctx);
    }
  }
  static Json WriteJson(const Param& p, WriteContext& ctx) {
    if (p.mode_ == Mode::None) return Json();
    if (p.mode_ == Mode::Bound) {
      Json o = Json::MakeObject();
      o["bind"] = p.name_;
      return o;
    }
    if constexpr (IsRef<T>::value)
      return Json();
    else
      return WriteValue(p.value_, ctx);
  }

 private:
  enum class Mode : uint8_t { None, Literal, Bound };
  T value_{};
  Mode mode_ = Mode::Literal;
  std::string name_;
};

}  // namespace dusk
