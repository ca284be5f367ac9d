#pragma once
// What a control does when used. Data binds actions: a target object, a component type on it and a method from that
// type's Message list taking nothing, an int or a float. The argument is the action's own when it gives one, else
// the control's value (a slider's, a toggle's 0 or 1, a tab's index). Code adds listeners, each owned by a component:
// a listener never runs once its owner is gone, and removing an owner's listeners is one call.
//
//   "OnClick": [{"Target": "../Menu", "Component": "MenuPanel", "Method": "ShowPage", "Int": 2}]

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace dusk {

class SceneObject;

struct UiAction {
  Ref<SceneObject> Target;
  std::string Component;  ///< The registered type name; empty: the first component with the method.
  std::string Method;
  std::optional<int> Int;
  std::optional<float> Float;

  static void Describe(Schema<UiAction>& schema);
  /// Calls the method; logs an error naming the action and returns false when it cannot.
  bool Invoke(std::optional<float> value = std::nullopt) const;
  /// Whether the action can run, and why not.
  bool Check(std::string* why = nullptr) const;
};

/// Data-bound actions and code listeners of one control event; `Args` is what listeners receive.
template <typename... Args>
class UiEvent {
 public:
  std::vector<UiAction> Actions;

  UiEvent() = default;
  // Copies (clones of a control) take the actions; listeners stay with the owners that added them.
  UiEvent(const UiEvent& o) : Actions(o.Actions) {}
  UiEvent& operator=(const UiEvent& o) {
    Actions = o.Actions;
    return *this;
  }
  /// In data, an event is its list of actions.
  static void Describe(Schema<UiEvent>& schema) { schema.Field("Actions", &UiEvent::Actions); }
  static bool ReadJson(const Json& j, UiEvent& e, ReadContext& ctx) {
    if (j.IsNull()) return e.Actions.clear(), true;
    if (!j.IsArray()) return ctx.Error(std::string("expected a list of actions, found ") + j.TypeName()), false;
    // Each action is read where it stays: its target is resolved later, into that very element.
    e.Actions.assign(j.Size(), UiAction{});
    bool ok = true;
    for (size_t i = 0; i < j.Size(); ++i) {
      ctx.PushIndex(i);
      ok = ReadValue(j[i], e.Actions[i], ctx) && ok;
      ctx.Pop();
    }
    return ok;
  }
  static Json WriteJson(const UiEvent& e, WriteContext& ctx) { return WriteValue(e.Actions, ctx); }

  void AddListener(dusk::Component& owner, std::function<void(Args...)> listener) {
    listeners_.push_back({Ref<dusk::Component>(&owner), std::move(listener)});
  }

  /// Runs the actions, then the listeners of live owners (from a copy: they may add or remove listeners).
  void Invoke(std::optional<float> value, Args... args) {
    for (const UiAction& action : std::vector<UiAction>(Actions)) action.Invoke(value);
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    for (const Listener& l : std::vector<Listener>(listeners_))
      if (l.owner) l.call(args...);
  }

 private:
  struct Listener {
    Ref<dusk::Component> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace dusk
