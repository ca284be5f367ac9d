#pragma once
// The one list of a type's fields and messages. A component or record declares it once in a static
// `Describe(Schema<T>&)`; templates, tables, the profile, cloning and hashing all go through it.
//
//   static void Describe(Schema<Door>& s) {
//     s.Inherit<Prop>().Field("Speed", &Door::Speed).Field("Target", &Door::Target).Message("Open", &Door::Open);
//   }
//
// Field types: bool, integers, enums (as integers), float, double, std::string, Vec2/3/4, Quat (Euler degrees),
// Color ("#RRGGBB[AA]" or numbers), Ref<T> (a path inside the template), Asset<T> (a resource path),
// std::vector, OrderedMap (integer keys as decimal member names), std::optional (absent or null is none),
// records (types with Describe) and types with their own static ReadJson/WriteJson.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"

namespace dusk {

/// Where a read is, what it may do, and what went wrong. Messages read "file: place: what".
class ReadContext {
 public:
  std::string file;
  bool strict = true;  ///< Unknown members are errors (templates); tables, the profile and configuration ignore them.
  bool merge = false;  ///< Add to what is there: lists append, maps merge by key replacing whole entries.
  std::vector<std::string> errors;
  /// Resolves a reference path once the whole hierarchy exists; unset means references cannot be read here.
  std::function<void(const std::string& path, std::function<bool(Object*)> assign)> deferRef;

  void Error(std::string_view message);
  std::string Place() const;
  void Push(std::string_view member) { place_.emplace_back(member); }
  void PushIndex(size_t index) { place_.push_back("[" + std::to_string(index) + "]"); }
  void Pop() { place_.pop_back(); }
  bool Ok() const { return errors.empty(); }

 private:
  std::vector<std::string> place_;
};

struct WriteContext {
  /// Writes a reference as a path; unset writes none as null and others as their object name.
  std::function<std::string(const Object*)> refPath;
};

struct RemapContext {
  /// The copy of an object of the copied hierarchy, or the object itself when it lies outside.
  std::function<Object*(Object*)> map;
};

class SchemaBase {
 public:
  struct Field {
    std::string name;
    virtual ~Field() = default;
    virtual bool Read(void* object, const Json& value, ReadContext& ctx) const = 0;
    virtual Json Write(const void* object, WriteContext& ctx) const = 0;
    virtual void Copy(const void* source, void* target) const = 0;
    virtual void Remap(void* object, RemapContext& ctx) const = 0;
  };
  struct Message {
    std::string name;
    const std::type_info* argument = nullptr;  ///< Decayed type of the one parameter; nullptr for none.
    std::function<void(void* object, const void* argument)> call;
  };

  const std::vector<std::shared_ptr<Field>>& Fields() const { return fields_; }
  const Field* FindField(std::string_view name) const;
  const Message* FindMessage(std::string_view name) const;
  const std::vector<Message>& Messages() const { return messages_; }

  /// Fills fields from a JSON object by member name; absent members keep their values.
  bool ReadFields(void* object, const Json& value, ReadContext& ctx) const;
  Json WriteFields(const void* object, WriteContext& ctx) const;
  void CopyFields(const void* source, void* target) const;
  void RemapFields(void* object, RemapContext& ctx) const;

 protected:
  std::vector<std::shared_ptr<Field>> fields_;
  std::vector<Message> messages_;
};

template <typename T>
class Schema;

template <typename T>
concept Described = requires(Schema<T>& s) {
  T::Describe(s);
};

template <typename T>
concept CustomJson = requires(const Json& j, T& v, const T& cv, ReadContext& rc, WriteContext& wc) {
  { T::ReadJson(j, v, rc) } -> std::same_as<bool>;
  { T::WriteJson(cv, wc) } -> std::same_as<Json>;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <typename T>
struct IsOrderedMap : std::false_type {};
template <typename K, typename V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {
  using Key = K;
  using Value = V;
};
template <typename T>
struct IsRef : std::false_type {};
template <typename E>
struct IsRef<Ref<E>> : std::true_type {
  using Target = E;
};
template <typename T>
struct IsAsset : std::false_type {};
template <typename E>
struct IsAsset<Asset<E>> : std::true_type {};

template <typename T>
inline constexpr bool kIsMap = false;
template <typename K, typename V>
inline constexpr bool kIsMap<OrderedMap<K, V>> = true;

/// True when values of T may hold references (so copies need remapping).
template <typename T>
constexpr bool MayHoldRefs() {
  if constexpr (IsRef<T>::value || Described<T>)
    return true;
  else if constexpr (IsVector<T>::value || IsOptional<T>::value)
    return MayHoldRefs<typename T::value_type>();
  else if constexpr (kIsMap<T>)
    return MayHoldRefs<typename IsOrderedMap<T>::Value>();
  else
    return false;
}

/// Writes a float as the shortest text that reads back as the same float (0.1f stays 0.1).
Json FloatToJson(float value);
std::string DescribeObjectPath(const Object* object);

template <typename T>
bool ReadValue(const Json& j, T& out, ReadContext& ctx);
template <typename T>
Json WriteValue(const T& value, WriteContext& ctx);
template <typename T>
void RemapValue(T& value, RemapContext& ctx);

template <typename T>
class Schema : public SchemaBase {
 public:
  /// The schema of T, built once from T::Describe.
  static const Schema& Get() {
    static const Schema schema = [] {
      Schema s;
      if constexpr (Described<T>) T::Describe(s);
      return s;
    }();
    return schema;
  }

  template <typename C, typename M>
  requires std::is_base_of_v<C, T> Schema& Field(const char* name, M C::*member) {
    auto f = std::make_shared<MemberField<C, M>>();
    f->name = name;
    f->member = member;
    fields_.push_back(std::move(f));
    return *this;
  }

  /// Takes over the fields and messages of a base class.
  template <typename B>
  requires std::is_base_of_v<B, T> Schema& Inherit() {
    const Schema<B>& base = Schema<B>::Get();
    for (const auto& f : base.Fields()) fields_.push_back(std::make_shared<BaseField<B>>(f));
    for (const auto& m : base.Messages()) {
      SchemaBase::Message copy = m;
      auto call = m.call;
      copy.call = [call](void* o, const void* a) { call(static_cast<B*>(static_cast<T*>(o)), a); };
      messages_.push_back(std::move(copy));
    }
    return *this;
  }

  /// A method called by name: from a message to the object, a button, or a clip event.
  template <typename C>
  requires std::is_base_of_v<C, T> Schema& Message(const char* name, void (C::*method)()) {
    messages_.push_back({name, nullptr, [method](void* o, const void*) { (static_cast<T*>(o)->*method)(); }});
    return *this;
  }
  template <typename C, typename A>
  requires std::is_base_of_v<C, T> Schema& Message(const char* name, void (C::*method)(A)) {
    using Arg = std::decay_t<A>;
    messages_.push_back({name, &typeid(Arg), [method](void* o, const void* a) {
                           (static_cast<T*>(o)->*method)(*static_cast<const Arg*>(a));
                         }});
    return *this;
  }

 private:
  template <typename C, typename M>
  struct MemberField final : SchemaBase::Field {
    M C::*member = nullptr;
    M& Of(void* o) const { return static_cast<T*>(o)->*member; }
    const M& Of(const void* o) const { return static_cast<const T*>(o)->*member; }
    bool Read(void* o, const Json& j, ReadContext& ctx) const override { return ReadValue(j, Of(o), ctx); }
    Json Write(const void* o, WriteContext& ctx) const override { return WriteValue(Of(o), ctx); }
    void Copy(const void* s, void* t) const override { Of(t) = Of(s); }
    void Remap(void* o, RemapContext& ctx) const override {
      if constexpr (MayHoldRefs<M>()) RemapValue(Of(o), ctx);
    }
  };

  template <typename B>
  struct BaseField final : SchemaBase::Field {
    std::shared_ptr<SchemaBase::Field> inner;
    explicit BaseField(std::shared_ptr<SchemaBase::Field> f) : inner(std::move(f)) { name = inner->name; }
    static B* Up(void* o) { return static_cast<B*>(static_cast<T*>(o)); }
    static const B* Up(const void* o) { return static_cast<const B*>(static_cast<const T*>(o)); }
    bool Read(void* o, const Json& j, ReadContext& ctx) const override { return inner->Read(Up(o), j, ctx); }
    Json Write(const void* o, WriteContext& ctx) const override { return inner->Write(Up(o), ctx); }
    void Copy(const void* s, void* t) const override { inner->Copy(Up(s), Up(t)); }
    void Remap(void* o, RemapContext& ctx) const override { inner->Remap(Up(o), ctx); }
  };
};

/// Reads a whole record; on any error `out` is left as it was and false returned.
template <typename T>
bool ReadRecord(const Json& j, T& out, ReadContext& ctx) {
  size_t before = ctx.errors.size();
  T copy = ctx.merge ? out : T{};
  ReadValue(j, copy, ctx);
  if (ctx.errors.size() != before) return false;
  out = std::move(copy);
  return true;
}

template <typename T>
Json WriteRecord(const T& value) {
  WriteContext ctx;
  return WriteValue(value, ctx);
}

// ---- Values --------------------------------------------------------------------------------------------------------

namespace detail {
bool ReadFloats(const Json& j, float* out, int count, const char* const* names, ReadContext& ctx);
Json WriteFloats(const float* values, int count);
bool ReadQuat(const Json& j, Quat& out, ReadContext& ctx);
bool ReadColor(const Json& j, Color& out, ReadContext& ctx);
Json WriteColor(const Color& c);
bool ReadInteger(const Json& j, int64_t& out, int64_t lo, int64_t hi, ReadContext& ctx);
void DeferRef(const Json& j, ReadContext& ctx, std::function<bool(Object*)> assign);
bool ReadAssetPath(const Json& j, std::string& path, ReadContext& ctx);
void AssetMissing(const std::string& path, const std::string& error, ReadContext& ctx);
bool ParseMapKey(const std::string& text, int64_t& key);

template <typename E>
E* RefTarget(Object* o);
}  // namespace detail

template <typename T>
bool ReadValue(const Json& j, T& out, ReadContext& ctx) {
  if constexpr (CustomJson<T>) {
    return T::ReadJson(j, out, ctx);
  } else if constexpr (std::is_same_v<T, Json>) {
    out = j;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    bool b;
    int64_t i;
    if (j.Get(b))
      out = b;
    else if (j.Get(i))
      out = i != 0;
    else
      return ctx.Error(std::string("expected true or false, found ") + j.TypeName()), false;
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    int64_t v;
    if (!detail::ReadInteger(j, v, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), ctx)) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    int64_t v;
    // 64-bit unsigned fields take what a JSON integer can hold.
    constexpr int64_t hi = std::numeric_limits<T>::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                               ? std::numeric_limits<int64_t>::max()
                               : static_cast<int64_t>(std::numeric_limits<T>::max());
    if (!detail::ReadInteger(j, v, static_cast<int64_t>(std::numeric_limits<T>::min()), hi, ctx)) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.Get(out)) return ctx.Error(std::string("expected a number, found ") + j.TypeName()), false;
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.IsNull()) return out.clear(), true;
    if (!j.Get(out)) return ctx.Error(std::string("expected text, found ") + j.TypeName()), false;
    return true;
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
    static const char* const names[] = {"x", "y", "z", "w"};
    return detail::ReadFloats(j, &out[0], T::length(), names, ctx);
  } else if constexpr (std::is_same_v<T, Quat>) {
    return detail::ReadQuat(j, out, ctx);
  } else if constexpr (std::is_same_v<T, Color>) {
    return detail::ReadColor(j, out, ctx);
  } else if constexpr (IsOptional<T>::value) {
    if (j.IsNull()) return out.reset(), true;
    // Read in place: a reference inside is resolved later through its address.
    if (!out) out.emplace();
    return ReadValue(j, *out, ctx);
  } else if constexpr (IsVector<T>::value) {
    if (j.IsNull()) {
      if (!ctx.merge) out.clear();
      return true;
    }
    if (!j.IsArray()) return ctx.Error(std::string("expected a list, found ") + j.TypeName()), false;
    if (!ctx.merge) out.clear();
    bool ok = true;
    size_t i = 0;
    out.reserve(out.size() + j.Size());
    for (const Json& item : j.Items()) {
      ctx.PushIndex(i++);
      // In place, in the room reserved above: a reference inside is resolved later through its address.
      out.emplace_back();
      ok = ReadValue(item, out.back(), ctx) && ok;
      ctx.Pop();
    }
    return ok;
  } else if constexpr (kIsMap<T>) {
    using K = typename IsOrderedMap<T>::Key;
    using V = typename IsOrderedMap<T>::Value;
    if (j.IsNull()) {
      if (!ctx.merge) out.clear();
      return true;
    }
    if (!j.IsObject()) return ctx.Error(std::string("expected an object, found ") + j.TypeName()), false;
    if (!ctx.merge) out.clear();
    out.Reserve(out.size() + j.Size());
    bool ok = true;
    for (const auto& [name, item] : j.Members()) {
      ctx.Push(name);
      K key{};
      bool keyOk = true;
      if constexpr (std::is_same_v<K, std::string>) {
        key = name;
      } else {
        int64_t k;
        keyOk = detail::ParseMapKey(name, k);
        if (keyOk)
          key = static_cast<K>(k);
        else
          ctx.Error("expected a whole-number key");
      }
      if (keyOk) {
        // A merged entry is replaced whole, not merged member by member.
        bool merge = ctx.merge;
        ctx.merge = false;
        V& slot = out[key];
        slot = V{};
        ok = ReadValue(item, slot, ctx) && ok;
        ctx.merge = merge;
      } else {
        ok = false;
      }
      ctx.Pop();
    }
    return ok;
  } else if constexpr (IsRef<T>::value) {
    using E = typename IsRef<T>::Target;
    out = nullptr;
    T* target = &out;
    detail::DeferRef(j, ctx, [target](Object* o) {
      E* e = detail::RefTarget<E>(o);
      *target = e;
      return e != nullptr;
    });
    return true;
  } else if constexpr (IsAsset<T>::value) {
    std::string path;
    if (!detail::ReadAssetPath(j, path, ctx)) return false;
    if (path.empty()) return out = T(), true;
    std::string error;
    out = T::Load(path, &error);
    if (!out) detail::AssetMissing(path, error, ctx);
    return static_cast<bool>(out);
  } else if constexpr (Described<T>) {
    if (j.IsNull()) return true;
    if (!j.IsObject()) return ctx.Error(std::string("expected an object, found ") + j.TypeName()), false;
    return Schema<T>::Get().ReadFields(&out, j, ctx);
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a field: give it Describe or ReadJson/WriteJson");
  }
}

template <typename T>
Json WriteValue(const T& v, WriteContext& ctx) {
  if constexpr (CustomJson<T>) {
    return T::WriteJson(v, ctx);
  } else if constexpr (std::is_same_v<T, Json>) {
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(v);
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return Json(static_cast<int64_t>(v));
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(v);
  } else if constexpr (std::is_same_v<T, double>) {
    return Json(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(v);
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
    return detail::WriteFloats(&v[0], T::length());
  } else if constexpr (std::is_same_v<T, Quat>) {
    Vec3 e = EulerAngles(v);
    return detail::WriteFloats(&e[0], 3);
  } else if constexpr (std::is_same_v<T, Color>) {
    return detail::WriteColor(v);
  } else if constexpr (IsOptional<T>::value) {
    return v ? WriteValue(*v, ctx) : Json();
  } else if constexpr (IsVector<T>::value) {
    Json a = Json::MakeArray();
    for (const auto& item : v) a.Push(WriteValue(item, ctx));
    return a;
  } else if constexpr (kIsMap<T>) {
    Json o = Json::MakeObject();
    for (const auto& [key, item] : v) {
      if constexpr (std::is_same_v<typename IsOrderedMap<T>::Key, std::string>)
        o[key] = WriteValue(item, ctx);
      else
        o[std::to_string(static_cast<int64_t>(key))] = WriteValue(item, ctx);
    }
    return o;
  } else if constexpr (IsRef<T>::value) {
    const Object* o = v.Get();
    if (!o) return Json();
    return Json(ctx.refPath ? ctx.refPath(o) : DescribeObjectPath(o));
  } else if constexpr (IsAsset<T>::value) {
    return v ? Json(v.Path()) : Json();
  } else if constexpr (Described<T>) {
    return Schema<T>::Get().WriteFields(&v, ctx);
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a field: give it Describe or ReadJson/WriteJson");
  }
}

template <typename T>
void RemapValue(T& v, RemapContext& ctx) {
  if constexpr (IsRef<T>::value) {
    if (Object* o = v.Get()) v = static_cast<typename IsRef<T>::Target*>(ctx.map(o));
  } else if constexpr (IsOptional<T>::value) {
    if (v) RemapValue(*v, ctx);
  } else if constexpr (IsVector<T>::value) {
    for (auto& item : v) RemapValue(item, ctx);
  } else if constexpr (kIsMap<T>) {
    for (auto& entry : v) RemapValue(entry.second, ctx);
  } else if constexpr (Described<T>) {
    Schema<T>::Get().RemapFields(&v, ctx);
  }
}

}  // namespace dusk
