/*
 * Turns a graph's JSON into a tree of nodes or a state machine, and runs the machine. Build picks
 * the shape from "kind", BuildNode recurses through nodes and BuildTask makes the tasks at the
 * leaves; all three report into one context, and an error recorded there makes Build return null.
 * A machine's states hold action nodes or a whole tree, so both shapes run on the same node
 * classes.
 */
#include "engine/behaviour/Graph.h"

#include "engine/base/Files.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/Nodes.h"

namespace dusk {

namespace {

// Borrowed: whoever sets it must reset it before the generator goes away.
Random* g_random = nullptr;

/// A state machine as a running graph: transitions are checked before the state runs, and finish transitions
/// right after it finished, in the same tick.
class MachineInstance final : public GraphInstance {
 public:
  // Without a condition it always passes. `onFinish` decides which of the two looks in a tick
  // considers it.
  struct Transition {
    std::string to;
    std::unique_ptr<ConditionTask> condition;
    bool onFinish = false;
  };
  // A state runs its tree if it has one, otherwise its actions. `next` serves only actions run in
  // turn, `results` only parallel ones.
  struct State {
    std::string name;
    std::vector<std::unique_ptr<ActionNode>> actions;
    bool parallel = false;
    std::unique_ptr<Node> tree;
    std::vector<Transition> transitions;
    std::vector<Status> results;
    size_t next = 0;
    bool finished = false;
  };

  // `current_` points into this vector, so it must not grow or shrink once the machine has ticked.
  std::vector<State> states;
  std::vector<Transition> anyState;
  std::string start;
  GraphOwner* owner = nullptr;

  Status Tick(float dt) override {
    // No state is current on the first tick or after Abort, so both begin at the start state.
    if (!current_) Enter(Find(start));
    if (!current_) return Status::Failure;
    // Two states whose conditions both hold would swap endlessly. After eight hops the state
    // reached runs, and the chain resumes next tick.
    for (int hops = 0; hops < 8; ++hops) {  // Transitions taken at once may chain, but not for ever.
      if (!TakeTransition(false)) break;
      if (!owner->IsRunning()) return Status::Failure;
    }
    State& s = *current_;
    if (!s.finished) RunState(s, dt);
    if (!owner->IsRunning()) return Status::Failure;
    // One finish transition at most is taken per tick, and its target first runs in the next. If
    // none passes, the state stays finished: its work is not run again, but its transitions are
    // tried on every later tick.
    if (s.finished) TakeTransition(true);
    return Status::Running;
  }

  void Abort() override {
    if (current_) Exit(*current_);
    current_ = nullptr;
  }

  // Visits the conditions of all states, not just the current one.
  void ForEachCondition(const std::function<void(ConditionTask&)>& f) override {
    for (auto& t : anyState)
      if (t.condition) f(*t.condition);
    for (auto& s : states) {
      for (auto& t : s.transitions)
        if (t.condition) f(*t.condition);
      if (s.tree) s.tree->ForEachCondition(f);
    }
  }

  std::string CurrentState() const override { return current_ ? current_->name : std::string(); }

  State* Find(const std::string& name) {
    for (auto& s : states)
      if (s.name == name) return &s;
    return nullptr;
  }

 private:
  // Takes the first passing transition in list order, with anyState ahead of the state's own list.
  // Conditions after the one that passed are not checked.
  bool TakeTransition(bool finished) {
    auto test = [&](std::vector<Transition>& list, bool isAny) -> State* {
      for (auto& t : list) {
        if (t.onFinish != finished) continue;  // Finish transitions are looked at only once the state finished.
        bool pass = t.condition ? t.condition->Check() : true;
        if (!owner->IsRunning()) return nullptr;
        State* target = Find(t.to);
        // An anyState transition to the current state is ignored; otherwise a condition that stays
        // true would restart the state again and again. A state's own transition may name itself,
        // and then does restart it.
        if (pass && target && !(isAny && target == current_)) return target;
      }
      return nullptr;
    };
    State* target = test(anyState, true);
    if (!target && current_) target = test(current_->transitions, false);
    if (!target) return false;
    Exit(*current_);
    Enter(target);
    return true;
  }

  void Enter(State* s) {
    current_ = s;
    if (!s) return;
    s->finished = false;
    s->next = 0;
    // Running here means "not finished yet", so a re-entered parallel state ticks all its actions
    // again.
    s->results.assign(s->actions.size(), Status::Running);
  }

  // Reaches every action, including those that have ended or never began, so ActionNode::Abort has
  // to accept both.
  void Exit(State& s) {
    for (auto& a : s.actions) a->Abort();
    if (s.tree) s.tree->Abort();
  }

  void RunState(State& s, float dt) {
    if (s.tree) {
      Status r = s.tree->Tick(dt);
      // Success and failure both finish the state; transitions are not told which it was.
      if (r != Status::Running) s.finished = true;
      return;
    }
    if (s.parallel) {
      bool all = true;
      for (size_t i = 0; i < s.actions.size(); ++i) {
        // An action that has ended keeps its result and is not ticked again while the others go
        // on. With no actions, `all` stays true and the state finishes at once.
        if (s.results[i] == Status::Running) s.results[i] = s.actions[i]->Tick(dt);
        if (!owner->IsRunning()) return;
        all = all && s.results[i] != Status::Running;
      }
      s.finished = all;
      return;
    }
    // Actions that end at once chain within a tick: if the first two of three do, `next` goes from
    // 0 to 2 and the third starts in the same tick. A failed action does not stop the row.
    while (s.next < s.actions.size()) {
      Status r = s.actions[s.next]->Tick(dt);
      if (!owner->IsRunning() || r == Status::Running) return;
      ++s.next;
    }
    s.finished = true;
  }

  State* current_ = nullptr;
};

}  // namespace

void SetGraphRandom(Random* random) { g_random = random; }

Random& GraphRandom() {
  // Made on the first call and shared by everyone who draws while no generator is set.
  static Random fallback(12345);
  return g_random ? *g_random : fallback;
}

void GraphAsset::RegisterLoader() {
  // Only the JSON is loaded here; GraphBuilder makes the nodes from it for one owner. The
  // shared_ptr<void> still destroys a GraphAsset, because it keeps the deleter of the pointer it
  // was made from.
  AssetCache::SetLoader(typeid(GraphAsset), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
    auto asset = std::make_shared<GraphAsset>();
    asset->path = path;
    if (!ReadJsonAsset(path, asset->json, error)) return nullptr;
    return asset;
  });
}

// Tasks and nodes receive the owner's address, so the owner must outlive what is built.
GraphBuilder::GraphBuilder(GraphOwner& owner, std::string file) : owner_(owner) {
  ctx_.file = std::move(file);
  ctx_.strict = true;
}

std::unique_ptr<Task> GraphBuilder::BuildTask(const Json& j, bool wantCondition) {
  const Json* typeName = j.Find("type");
  const TaskType* type = typeName ? TaskTypes::Find(typeName->AsString()) : nullptr;
  if (!type) {
    ctx_.Error(typeName ? "no task type \"" + typeName->AsString() + "\"" : "a task needs a \"type\"");
    return nullptr;
  }
  // The unchecked casts to ConditionTask and ActionTask rest on this test.
  if (type->condition != wantCondition) {
    ctx_.Error("\"" + type->name + "\" is " +
               (type->condition ? "a condition, not an action" : "an action, not a condition"));
    return nullptr;
  }
  std::unique_ptr<Task> task = type->make();
  task->owner_ = &owner_;
  task->typeName_ = type->name;
  // "type" and "invert" belong to the builder, not to the task's schema, so they are taken out
  // first. On an action "invert" is dropped without an error.
  Json fields = Json::MakeObject();
  for (const auto& [k, v] : j.Members())
    if (k != "type" && k != "invert") fields[k] = v;
  type->schema->ReadFields(task.get(), fields, ctx_);
  if (const Json* invert = j.Find("invert"); invert && wantCondition)
    static_cast<ConditionTask*>(task.get())->invert = invert->AsBool();
  return task;
}

namespace {
// Moves ownership along with the cast. T must match the `wantCondition` that BuildTask was given.
template <typename T>
std::unique_ptr<T> As(std::unique_ptr<Task> t) {
  return std::unique_ptr<T>(static_cast<T*>(t.release()));
}
}  // namespace

std::unique_ptr<Node> GraphBuilder::BuildNode(const Json& j) {
  // The conditional yields a temporary string, which the const reference keeps alive until the
  // function returns.
  const std::string& kind = j.Find("node") ? j.Find("node")->AsString() : std::string();
  std::unique_ptr<Node> node;
  // Push and Pop must stay paired around the recursion, or later errors would be reported under
  // the wrong member.
  auto child = [&](const char* member) -> std::unique_ptr<Node> {
    const Json* c = j.Find(member);
    if (!c) {
      ctx_.Error(std::string("\"") + kind + "\" needs a \"" + member + "\"");
      return nullptr;
    }
    ctx_.Push(member);
    auto n = BuildNode(*c);
    ctx_.Pop();
    return n;
  };
  auto task = [&](const char* member, bool condition) -> std::unique_ptr<Task> {
    const Json* t = j.Find(member);
    if (!t) {
      ctx_.Error(std::string("\"") + kind + "\" needs a \"" + member + "\"");
      return nullptr;
    }
    ctx_.Push(member);
    auto r = BuildTask(*t, condition);
    ctx_.Pop();
    return r;
  };

  if (kind == "Sequence")
    node = std::make_unique<SequenceNode>();
  else if (kind == "Selector") {
    auto s = std::make_unique<SelectorNode>();
    s->dynamic = j.Find("dynamic") && j.Find("dynamic")->AsBool();
    node = std::move(s);
  } else if (kind == "Parallel") {
    auto p = std::make_unique<ParallelNode>();
    p->any = j.Find("policy") && j.Find("policy")->AsString() == "any";
    node = std::move(p);
  } else if (kind == "Random")
    node = std::make_unique<RandomNode>();
  else if (kind == "Repeat") {
    auto r = std::make_unique<RepeatNode>();
    // A missing "times" and one that is not a number both give -1.
    r->times = static_cast<int>(j.Find("times") ? j.Find("times")->AsInt(-1) : -1);
    if (auto c = child("child")) r->children.push_back(std::move(c));
    node = std::move(r);
  } else if (kind == "Invert") {
    node = std::make_unique<InvertNode>();
    if (auto c = child("child")) node->children.push_back(std::move(c));
  } else if (kind == "Guard") {
    auto g = std::make_unique<GuardNode>();
    if (auto t = task("condition", true)) g->condition = As<ConditionTask>(std::move(t));
    // Built even if the condition failed, so that errors in both are reported in one go.
    if (auto c = child("child")) g->children.push_back(std::move(c));
    if (!g->condition) return nullptr;
    node = std::move(g);
  } else if (kind == "Wait") {
    auto w = std::make_unique<WaitNode>();
    w->seconds = j.Find("seconds") ? j.Find("seconds")->AsFloat(1) : 1.0f;
    node = std::move(w);
  } else if (kind == "Action") {
    auto t = task("task", false);
    if (!t) return nullptr;
    node = std::make_unique<ActionNode>(As<ActionTask>(std::move(t)));
  } else if (kind == "Condition") {
    auto t = task("task", true);
    if (!t) return nullptr;
    node = std::make_unique<ConditionNode>(As<ConditionTask>(std::move(t)));
  } else {
    ctx_.Error("no node kind \"" + kind + "\"");
    return nullptr;
  }
  // Read for every kind that gets this far. A child that fails is left out and the rest are still
  // built, to collect their errors too.
  if (const Json* children = j.Find("children")) {
    ctx_.Push("children");
    size_t i = 0;
    for (const Json& c : children->Items()) {
      ctx_.PushIndex(i++);
      if (auto n = BuildNode(c)) node->children.push_back(std::move(n));
      ctx_.Pop();
    }
    ctx_.Pop();
  }
  bool needsChild = kind == "Repeat" || kind == "Invert" || kind == "Guard";
  // No message is needed: a child that was missing or failed has already recorded one.
  if (needsChild && node->children.empty()) return nullptr;
  node->owner = &owner_;
  return node;
}

std::unique_ptr<GraphInstance> GraphBuilder::Build(const Json& json) {
  const std::string& kind = json.Find("kind") ? json.Find("kind")->AsString() : std::string();
  std::unique_ptr<GraphInstance> result;
  if (kind == "tree") {
    const Json* root = json.Find("root");
    if (!root) {
      ctx_.Error("a tree needs a \"root\"");
      return nullptr;
    }
    ctx_.Push("root");
    auto node = BuildNode(*root);
    ctx_.Pop();
    if (node) result = std::make_unique<TreeInstance>(std::move(node));
  } else if (kind == "fsm") {
    auto m = std::make_unique<MachineInstance>();
    m->owner = &owner_;
    m->start = json.Find("start") ? json.Find("start")->AsString() : std::string();
    auto transitions = [&](const Json& list, std::vector<MachineInstance::Transition>& out) {
      size_t i = 0;
      for (const Json& t : list.Items()) {
        ctx_.PushIndex(i++);
        MachineInstance::Transition tr;
        tr.to = t.Find("to") ? t.Find("to")->AsString() : std::string();
        tr.onFinish = t.Find("onFinish") && t.Find("onFinish")->AsBool();
        if (const Json* c = t.Find("condition")) {
          ctx_.Push("condition");
          // A condition that fails to build leaves the transition without one, which would always
          // pass; the recorded error keeps such a machine from being returned.
          if (auto task = BuildTask(*c, true)) tr.condition = As<ConditionTask>(std::move(task));
          ctx_.Pop();
        }
        out.push_back(std::move(tr));
        ctx_.Pop();
      }
    };
    ctx_.Push("states");
    size_t i = 0;
    // Without "states" the loop runs over an empty array, and the start state check below reports
    // the problem.
    for (const Json& s : json.Find("states") ? json.Find("states")->Items() : Json::Array{}) {
      ctx_.PushIndex(i++);
      MachineInstance::State state;
      state.name = s.Find("name") ? s.Find("name")->AsString() : std::string();
      state.parallel = s.Find("parallel") && s.Find("parallel")->AsBool();
      if (const Json* actions = s.Find("actions")) {
        ctx_.Push("actions");
        size_t k = 0;
        for (const Json& a : actions->Items()) {
          ctx_.PushIndex(k++);
          if (auto t = BuildTask(a, false)) {
            auto node = std::make_unique<ActionNode>(As<ActionTask>(std::move(t)));
            // BuildNode sets the owner for its own nodes; this one is made directly, so it is set
            // here.
            node->owner = &owner_;
            state.actions.push_back(std::move(node));
          }
          ctx_.Pop();
        }
        ctx_.Pop();
      }
      if (const Json* tree = s.Find("tree")) {
        ctx_.Push("tree");
        state.tree = BuildNode(*tree);
        ctx_.Pop();
      }
      if (const Json* t = s.Find("transitions")) {
        ctx_.Push("transitions");
        transitions(*t, state.transitions);
        ctx_.Pop();
      }
      m->states.push_back(std::move(state));
      ctx_.Pop();
    }
    ctx_.Pop();
    if (const Json* any = json.Find("anyState")) {
      ctx_.Push("anyState");
      transitions(*any, m->anyState);
      ctx_.Pop();
    }
    // Names are checked only after all states are read, so a transition may name a state that
    // comes later in the list.
    if (!m->Find(m->start)) ctx_.Error("the start state \"" + m->start + "\" does not exist");
    for (auto& s : m->states)
      for (auto& t : s.transitions)
        if (!m->Find(t.to)) ctx_.Error("state \"" + s.name + "\" goes to \"" + t.to + "\", which does not exist");
    for (auto& t : m->anyState)
      if (!m->Find(t.to)) ctx_.Error("anyState goes to \"" + t.to + "\", which does not exist");
    result = std::move(m);
  } else {
    ctx_.Error("\"kind\" must be \"tree\" or \"fsm\"");
  }
  // Rejects a result that was built but had errors on the way. Build does not clear the context,
  // so errors from an earlier call on the same builder count as well.
  if (!ctx_.errors.empty()) return nullptr;
  return result;
}

}  // namespace dusk
