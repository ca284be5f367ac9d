/*
 * Turns JSON object descriptions into prototypes and copies those into the world. The loader hands
 * parsed JSON to FromJson, which makes a root, either empty or cloned from the inherited template,
 * and lets an ObjectReader write the description onto it. Reading recurses through the children
 * and only queues references, which are resolved once the whole tree exists. Errors pile up in the
 * reader instead of stopping it, and a single one is enough for the root to be destroyed and no
 * template returned.
 */
#include "engine/assets/Template.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace dusk {

SceneObject& Template::Instantiate(Transform* parent) const { return World::Get().Clone(*prototype_, parent); }

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
  return World::Get().Clone(*prototype_, parent, position, rotation);
}

// An entry without "repeat" passes through unchanged. One with a faulty "repeat" is reported and
// left out, and the entries after it are still expanded.
Json::Array ExpandRepeats(const Json& list, ReadContext& ctx) {
  Json::Array out;
  for (const Json& entry : list.Items()) {
    const Json* repeat = entry.Find("repeat");
    if (!repeat) {
      out.push_back(entry);
      continue;
    }
    // {"count": N, "step": [x, y, z]} makes a row; {"count": [N, M], "step": [[...], [...]]} a grid.
    const Json* count = repeat->Find("count");
    const Json* step = repeat->Find("step");
    // These defaults let a row share the grid's loops: its second count stays 1 and its second
    // step stays zero.
    int counts[2] = {1, 1};
    Vec3 steps[2] = {Vec3(0.0f), Vec3(0.0f)};
    bool grid = count && count->IsArray();
    bool ok = count && step;
    for (int axis = 0; ok && axis < (grid ? 2 : 1); ++axis) {
      const Json& c = grid ? (*count)[static_cast<size_t>(axis)] : *count;
      const Json& st = grid ? (*step)[static_cast<size_t>(axis)] : *step;
      // The first axis that fails ends the loop, so the copying below runs only with counts from 1
      // to 1000.
      ok = c.Get(counts[axis]) && counts[axis] > 0 && counts[axis] <= 1000 && ReadValue(st, steps[axis], ctx);
    }
    if (!ok) {
      ctx.Error("\"repeat\" needs a \"count\" of 1 to 1000 (or two) and a \"step\" vector (or two)");
      continue;
    }
    Vec3 origin(0.0f);
    if (const Json* p = entry.Find("position")) ReadValue(*p, origin, ctx);
    std::string name = entry.Find("name") ? entry.Find("name")->AsString() : std::string();
    for (int a = 0; a < counts[0]; ++a)
      for (int b = 0; b < counts[1]; ++b) {
        Json copy = entry;
        auto& members = copy.Members();
        // The copies lose their "repeat", so expanding the result again would not multiply them.
        std::erase_if(members, [](const Json::Member& m) { return m.first == "repeat"; });
        Vec3 at = origin + steps[0] * static_cast<float>(a) + steps[1] * static_cast<float>(b);
        copy["position"] = Json(Json::Array{FloatToJson(at.x), FloatToJson(at.y), FloatToJson(at.z)});
        // Numbers run along the second axis first. With counts [2, 3], a = 1 and b = 0 give index
        // 3, so that copy's name ends in " 4".
        int index = a * counts[1] + b;
        if (index > 0) copy["name"] = name + " " + std::to_string(index + 1);
        out.push_back(std::move(copy));
      }
  }
  return out;
}

ObjectReader::ObjectReader(std::string file) {
  ctx_.file = std::move(file);
  ctx_.strict = true;
  // The callback captures this reader, so the reader must stay at the same address while its
  // context is in use. It notes the object being read at that moment, which "./" paths start from.
  ctx_.deferRef = [this](const std::string& path, std::function<bool(Object*)> assign) {
    pending_.push_back({current_, path, std::move(assign)});
  };
}

// Writes only the members that are present, so an inherited target keeps its other values.
void ObjectReader::Read(const Json& json, SceneObject& target) {
  if (!json.IsObject()) {
    ctx_.Error(std::string("expected an object, found ") + json.TypeName());
    return;
  }
  static const char* const known[] = {"inherits", "name",       "tag",      "layer",  "active",  "position", "rotation",
                                      "scale",    "components", "children", "remove", "comment", "repeat"};
  for (const auto& [key, value] : json.Members()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) {
      ctx_.Push(key);
      ctx_.Error("no such member of an object");
      ctx_.Pop();
    }
  }
  // Read calls itself for children, so the previous object is put back at the end.
  SceneObject* previous = current_;
  current_ = &target;
  Transform& t = target.GetTransform();
  // Gives false both for a missing member and for one that fails to read, and the setters below
  // are then skipped.
  auto read = [&](const char* member, auto& value) {
    const Json* j = json.Find(member);
    if (!j) return false;
    ctx_.Push(member);
    bool ok = ReadValue(*j, value, ctx_);
    ctx_.Pop();
    return ok;
  };
  std::string text;
  if (read("name", text)) target.SetName(text);
  if (read("tag", text)) target.SetTag(text);
  int layer = target.Layer();
  if (read("layer", layer)) target.SetLayer(layer);
  bool active = target.ActiveSelf();
  if (read("active", active)) target.SetActive(active);
  Vec3 v = t.LocalPosition();
  if (read("position", v)) t.SetLocalPosition(v);
  Quat q = t.LocalRotation();
  if (read("rotation", q)) t.SetLocalRotation(q);
  v = t.LocalScale();
  if (read("scale", v)) t.SetLocalScale(v);

  // Removal comes before the children are read, so these names mean children the target already
  // has, not ones this description adds.
  if (const Json* remove = json.Find("remove")) {
    for (const Json& name : remove->Items()) {
      if (SceneObject* child = target.FindChild(name.AsString()))
        World::Get().Destroy(*child);
      else
        ctx_.Error("\"" + name.AsString() + "\" is no child to remove");
    }
  }
  if (const Json* components = json.Find("components")) {
    ctx_.Push("components");
    ReadComponents(*components, target);
    ctx_.Pop();
  }
  if (const Json* children = json.Find("children")) {
    ctx_.Push("children");
    size_t i = 0;
    for (const Json& child : ExpandRepeats(*children, ctx_)) {
      // The index counts entries after expansion: behind a leading repeat of four, the second
      // entry in the file is reported as 4.
      ctx_.PushIndex(i++);
      const Json* name = child.Find("name");
      SceneObject* existing = name ? target.FindChild(name->AsString()) : nullptr;
      if (name && name->AsString().find('/') != std::string::npos) ctx_.Error("a child name cannot hold '/'");
      SceneObject* c = existing;
      // A child found by name is overridden in place, and its "inherits" is then not consulted.
      if (const Json* base = child.Find("inherits"); base && !existing) {
        // A child that is a copy of another template, with overrides.
        Asset<Template> t = Template::Load(base->AsString());
        if (t)
          c = World::Get().CloneGroup({&t->Prototype()}, &target.GetTransform(), true)[0];
        else
          ctx_.Error("inherits: \"" + base->AsString() + "\" cannot be loaded");
      }
      if (!c) c = &World::Get().CreatePrototype("", &target.GetTransform());
      Read(child, *c);
      ctx_.Pop();
    }
    ctx_.Pop();
  }
  current_ = previous;
}

void ObjectReader::ReadComponents(const Json& list, SceneObject& target) {
  if (!list.IsArray()) {
    ctx_.Error("expected a list of components");
    return;
  }
  size_t i = 0;
  for (const Json& entry : list.Items()) {
    ctx_.PushIndex(i++);
    const Json* typeName = entry.Find("type");
    const ComponentType* type = typeName ? ComponentTypes::Find(typeName->AsString()) : nullptr;
    if (!type) {
      ctx_.Error(typeName ? "no component type \"" + typeName->AsString() + "\"" : "a component needs a \"type\"");
      ctx_.Pop();
      continue;
    }
    Component* c = nullptr;
    // Without "add": true, an entry goes to the first component of its type, and a new one is made
    // only if there is none.
    if (!entry.Find("add") || !entry.Find("add")->AsBool()) {
      for (const auto& existing : target.Components())
        if (&existing->Type() == type) {
          c = existing.get();
          break;
        }
    }
    if (!c) c = target.AddComponent(*type);
    if (c) {
      // The members handled here are held back, so the schema sees only the component's own
      // fields.
      Json fields = Json::MakeObject();
      for (const auto& [key, value] : entry.Members())
        if (key != "type" && key != "add" && key != "enabled") fields[key] = value;
      if (const Json* enabled = entry.Find("enabled")) c->SetEnabled(enabled->AsBool(true));
      if (type->schema) type->schema->ReadFields(c, fields, ctx_);
    }
    ctx_.Pop();
  }
}

// Must run after the whole tree has been read, since a reference may name a child that comes
// later. A path that finds nothing still calls its assign function, with null.
void ObjectReader::ResolveReferences(SceneObject& root) {
  for (Pending& p : pending_) {
    Object* found = nullptr;
    // "." is the root, "./Head" is looked up as "Head" from the object that holds the reference,
    // and "avatar/Head" is looked up from the root.
    if (p.path == ".")
      found = &root;
    else if (p.path.rfind("./", 0) == 0)
      found = p.base ? p.base->FindChild(p.path.substr(2)) : nullptr;
    else
      found = root.FindChild(p.path);
    p.assign(found);
  }
  pending_.clear();
}

std::shared_ptr<Template> Template::FromJson(const std::string& path, const Json& json,
                                             std::vector<std::string>& errors) {
  World& world = World::Get();
  SceneObject* root = nullptr;
  if (const Json* inherits = json.Find("inherits")) {
    Asset<Template> base = Load(inherits->AsString());
    if (!base) {
      errors.push_back(path + ": inherits: \"" + inherits->AsString() + "\" cannot be loaded");
      return nullptr;
    }
    // Cloning keeps the overrides read below out of the base template's own prototype.
    root = &world.ClonePrototype(base->Prototype());
  } else {
    // The default name is the last part of the path: "Prefabs/Zombie" gives "Zombie". With no
    // slash, rfind gives npos, adding 1 wraps to 0, and the whole path is used.
    root = &world.CreatePrototype(path.substr(path.rfind('/') + 1));
  }
  ObjectReader reader(path);
  reader.Read(json, *root);
  reader.ResolveReferences(*root);
  if (!reader.Errors().empty()) {
    for (auto& e : reader.Errors()) errors.push_back(e);
    world.Destroy(*root);
    return nullptr;
  }
  return std::make_shared<Template>(path, *root);
}

Asset<Template> Template::Load(std::string_view path) {
  std::string error;
  Asset<Template> t = Asset<Template>::Load(path, &error);
  if (!t) log::Error("{}", error);
  return t;
}

void Template::RegisterLoader() {
  AssetCache::SetLoader(typeid(Template), [](const std::string& path, std::string& error) -> std::shared_ptr<void> {
    Json json;
    if (!ReadJsonAsset(path, json, error)) return nullptr;
    std::vector<std::string> errors;
    auto t = Template::FromJson(path, json, errors);
    if (!t) {
      // The cache takes back one error string, so the first error is returned through it and the
      // rest are logged here.
      for (size_t i = 1; i < errors.size(); ++i) log::Error("{}", errors[i]);
      error = errors.empty() ? path + ": cannot be built" : errors[0];
    }
    return t;
  });
}

}  // namespace dusk
