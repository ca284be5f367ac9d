/*
 * Finds the method a data-bound action names and calls it with a suitable argument. Check and
 * Invoke both go through FindMethod, so they accept the same actions; the lookup is made afresh
 * each time, and its result may change as components come and go.
 */
#include "engine/ui/UiAction.h"

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace dusk {

namespace {

// Borrowed pointers, meant for use right after the lookup. Both are null when nothing fits.
struct Found {
  dusk::Component* component = nullptr;
  const SchemaBase::Message* message = nullptr;
};

Found FindMethod(const UiAction& action, std::string* why) {
  Found found;
  SceneObject* target = action.Target.Get();
  if (!target) {
    if (why) *why = "no target object";
    return found;
  }
  for (const auto& c : target->Components()) {
    if (c->IsDestroying()) continue;
    if (!action.Component.empty() && c->Type().name != action.Component) continue;
    // A component of the right type without the method does not end the search; the first one that
    // has it wins.
    if (const SchemaBase::Message* m = c->Type().schema->FindMessage(action.Method)) {
      found = {c.get(), m};
      break;
    }
  }
  if (!found.message && why)
    *why = target->Name() + " has no " + (action.Component.empty() ? "component" : action.Component) +
           " with a method " + action.Method;
  // A match with another argument type is cleared, since Invoke can only pass an int, a float or
  // nothing.
  if (found.message && found.message->argument && *found.message->argument != typeid(int) &&
      *found.message->argument != typeid(float)) {
    if (why) *why = action.Method + " takes an argument that is neither int nor float";
    found = {};
  }
  return found;
}

}  // namespace

void UiAction::Describe(Schema<UiAction>& schema) {
  schema.Field("Target", &UiAction::Target)
      .Field("Component", &UiAction::Component)
      .Field("Method", &UiAction::Method)
      .Field("Int", &UiAction::Int)
      .Field("Float", &UiAction::Float);
}

bool UiAction::Check(std::string* why) const { return FindMethod(*this, why).message != nullptr; }

bool UiAction::Invoke(std::optional<float> value) const {
  std::string why;
  const Found found = FindMethod(*this, &why);
  if (!found.message) {
    log::Error("UI action {}: {}", Method, why);
    return false;
  }
  const std::type_info* type = found.message->argument;
  if (!type) {
    found.message->call(found.component, nullptr);
  } else if (*type == typeid(int)) {
    // The action's own number goes before the control's value, converted if need be: with neither
    // Int nor Float set, a slider at 2.6 passes 3. With no value at all the argument is 0.
    const int arg = Int ? *Int : Float ? RoundToInt(*Float) : value ? RoundToInt(*value) : 0;
    found.message->call(found.component, &arg);
  } else {
    // FindMethod has ruled out other types, so this is a float. Here Float goes before Int, the
    // reverse of the order above.
    const float arg = Float ? *Float : Int ? static_cast<float>(*Int) : value.value_or(0.0f);
    found.message->call(found.component, &arg);
  }
  return true;
}

}  // namespace dusk
