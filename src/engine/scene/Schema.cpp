/*
 * Moves the fields of an object to and from JSON, copies them between objects and remaps them,
 * driven by a schema's list of fields. The helpers in `detail` convert single values: numbers,
 * rotations, colours, references and map keys. Failures do not throw: they are added to the
 * context's error list with the file and the place in the data, and the reader returns false.
 * References are the exception in timing, as they are handed to `deferRef` and may report their
 * errors later.
 */
#include "engine/scene/Schema.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>

#include "engine/scene/SceneObject.h"

namespace dusk {

// Joins the parts that are present with ": ", so file "a.json", place "door.speed" and message "no
// such field" give "a.json: door.speed: no such field".
void ReadContext::Error(std::string_view message) {
  std::string place = Place();
  std::string text = file;
  if (!place.empty()) text += (text.empty() ? "" : ": ") + place;
  text += (text.empty() ? "" : ": ") + std::string(message);
  errors.push_back(std::move(text));
}

std::string ReadContext::Place() const {
  std::string out;
  for (const std::string& p : place_) {
    // A dot goes before names but not before list indexes: "doors", "[2]" and "speed" become
    // "doors[2].speed".
    if (!out.empty() && p[0] != '[') out += '.';
    out += p;
  }
  return out;
}

const SchemaBase::Field* SchemaBase::FindField(std::string_view name) const {
  for (const auto& f : fields_)
    if (f->name == name) return f.get();
  return nullptr;
}

const SchemaBase::Message* SchemaBase::FindMessage(std::string_view name) const {
  for (const auto& m : messages_)
    if (m.name == name) return &m;
  return nullptr;
}

// Walks the JSON members, not the schema, so a field the data leaves out keeps its current value.
// An unknown member is skipped, or is an error in strict mode.
bool SchemaBase::ReadFields(void* object, const Json& value, ReadContext& ctx) const {
  bool ok = true;
  for (const auto& [name, member] : value.Members()) {
    const Field* field = FindField(name);
    if (!field) {
      if (ctx.strict) {
        ctx.Push(name);
        ctx.Error("no such field");
        ctx.Pop();
        ok = false;
      }
      continue;
    }
    ctx.Push(name);
    // Read stands on the left of `&&` so that it runs even after an earlier failure, and one pass
    // reports the errors of all fields.
    ok = field->Read(object, member, ctx) && ok;
    ctx.Pop();
  }
  return ok;
}

Json SchemaBase::WriteFields(const void* object, WriteContext& ctx) const {
  Json out = Json::MakeObject();
  for (const auto& f : fields_) out[f->name] = f->Write(object, ctx);
  return out;
}

// Both pointers must be to objects of the type this schema describes, since the fields get them
// untyped.
void SchemaBase::CopyFields(const void* source, void* target) const {
  for (const auto& f : fields_) f->Copy(source, target);
}

void SchemaBase::RemapFields(void* object, RemapContext& ctx) const {
  for (const auto& f : fields_) f->Remap(object, ctx);
}

Json FloatToJson(float value) {
  if (!std::isfinite(value)) return Json();
  // Goes through the shortest text that reads back as the same float. Widening 0.1f directly would
  // give 0.10000000149011612, while the text "0.1" gives the double 0.1.
  std::string text = fmt::format("{}", value);
  return Json(std::strtod(text.c_str(), nullptr));
}

// Builds a path such as "House/Door" from the root down; a component is described by its owner,
// and anything else gives "?".
std::string DescribeObjectPath(const Object* object) {
  const SceneObject* so = dynamic_cast<const SceneObject*>(object);
  if (!so) {
    if (auto* c = dynamic_cast<const Component*>(object)) so = &c->Owner();
  }
  if (!so) return "?";
  std::string path = so->Name();
  for (SceneObject* p = so->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

namespace detail {

bool ReadFloats(const Json& j, float* out, int count, const char* const* names, ReadContext& ctx) {
  // Work is done on a copy, so a failed read leaves `out` untouched. It starts from the current
  // values because the object form may name only some: {"y": 5} over 1, 2, 3 gives 1, 5, 3. The
  // array has four places, so `count` must be 1 to 4.
  float values[4] = {out[0], count > 1 ? out[1] : 0, count > 2 ? out[2] : 0, count > 3 ? out[3] : 0};
  if (j.IsArray()) {
    if (static_cast<int>(j.Size()) != count) {
      ctx.Error(fmt::format("expected {} numbers, found {}", count, j.Size()));
      return false;
    }
    for (int i = 0; i < count; ++i)
      if (!j[i].Get(values[i])) return ctx.Error("expected a number in the list"), false;
  } else if (j.IsObject()) {
    for (int i = 0; i < count; ++i)
      if (const Json* m = j.Find(names[i]); m && !m->Get(values[i])) return ctx.Error("expected a number"), false;
  } else {
    ctx.Error(fmt::format("expected a list of {} numbers, found {}", count, j.TypeName()));
    return false;
  }
  for (int i = 0; i < count; ++i) out[i] = values[i];
  return true;
}

Json WriteFloats(const float* values, int count) {
  Json a = Json::MakeArray();
  for (int i = 0; i < count; ++i) a.Push(FloatToJson(values[i]));
  return a;
}

bool ReadQuat(const Json& j, Quat& out, ReadContext& ctx) {
  if (j.IsArray() && j.Size() == 4) {
    float v[4];
    for (int i = 0; i < 4; ++i)
      if (!j[i].Get(v[i])) return ctx.Error("expected a number in the list"), false;
    // The list's fourth number is the constructor's first argument. The result is normalised, so
    // the data need not hold a unit quaternion.
    out = Normalize(Quat(v[3], v[0], v[1], v[2]));
    return true;
  }
  static const char* const names[] = {"x", "y", "z"};
  // Angles start at zero, not at the present rotation, so an axis left out of the object form
  // becomes 0.
  Vec3 e(0.0f);
  if (!ReadFloats(j, &e[0], 3, names, ctx)) return false;
  out = Euler(e);
  return true;
}

bool ReadColor(const Json& j, Color& out, ReadContext& ctx) {
  if (j.IsString()) {
    if (!ParseHtmlColor(j.AsString().c_str(), out))
      return ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""), false;
    return true;
  }
  if (j.IsArray() && (j.Size() == 3 || j.Size() == 4)) {
    // Starts at 1 so that a list of three numbers gives an opaque colour.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.Size(); ++i)
      if (!j[i].Get(v[i])) return ctx.Error("expected a number in the colour"), false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
  }
  ctx.Error(std::string("expected a colour, found ") + j.TypeName());
  return false;
}

Json WriteColor(const Color& c) {
  float v[4] = {c.r, c.g, c.b, c.a};
  return WriteFloats(v, 4);
}

// Booleans are taken as 1 or 0. A number out of range has already been written to `out` when this
// returns false, so callers must use `out` only on success.
bool ReadInteger(const Json& j, int64_t& out, int64_t lo, int64_t hi, ReadContext& ctx) {
  bool b;
  if (j.Get(b)) {
    out = b ? 1 : 0;
    return true;
  }
  if (!j.Get(out)) return ctx.Error(std::string("expected a whole number, found ") + j.TypeName()), false;
  if (out < lo || out > hi) return ctx.Error(fmt::format("{} is out of range", out)), false;
  return true;
}

void DeferRef(const Json& j, ReadContext& ctx, std::function<bool(Object*)> assign) {
  // Null or an empty path is no error: nothing is deferred, and the reference keeps the value it
  // has.
  if (j.IsNull() || (j.IsString() && j.AsString().empty())) return;
  if (!j.IsString()) {
    ctx.Error(std::string("expected a reference path, found ") + j.TypeName());
    return;
  }
  if (!ctx.deferRef) {
    ctx.Error("references cannot be read here");
    return;
  }
  // Place, file and path are copied because the context will have moved on by the time the
  // callback runs. The context itself is held by pointer for its error list, so it must outlive
  // the deferred call.
  std::string place = ctx.Place();
  std::string file = ctx.file;
  const std::string& path = j.AsString();
  ReadContext* context = &ctx;
  ctx.deferRef(path, [assign = std::move(assign), place, file, path, context](Object* o) {
    if (o && assign(o)) return true;
    std::string text = file + (file.empty() ? "" : ": ") + place + ": ";
    text += o ? "\"" + path + "\" has no component of the expected type" : "\"" + path + "\" does not resolve";
    // Added directly, since Error would put the context's current place in the text instead of the
    // saved one.
    context->errors.push_back(text);
    return false;
  });
}

bool ReadAssetPath(const Json& j, std::string& path, ReadContext& ctx) {
  if (j.IsNull()) {
    path.clear();
    return true;
  }
  if (!j.Get(path)) return ctx.Error(std::string("expected a resource path, found ") + j.TypeName()), false;
  return true;
}

void AssetMissing(const std::string& path, const std::string& error, ReadContext& ctx) {
  ctx.Error("\"" + path + "\": " + (error.empty() ? "missing" : error));
}

bool ParseMapKey(const std::string& text, int64_t& key) {
  if (text.empty()) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be used up: "-12" is a key, "12a" is not. On failure `key` is left as it
  // was.
  if (errno != 0 || *end != '\0') return false;
  key = v;
  return true;
}

}  // namespace detail
}  // namespace dusk
