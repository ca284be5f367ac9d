/*
 * Turns a JSON description of an animation state machine into an AnimatorController whose parts
 * refer to each other by index instead of by name. Parse resets the target, adds the parameters,
 * then reads the layers one by one through the Parser. That order matters because conditions,
 * blends and speed parameters are looked up among the parameters already added. Within a layer the
 * states come first and the transitions second, so a transition may name a state listed after it.
 * A failed step returns false up the call chain, with its reason given through the reader. The
 * name lookups and the asset cache loader build on the same data.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cstdlib>

#include "engine/animation/JsonReader.h"
#include "engine/base/Files.h"

namespace dusk {

namespace {

// Working state of one Parse call. The resolver and the controller are held by reference and the
// error as a bare pointer, so all three must outlive the parser; `error` may be null.
struct Parser {
  JsonReader reader;
  const AnimatorController::ClipResolver& clips;
  AnimatorController& out;
  std::string* error;

  // Takes a short form, "Speed": "float", or an object such as {"type": "float", "default": 1.5}.
  // Both end in the same type table, so an unknown type is reported alike for either.
  bool Parameter(const std::string& name, const Json& value, std::string_view where) {
    ParameterDef def{name, ParameterType::Float, 0};
    std::string type;
    if (value.IsString()) {
      type = value.AsString();
    } else {
      if (!reader.Members(value, where, {"type", "default"}) || !reader.String(value, "type", where, type, true))
        return false;
      // A default may be written as true or false, which becomes 1 or 0, because all parameter
      // values are kept as floats.
      if (const Json* d = value.Find("default")) {
        if (d->IsBool())
          def.defaultValue = d->AsBool() ? 1.0f : 0.0f;
        else if (!reader.Number(value, "default", where, def.defaultValue))
          return false;
      }
    }
    static constexpr std::pair<std::string_view, ParameterType> kTypes[] = {{"float", ParameterType::Float},
                                                                            {"int", ParameterType::Int},
                                                                            {"bool", ParameterType::Bool},
                                                                            {"trigger", ParameterType::Trigger}};
    auto it = std::find_if(std::begin(kTypes), std::end(kTypes), [&](const auto& t) { return t.first == type; });
    if (it == std::end(kTypes)) return reader.Fail(where, "unknown parameter type \"" + type + "\"");
    def.type = it->second;
    // A trigger starts out unset, whatever default the file gives.
    if (def.type == ParameterType::Trigger) def.defaultValue = 0;
    out.AddParameter(std::move(def));
    return true;
  }

  // Resolves an optional parameter name to its index. An empty name succeeds and leaves `out_`
  // alone, so the -1 the definitions start with keeps meaning "not set"; callers that need the
  // parameter test for a negative index afterwards.
  bool ParameterRef(const Json& object, std::string_view key, std::string_view where, int& out_) {
    std::string name;
    if (!reader.String(object, key, where, name)) return false;
    if (name.empty()) return true;
    out_ = out.FindParameter(name);
    if (out_ < 0) return reader.Fail(where, "unknown parameter \"" + name + "\"");
    return true;
  }

  /// "Attack" (a trigger or bool that is set), "!Dead", "Speed > 0.1", "Weapon == 2".
  bool ParseCondition(const std::string& text, std::string_view where, Condition& c) {
    // The text is cut at its first two spaces: "Speed > 0.1" gives the name "Speed", the operator
    // ">" and the number "0.1". Without a space the whole text is the name. A parameter whose name
    // contains a space can therefore not be used in a condition.
    std::string name = text, op, number;
    if (size_t space = text.find(' '); space != std::string::npos) {
      name = text.substr(0, space);
      size_t opEnd = text.find(' ', space + 1);
      if (opEnd == std::string::npos) return reader.Fail(where, "condition \"" + text + "\" lacks a value");
      op = text.substr(space + 1, opEnd - space - 1);
      number = text.substr(opEnd + 1);
    }
    // The "!" is stripped only when no operator follows; in "!Speed > 1" it stays part of the name
    // that is looked up.
    bool negated = op.empty() && !name.empty() && name[0] == '!';
    if (negated) name.erase(0, 1);
    c.parameter = out.FindParameter(name);
    if (c.parameter < 0) return reader.Fail(where, "unknown parameter \"" + name + "\"");
    ParameterType type = out.parameters[c.parameter].type;
    bool numeric = type == ParameterType::Float || type == ParameterType::Int;
    if (op.empty()) {
      if (numeric) return reader.Fail(where, "\"" + name + "\" needs a comparison");
      // A trigger can be tested only for being set, so "!" is left to bools.
      if (negated && type == ParameterType::Trigger) return reader.Fail(where, "a trigger cannot be negated");
      c.mode = negated ? ConditionMode::IfNot : ConditionMode::If;
      return true;
    }
    if (!numeric) return reader.Fail(where, "\"" + name + "\" is not a number");
    char* end = nullptr;
    c.threshold = std::strtof(number.c_str(), &end);
    // strtof stops at the first character it cannot use, so "0.1x" is caught by `end` not reaching
    // the terminator. Empty text would pass that test, which is why it is checked separately.
    if (number.empty() || *end != '\0') return reader.Fail(where, "condition \"" + text + "\" has a bad value");
    // Equality is reserved for Int parameters: "Weapon == 2" works on an int, while the same text
    // on a float falls through to the last error.
    if (op == ">")
      c.mode = ConditionMode::Greater;
    else if (op == "<")
      c.mode = ConditionMode::Less;
    else if (op == "==" && type == ParameterType::Int)
      c.mode = ConditionMode::Equals;
    else if (op == "!=" && type == ParameterType::Int)
      c.mode = ConditionMode::NotEqual;
    else
      return reader.Fail(where, "condition \"" + text + "\" has an unknown comparison");
    return true;
  }

  // Reads one transition, either from a state or from the layer's any-state list, as `any` tells.
  // The layer must already hold all its states, because the target is stored as an index into
  // them.
  bool Transition(const Json& t, std::string_view where, const LayerDef& layer, TransitionDef& def, bool any) {
    if (!reader.Members(t, where, {"to", "when", "exitTime", "duration", "offset", "interrupt", "toSelf"}))
      return false;
    std::string to, interrupt;
    if (!reader.String(t, "to", where, to, true)) return false;
    // A short name such as "Start" may fit states in several groups, and the first in the list is
    // taken. Writing "Reload.Start" tells them apart.
    def.target = layer.FindState(to);
    if (def.target < 0) return reader.Fail(where, "unknown state \"" + to + "\"");
    if (const Json* when = t.Find("when")) {
      if (!when->IsArray()) return reader.Fail(where, "\"when\" must be a list of conditions");
      for (const Json& w : when->Items()) {
        Condition c;
        if (!w.IsString()) return reader.Fail(where, "a condition must be text");
        if (!ParseCondition(w.AsString(), where, c)) return false;
        def.conditions.push_back(c);
      }
    }
    // Presence of the key decides, not its value, so an explicit exitTime of 0 still counts as an
    // exit time. A missing one must be told apart from the default of 1 that the field carries.
    def.hasExitTime = t.Find("exitTime") != nullptr;
    if (!reader.Number(t, "exitTime", where, def.exitTime) || !reader.Number(t, "duration", where, def.duration) ||
        !reader.Number(t, "offset", where, def.offset) || !reader.String(t, "interrupt", where, interrupt) ||
        !reader.Bool(t, "toSelf", where, def.toSelf))
      return false;
    // With neither conditions nor an exit time, nothing would say when the transition is due.
    if (!def.hasExitTime && def.conditions.empty()) return reader.Fail(where, "needs conditions or an exit time");
    if (def.toSelf && !any) return reader.Fail(where, "\"toSelf\" belongs to any-state transitions");
    // A duration of 0 is accepted and means no cross-fade length at all.
    if (def.duration < 0.0f) return reader.Fail(where, "\"duration\" must not be negative");
    if (interrupt.empty() || interrupt == "none")
      def.interruption = Interruption::None;
    else if (interrupt == "current")
      def.interruption = Interruption::Current;
    else if (interrupt == "next")
      def.interruption = Interruption::Next;
    else
      return reader.Fail(where, "unknown interruption \"" + interrupt + "\"");
    return true;
  }

  // Reads the "clip" or "blend" of a state or of a blend child, calling itself for the children,
  // so blends can nest. The caller checks the allowed keys, since states and children permit
  // different ones. With neither key the motion keeps its default: kind Clip with a null clip,
  // which stands for the rest pose.
  bool ParseMotion(const Json& object, std::string_view where, Motion& motion) {
    const Json* blend = object.Find("blend");
    std::string clip;
    if (!reader.String(object, "clip", where, clip)) return false;
    if (blend && !clip.empty()) return reader.Fail(where, "has both a clip and a blend");
    if (!blend) {
      if (clip.empty()) return true;
      motion.clip = clips(clip, error);
      // The resolver's own reason is preferred. `error` may be null or left empty, and then a
      // general message naming the clip takes its place.
      if (!motion.clip)
        return reader.Fail(where, error && !error->empty() ? *error : "clip \"" + clip + "\" is missing");
      return true;
    }
    // The location grows with the nesting, for example "layers[0].states[1].blend.children[2]", so
    // that a message points at the exact entry.
    std::string at = std::string(where) + ".blend";
    std::string type;
    if (!reader.Members(*blend, at, {"type", "x", "y", "children"}) || !reader.String(*blend, "type", at, type, true))
      return false;
    if (type == "1d")
      motion.kind = Motion::Kind::Blend1D;
    else if (type == "2d")
      motion.kind = Motion::Kind::Blend2D;
    else if (type == "direct")
      motion.kind = Motion::Kind::Direct;
    else
      return reader.Fail(at, "unknown blend type \"" + type + "\"");
    if (!ParameterRef(*blend, "x", at, motion.x) || !ParameterRef(*blend, "y", at, motion.y)) return false;
    // ParameterRef accepts missing names, so the blend kinds that cannot do without them are
    // checked here: 1D needs x, 2D needs x and y, and direct blends need neither.
    if (motion.kind != Motion::Kind::Direct && motion.x < 0) return reader.Fail(at, "needs \"x\"");
    if (motion.kind == Motion::Kind::Blend2D && motion.y < 0) return reader.Fail(at, "needs \"y\"");
    const Json* children = blend->Find("children");
    if (!children || !children->IsArray() || children->Size() == 0) return reader.Fail(at, "needs children");
    for (size_t i = 0; i < children->Size(); ++i) {
      const Json& c = (*children)[i];
      std::string cw = at + ".children[" + std::to_string(i) + "]";
      if (!reader.Members(c, cw, {"clip", "blend", "at", "weight", "speed"})) return false;
      MotionChild child;
      if (!ParseMotion(c, cw, child.motion) || !reader.Number(c, "speed", cw, child.speed) ||
          !ParameterRef(c, "weight", cw, child.weightParameter))
        return false;
      // Position is required for 1D and 2D children, with one and two values respectively. A
      // direct child may omit it, but if present it must have one value.
      if (const Json* pos = c.Find("at")) {
        Vec4 v;
        int n = 0;
        if (!reader.Values(*pos, cw, v, n)) return false;
        if (n != (motion.kind == Motion::Kind::Blend2D ? 2 : 1)) return reader.Fail(cw, "\"at\" has the wrong size");
        child.at = Vec2(v.x, v.y);
      } else if (motion.kind != Motion::Kind::Direct) {
        return reader.Fail(cw, "needs \"at\"");
      }
      // A direct blend has no position to derive a share from, so each child has to name its
      // weight parameter.
      if (motion.kind == Motion::Kind::Direct && child.weightParameter < 0) return reader.Fail(cw, "needs \"weight\"");
      motion.children.push_back(std::move(child));
    }
    // Thresholds may be listed in any order: 1, 0, 0.5 is stored as 0, 0.5, 1. The sort is stable,
    // so children with equal thresholds keep their order from the file. The other kinds are left
    // in file order.
    if (motion.kind == Motion::Kind::Blend1D)
      std::stable_sort(motion.children.begin(), motion.children.end(),
                       [](const MotionChild& a, const MotionChild& b) { return a.at.x < b.at.x; });
    return true;
  }

  /// Reads states and groups into the layer; transitions wait until every state is known.
  bool States(const Json& list, const std::string& prefix, std::string_view where, LayerDef& layer,
              std::vector<std::pair<const Json*, std::string>>& pending) {
    if (!list.IsArray()) return reader.Fail(where, "\"states\" must be a list");
    for (size_t i = 0; i < list.Size(); ++i) {
      const Json& s = list[i];
      std::string at = std::string(where) + "[" + std::to_string(i) + "]";
      // A group is not stored as an object of its own. It lengthens the path prefix and its states
      // go into the same flat list, so "Start" in the group "Reload" gets the path "Reload.Start",
      // and groups within groups add further parts.
      if (const Json* group = s.Find("group")) {
        if (!reader.Members(s, at, {"group", "states"}) || !group->IsString()) return reader.Fail(at, "bad group");
        const Json* states = s.Find("states");
        if (!states) return reader.Fail(at, "a group needs \"states\"");
        if (!States(*states, prefix + group->AsString() + ".", at + ".states", layer, pending)) return false;
        continue;
      }
      if (!reader.Members(s, at,
                          {"name", "clip", "blend", "speed", "speedParam", "tag", "mirror", "hooks", "transitions"}))
        return false;
      StateDef state;
      if (!reader.String(s, "name", at, state.name, true) || !reader.String(s, "tag", at, state.tag) ||
          !reader.Number(s, "speed", at, state.speed) || !reader.Bool(s, "mirror", at, state.mirror) ||
          !ParameterRef(s, "speedParam", at, state.speedParameter) || !ParseMotion(s, at, state.motion))
        return false;
      state.path = prefix + state.name;
      // Uniqueness is asked of the whole path, not the short name, so two groups may each have a
      // "Start".
      for (const StateDef& other : layer.states)
        if (other.path == state.path) return reader.Fail(at, "repeats the state \"" + state.path + "\"");
      const Json* hooks = nullptr;
      if (!reader.List(s, "hooks", at, hooks)) return false;
      if (hooks) {
        for (size_t h = 0; h < hooks->Size(); ++h) {
          const Json& hook = (*hooks)[h];
          std::string hw = at + ".hooks[" + std::to_string(h) + "]";
          StateHookDef def;
          if (!reader.Members(hook, hw, {"type", "settings"}) || !reader.String(hook, "type", hw, def.type, true))
            return false;
          // The settings are copied into the definition, so the controller does not depend on the
          // JSON tree afterwards. The hook type is not looked up here; an unregistered one comes
          // to light when a runtime creates its hooks.
          if (const Json* settings = hook.Find("settings")) def.settings = *settings;
          state.hooks.push_back(std::move(def));
        }
      }
      // This entry and the state below are added as a pair, so index i means the same state in
      // both lists. The pointer refers into the JSON tree, which has to stay alive and unchanged
      // until Layer has read the transitions.
      pending.emplace_back(&s, at);
      layer.states.push_back(std::move(state));
    }
    return true;
  }

  // Fills a layer in two passes: States collects the flat state list and notes where each state
  // came from, then the noted entries are read again for their transitions.
  bool Layer(const Json& l, std::string_view where, LayerDef& layer) {
    if (!reader.Members(l, where, {"name", "weight", "mask", "ik", "default", "states", "any"}) ||
        !reader.String(l, "name", where, layer.name, true) || !reader.Number(l, "weight", where, layer.weight) ||
        !reader.Bool(l, "ik", where, layer.ik))
      return false;
    const Json* mask = nullptr;
    if (!reader.List(l, "mask", where, mask)) return false;
    if (mask) {
      for (const Json& bone : mask->Items()) {
        // Bone names are stored as text, because no skeleton is known here; they are matched
        // against one when a runtime binds it.
        if (!bone.IsString()) return reader.Fail(where, "\"mask\" lists bone names");
        layer.mask.push_back(bone.AsString());
      }
    }
    const Json* states = l.Find("states");
    if (!states) return reader.Fail(where, "needs \"states\"");
    std::vector<std::pair<const Json*, std::string>> pending;
    if (!States(*states, "", std::string(where) + ".states", layer, pending)) return false;
    if (layer.states.empty()) return reader.Fail(where, "has no states");
    std::string initial;
    if (!reader.String(l, "default", where, initial)) return false;
    // Without "default" the first state in the flat list is used, which may be one from a group if
    // the group comes first. The check above for an empty list guarantees that index 0 exists.
    layer.defaultState = initial.empty() ? 0 : layer.FindState(initial);
    if (layer.defaultState < 0) return reader.Fail(where, "unknown default state \"" + initial + "\"");
    // Nothing is added to layer.states from here on, so the target indices stored in transitions
    // stay valid and pending[i] still belongs to layer.states[i].
    for (size_t i = 0; i < pending.size(); ++i) {
      const auto& [json, at] = pending[i];
      const Json* list = nullptr;
      if (!reader.List(*json, "transitions", at, list)) return false;
      if (list) {
        for (size_t t = 0; t < list->Size(); ++t) {
          TransitionDef def;
          if (!Transition((*list)[t], at + ".transitions[" + std::to_string(t) + "]", layer, def, false)) return false;
          layer.states[i].transitions.push_back(std::move(def));
        }
      }
    }
    const Json* any = nullptr;
    if (!reader.List(l, "any", where, any)) return false;
    if (any) {
      for (size_t t = 0; t < any->Size(); ++t) {
        TransitionDef def;
        // The last argument marks an any-state transition, the one place where "toSelf" is
        // allowed.
        if (!Transition((*any)[t], std::string(where) + ".any[" + std::to_string(t) + "]", layer, def, true))
          return false;
        layer.anyState.push_back(std::move(def));
      }
    }
    return true;
  }
};

}  // namespace

bool StateDef::IsNamed(std::string_view query) const {
  if (query == name || query == path) return true;
  // A tail must start right after a dot. For the path "A.Reload.Start", "Reload.Start" matches
  // because a dot precedes it, while "load.Start" is refused because an "e" does. The strict size
  // test keeps the index of that preceding character from wrapping below zero.
  return path.size() > query.size() && path.compare(path.size() - query.size(), query.size(), query) == 0 &&
         path[path.size() - query.size() - 1] == '.';
}

int LayerDef::FindState(std::string_view query) const {
  // List order decides, not how closely a state matches: an earlier state that fits by its tail
  // wins over a later one that fits exactly.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].IsNamed(query)) return static_cast<int>(i);
  return -1;
}

// On failure `out` keeps whatever was read before the error, so callers should use it only when
// this returns true.
bool AnimatorController::Parse(const Json& json, std::string name, const ClipResolver& clips, AnimatorController& out,
                               std::string* error) {
  // Drops earlier contents together with the name index, so that indices handed out from here on
  // start at 0 again.
  out = AnimatorController();
  out.name = std::move(name);
  Parser p{JsonReader(error), clips, out, error};
  if (!p.reader.Members(json, "", {"comment", "parameters", "layers"})) return false;
  if (const Json* params = json.Find("parameters")) {
    if (!params->IsObject()) return p.reader.Fail("parameters", "must map names to types");
    for (const auto& [key, value] : params->Members())
      if (!p.Parameter(key, value, "parameters." + key)) return false;
  }
  const Json* layers = json.Find("layers");
  if (!layers || !layers->IsArray() || layers->Size() == 0) return p.reader.Fail("", "needs \"layers\"");
  for (size_t i = 0; i < layers->Size(); ++i) {
    LayerDef layer;
    if (!p.Layer((*layers)[i], "layers[" + std::to_string(i) + "]", layer)) return false;
    out.layers.push_back(std::move(layer));
  }
  return true;
}

// Depends on RegisterLoader having run, since that tells the cache how to build this type.
Asset<AnimatorController> AnimatorController::Load(std::string_view path, std::string* error) {
  return Asset<AnimatorController>::Load(path, error);
}

void AnimatorController::RegisterLoader() {
  AssetCache::SetLoader(typeid(AnimatorController),
                        [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
                          Json json;
                          if (!ReadJsonAsset(path, json, error)) return nullptr;
                          auto controller = std::make_shared<AnimatorController>();
                          // Clips come through the asset cache as well, and the controller holds
                          // them by shared pointer, so they live at least as long as it does.
                          auto clips = [](std::string_view clipPath, std::string* why) {
                            return AnimationClip::Load(clipPath, why).Shared();
                          };
                          // The reason is gathered in its own string so that the asset's path can
                          // be put in front of it.
                          std::string reason;
                          if (Parse(json, path, clips, *controller, &reason)) return controller;
                          error = path + ": " + reason;
                          return nullptr;
                        });
}

void AnimatorController::AddParameter(ParameterDef def) {
  // Tested before the append: the index is extended only if it covered the whole list so far. If
  // two parameters were pushed directly, indexed_ is 0 against a size of 2, so the new one is left
  // out too and lookups walk the list.
  const bool indexed = indexed_ == parameters.size();
  parameters.push_back(std::move(def));
  if (!indexed) return;
  // emplace does not replace an existing key, so a repeated name keeps pointing at its first
  // parameter, just as the linear search would find it.
  parameterIndex_.emplace(parameters.back().name, static_cast<int>(parameters.size() - 1));
  indexed_ = parameters.size();
}

int AnimatorController::FindParameter(std::string_view name) const {
  // Equal counts are the sign that the index is complete. Code that changes `parameters` directly
  // without changing its size, by renaming one for instance, would leave this lookup with stale
  // names.
  if (indexed_ == parameters.size()) {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
  }
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace dusk
