#pragma once
// Tasks every graph may use, whatever the game.

#include <string>

#include "engine/behaviour/Task.h"

namespace dusk {

/// True in the tick after the named event reached the owner, once per event.
class CheckEvent final : public ConditionTask {
 public:
  std::string Event;
  static void Describe(Schema<CheckEvent>& s) { s.Field("Event", &CheckEvent::Event); }

 protected:
  bool OnCheck() override { return std::exchange(heard_, false); }
  void OnEvent(std::string_view name, const BlackboardValue&) override { heard_ = heard_ || name == Event; }

 private:
  bool heard_ = false;
};

/// Compares a boolean variable.
class CheckBool final : public ConditionTask {
 public:
  Param<bool> Value;
  Param<bool> Expected = true;
  static void Describe(Schema<CheckBool>& s) {
    s.Field("Value", &CheckBool::Value).Field("Expected", &CheckBool::Expected);
  }

 protected:
  bool OnCheck() override { return Value.Get(&Vars()) == Expected.Get(&Vars()); }
};

/// Writes a boolean variable and succeeds.
class SetBool final : public ActionTask {
 public:
  Param<bool> Variable;
  bool Value = true;
  static void Describe(Schema<SetBool>& s) { s.Field("Variable", &SetBool::Variable).Field("Value", &SetBool::Value); }

 protected:
  void OnExecute() override {
    Variable.Set(&Vars(), Value);
    EndAction(true);
  }
};

}  // namespace dusk
