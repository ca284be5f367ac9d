/*
 * Fills a new component's variables from the JSON literals of its "Variables" field.
 */
#include "engine/behaviour/Blackboard.h"

namespace dusk {

void Blackboard::Describe(Schema<Blackboard>& s) { s.Field("Variables", &Blackboard::initial_); }

void Blackboard::OnCreated() {
  for (const auto& [name, json] : initial_) {
    // A value set earlier wins over the template's.
    if (Has(name)) continue;
    bool b;
    int64_t i;
    double d;
    // Int is tested before double, which also accepts integers: 2 becomes an int, 2.5 a float.
    if (json.IsBool() && json.Get(b))
      Set(name, b);
    else if (json.IsInt() && json.Get(i))
      Set(name, static_cast<int>(i));
    else if (json.Get(d))
      Set(name, static_cast<float>(d));
    else if (json.IsString())
      Set(name, json.AsString());
    else if (json.IsArray() && json.Size() == 3)
      Set(name, Vec3(json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat()));
    else
      Set(name, BlackboardValue{});
  }
}

}  // namespace dusk
