/*
 * Loads a model from JSON files and flattens it into placed parts for BuildModel. Load has Resolve
 * turn the path into a Def, where ReadDef lays the file's own entries over those it inherits.
 * Flatten then walks the part lists: a `use` entry goes to FlattenUse, which calls Flatten again
 * with a new Context, and other entries go to EmitPart, which appends to the Build. Parsed files
 * and finished Defs are cached in the loader; Defs point into the parsed JSON, so it must live as
 * long as they do.
 */
#include "engine/assets/ModelLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ModelBuilder.h"
#include "engine/assets/ModelJson.h"
#include "engine/assets/ModelShapes.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

namespace dusk {
namespace {

// Limits how deep `use` entries may nest, which also ends a group that uses itself.
constexpr int kMaxNesting = 12;
constexpr size_t kMaxTriangles = 200000;  ///< Far beyond any model; a runaway repeat stops here.

/// "LeftHand" and "RightHand" trade places in a mirror; other names stay.
std::string MirrorBone(const std::string& name) {
  // rfind with position 0 tests the prefix alone, so "LeftHand" gives "RightHand" but "UpperLeft"
  // stays as it is.
  if (name.rfind("Left", 0) == 0) return "Right" + name.substr(4);
  if (name.rfind("Right", 0) == 0) return "Left" + name.substr(5);
  return name;
}

std::string FileOf(const std::string& path) { return path + ".json"; }

/// The entry's own transform, repeated in steps and mirrored across X as it asks.
struct Copy {
  Mat4 local{1.0f};
  bool mirrored = false;
};

// With `mirror` on, one entry can therefore give up to 128 copies.
constexpr int kMaxRepeat = 64;

/// Reads {"name": "#RRGGBB", ...} into `palette`, over what it holds.
bool ReadPalette(JsonPlace& p, std::string_view key, OrderedMap<std::string, Color>& palette) {
  // A bad colour ends the read with the earlier ones already set, so a caller must give up the
  // palette on failure.
  const Json* colours = p.Find(key);
  if (!colours) return true;
  if (!colours->IsObject()) return p.Fail(key, "expected an object of colours");
  for (const auto& [name, value] : colours->Members()) {
    Color c;
    if (!value.IsString() || !ParseHtmlColor(value.AsString().c_str(), c)) {
      return p.Fail(fmt::format("{}.{}", key, name),
                    fmt::format("expected a colour \"#RRGGBB\", found {}", value.Dump()));
    }
    palette.Set(name, c);
  }
  return true;
}

// Appends `count` copies, or twice as many with `mirror`, each plain copy directly followed by its
// reflection. Without `repeat` the count is 1 and the step zero.
bool ReadCopies(JsonPlace& p, std::vector<Copy>& copies) {
  Vec3 position(0.0f), rotation(0.0f), scale(1.0f), step(0.0f);
  bool mirror = false;
  int count = 1;
  if (!p.Vector("position", position) || !p.Vector("rotation", rotation) || !p.Scale("scale", scale) ||
      !p.Bool("mirror", mirror)) {
    return false;
  }
  if (const Json* repeat = p.Find("repeat")) {
    JsonPlace r = p.Child(*repeat, "repeat");
    // A `repeat` must give both members; a count of 0 is refused, so an entry that reads well
    // yields at least one copy.
    if (!r.Members({"count", "step"}) || !r.Int("count", count, 1, kMaxRepeat, true) || !r.Vector("step", step, true)) {
      return false;
    }
  }
  Mat4 own = TRS(position, Euler(rotation), scale);
  for (int i = 0; i < count; ++i) {
    // The step is applied after the entry's own transform, so it runs along the parent's axes and
    // is neither turned nor scaled: a step of (0.5, 0, 0) moves the copy with i = 2 by 1.0 along
    // the parent's x.
    Mat4 local = glm::translate(Mat4(1.0f), step * static_cast<float>(i)) * own;
    copies.push_back({local, false});
    // The reflection comes last, across the parent's x = 0 plane rather than the shape's own
    // middle: a part at x = 0.3 gets its twin at x = -0.3.
    if (mirror) copies.push_back({glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)) * local, true});
  }
  return true;
}

}  // namespace

/// Entries of a part list, where they were written.
struct ModelLoader::List {
  // Points into a document held by `files_`; not owned.
  const Json* items = nullptr;
  std::string file;
  std::string place;  ///< "parts" or "groups.arm".
};

/// A model file with its inheritance applied.
struct ModelLoader::Def {
  std::string file;
  // Not owned either; null when neither the model nor its bases give bones.
  const Json* bones = nullptr;  ///< The skeleton's bone list, from a skeleton file or the model's own.
  std::string bonesFile;
  OrderedMap<std::string, Color> palette;
  struct Proportion {
    Vec3 scale{1.0f};
    // The file that set this scale, which may be a base, so that Load can name it when the bone
    // does not exist.
    std::string file;
  };
  OrderedMap<std::string, Proportion> proportions;
  OrderedMap<std::string, List> groups;
  std::vector<List> parts;  ///< The bases' parts first.
};

// What a `use` hands down to the entries below it. FlattenUse builds a fresh one for each level,
// so changes never reach the level above or its siblings.
struct ModelLoader::Context {
  const Def* def = nullptr;  ///< Where group names resolve: the model being loaded, or a model being reused.
  Mat4 transform{1.0f};
  bool mirrored = false;  ///< An odd number of mirrors above.
  std::string bone;       ///< The bone given by a reuse above, already mirrored.
  std::string piece;
  OrderedMap<std::string, Color> palette;
  int depth = 0;
};

// Collects the result of one Load across all levels of Flatten. `parts` and `places` grow together
// and share their indexes.
struct ModelLoader::Build {
  explicit Build(std::string& e) : error(e) {}

  std::string& error;
  ModelSkeleton skeleton;
  std::string skeletonName;
  std::vector<ModelPart> parts;
  std::vector<std::string> places;  ///< Where each part was written, for faults found after flattening.
  // Slot 0 is taken from the start, so a part that names no material keeps ModelPart's default of
  // 0.
  std::vector<std::string> materials{"Default"};
  size_t triangles = 0;

  std::string NoBone(const std::string& bone) const {
    return fmt::format("no bone \"{}\" in {}", bone, skeleton.Empty() ? "a model without a skeleton" : skeletonName);
  }
};

// An empty reader falls back to ReadJsonAsset, so `read_` can be called without a test.
ModelLoader::ModelLoader(JsonReader read) : read_(read ? std::move(read) : JsonReader(ReadJsonAsset)) {}

// Defined here because the nested types are complete only in this file, and destroying a
// unique_ptr needs the complete type.
ModelLoader::~ModelLoader() = default;

// Only successful reads are cached; a failed path is tried again next time. The documents sit
// behind unique_ptr, so pointers into them stay valid as the cache grows.
const Json* ModelLoader::ReadJson(const std::string& path, std::string& error) {
  if (auto it = files_.find(path); it != files_.end()) return it->second.get();
  auto json = std::make_unique<Json>();
  if (!read_(path, *json, error)) return nullptr;
  return files_.emplace(path, std::move(json)).first->second.get();
}

const ModelLoader::Def* ModelLoader::Resolve(const std::string& path, std::string& error) {
  if (auto it = defs_.find(path); it != defs_.end()) return it->second.get();
  // `resolving_` holds the paths whose ReadDef is still running. If A inherits B and B inherits A,
  // it holds A and B when A is asked for again, and the loop ends here. A `use` is resolved later,
  // during flattening, so its loops are stopped by kMaxNesting instead.
  for (const std::string& open : resolving_) {
    if (open == path) {
      error = fmt::format("{}: inherits or reuses itself", FileOf(path));
      return nullptr;
    }
  }
  const Json* root = ReadJson(path, error);
  if (!root) return nullptr;
  auto def = std::make_unique<Def>();
  resolving_.push_back(path);
  bool ok = ReadDef(path, *root, *def, error);
  // Popped before the result is looked at, so a failed file does not stay marked as open for later
  // loads.
  resolving_.pop_back();
  if (!ok) return nullptr;
  return defs_.emplace(path, std::move(def)).first->second.get();
}

bool ModelLoader::ReadDef(const std::string& path, const Json& root, Def& def, std::string& error) {
  def.file = FileOf(path);
  JsonPlace place(root, def.file, "", error);
  if (!place.Members({"comment", "inherit", "skeleton", "bones", "palette", "proportions", "groups", "parts"})) {
    return false;
  }
  std::string base, skeleton;
  if (!place.String("inherit", base) || !place.String("skeleton", skeleton)) return false;
  if (!base.empty()) {
    const Def* parent = Resolve(base, error);
    if (!parent) return false;
    // Starts from a copy of the base, which the file's own members below then override. This must
    // come first, or the base would overwrite them. The copied lists keep the base's file name, so
    // faults in them still point to where they were written.
    def.bones = parent->bones, def.bonesFile = parent->bonesFile;
    def.palette = parent->palette, def.proportions = parent->proportions;
    def.groups = parent->groups, def.parts = parent->parts;
  }
  if (!skeleton.empty() && place.Has("bones")) return place.Fail("bones", "give a skeleton or bones, not both");
  if (!skeleton.empty()) {
    // Read as plain JSON, not through Resolve, so an `inherit` in a skeleton file has no effect
    // here.
    const Json* file = ReadJson(skeleton, error);
    if (!file) return false;
    def.bones = file->Find("bones");
    def.bonesFile = FileOf(skeleton);
    if (!def.bones) return place.Fail("skeleton", fmt::format("{} has no bones", def.bonesFile));
  } else if (const Json* bones = place.Find("bones")) {
    def.bones = bones, def.bonesFile = def.file;
  }
  if (!ReadPalette(place, "palette", def.palette)) return false;
  if (const Json* proportions = place.Find("proportions")) {
    if (!proportions->IsObject()) return place.Fail("proportions", "expected an object of bone scales");
    JsonPlace scales = place.Child(*proportions, "proportions");
    for (const auto& [bone, value] : proportions->Members()) {
      Def::Proportion p{Vec3(1.0f), def.file};
      if (!scales.Scale(bone, p.scale)) return false;
      def.proportions.Set(bone, p);
    }
  }
  if (const Json* groups = place.Find("groups")) {
    if (!groups->IsObject()) return place.Fail("groups", "expected an object of part lists");
    for (const auto& [name, items] : groups->Members()) {
      if (!items.IsArray()) return place.Fail("groups." + name, "expected a list of parts");
      // A group with an inherited name replaces the whole list, and since names are looked up
      // during flattening, inherited parts that use it get the new one.
      def.groups.Set(name, {&items, def.file, "groups." + name});
    }
  }
  if (const Json* parts = place.Find("parts")) {
    if (!parts->IsArray()) return place.Fail("parts", "expected a list of parts");
    // Unlike groups, parts add up: a base with one list and a file with its own give two,
    // flattened in that order.
    def.parts.push_back({parts, def.file, "parts"});
  }
  return true;
}

std::optional<Model> ModelLoader::Load(std::string_view resourcePath, std::string& error) {
  const Def* def = Resolve(std::string(resourcePath), error);
  if (!def) return std::nullopt;
  Build build(error);
  if (def->bones) {
    if (!build.skeleton.Read(*def->bones, def->bonesFile, error)) return std::nullopt;
    build.skeletonName = def->bonesFile;
  }
  std::vector<Vec3> proportions;
  if (!def->proportions.empty()) {
    // BuildModel wants one scale for each bone or none, so bones without an entry get 1.
    proportions.assign(build.skeleton.Bones().size(), Vec3(1.0f));
    for (const auto& [bone, p] : def->proportions) {
      int index = build.skeleton.Find(bone);
      if (index < 0) {
        error = fmt::format("{}: proportions.{}: {}", p.file, bone, build.NoBone(bone));
        return std::nullopt;
      }
      proportions[static_cast<size_t>(index)] = p.scale;
    }
  }
  Context context;
  context.def = def;
  context.palette = def->palette;
  for (const List& list : def->parts) {
    if (!Flatten(list, context, build)) return std::nullopt;
  }
  // A skinned mesh needs every vertex on a bone.
  for (size_t i = 0; i < build.parts.size(); ++i) {
    // A part without a bone is allowed only in a model without a skeleton. Checked after
    // flattening, as a bone may come from any `use` above the part.
    if (build.parts[i].bone < 0 && !build.skeleton.Empty()) {
      error = fmt::format("{}: needs a bone: the model has a skeleton", build.places[i]);
      return std::nullopt;
    }
  }
  return BuildModel(build.parts, build.materials, build.skeleton, proportions);
}

bool ModelLoader::Flatten(const List& list, const Context& context, Build& build) {
  for (size_t i = 0; i < list.items->Size(); ++i) {
    const Json& entry = (*list.items)[i];
    JsonPlace p(entry, list.file, fmt::format("{}[{}]", list.place, i), build.error);
    // An entry that is no object goes to EmitPart, whose Object test reports it.
    bool ok = entry.IsObject() && entry.Find("use") ? FlattenUse(p, context, build) : EmitPart(p, context, build);
    if (!ok) return false;
  }
  return true;
}

bool ModelLoader::FlattenUse(JsonPlace& p, const Context& context, Build& build) {
  if (!p.Members({"comment", "name", "use", "position", "rotation", "scale", "mirror", "repeat", "bone", "piece",
                  "palette"})) {
    return false;
  }
  // `piece` starts as the one from above and is replaced only if this entry names its own.
  std::string name, bone, piece = context.piece;
  std::vector<Copy> copies;
  if (!p.String("use", name, true) || !p.String("bone", bone) || !p.String("piece", piece) || !ReadCopies(p, copies)) {
    return false;
  }
  // The top level has depth 0, so twelve uses may nest and the thirteenth fails.
  if (context.depth >= kMaxNesting)
    return p.Fail("use", fmt::format("\"{}\" nests too deep: does it use itself?", name));

  Context inner;
  inner.depth = context.depth + 1;
  inner.piece = piece;
  // "arm" is a group of this model, "Models/Crate" another model, "Models/Pistol#slide" a group of another model.
  size_t hash = name.find('#');
  // "Models/Pistol#slide" splits into "Models/Pistol" and "slide". Without a '#', substr takes the
  // whole name as the path.
  std::string path = name.substr(0, hash), groupName = hash == std::string::npos ? name : name.substr(hash + 1);
  std::vector<const List*> lists;
  if (path.find('/') != std::string::npos) {
    const Def* used = Resolve(path, build.error);
    if (!used) return false;
    // Group names inside the reused model resolve in that model, not in the one reusing it.
    inner.def = used;
    inner.palette = used->palette;  // Its own colours, under those of the model reusing it.
    // The reusing side wins: if the used model has "body" grey and the context has it red, its
    // parts come out red. The entry's own palette, read below, goes over both.
    for (const auto& [key, colour] : context.palette) inner.palette.Set(key, colour);
    if (hash == std::string::npos) {
      // The pointers stay good while flattening resolves more models, since a cached Def is
      // neither moved nor changed.
      for (const List& list : used->parts) lists.push_back(&list);
    } else if (const List* group = used->groups.Find(groupName)) {
      lists.push_back(group);
    } else {
      return p.Fail("use", fmt::format("{} has no group \"{}\"", used->file, groupName));
    }
  } else if (const List* group = context.def->groups.Find(name)) {
    inner.def = context.def;
    inner.palette = context.palette;
    lists.push_back(group);
  } else {
    return p.Fail("use", fmt::format("no group \"{}\" here, and no model path", name));
  }
  if (!ReadPalette(p, "palette", inner.palette)) return false;
  for (const Copy& copy : copies) {
    inner.transform = context.transform * copy.local;
    // Two mirrors cancel out, so the flag is set only when exactly one of the two is.
    inner.mirrored = context.mirrored != copy.mirrored;
    // A bone named here is swapped by the total mirroring: at the top level, "LeftHand" with
    // `mirror` gives "LeftHand" for the plain copy and "RightHand" for its twin. A bone from above
    // was already swapped there and passes on unchanged.
    inner.bone = bone.empty() ? context.bone : (inner.mirrored ? MirrorBone(bone) : bone);
    // Checked before going deeper, so the fault names this entry and not some part below it.
    if (!inner.bone.empty() && build.skeleton.Find(inner.bone) < 0) return p.Fail("bone", build.NoBone(inner.bone));
    for (const List* list : lists) {
      if (!Flatten(*list, inner, build)) return false;
    }
  }
  return true;
}

bool ModelLoader::EmitPart(JsonPlace& p, const Context& context, Build& build) {
  ModelPart part;
  if (!p.Object()) return false;
  if (!ReadShape(p,
                 {"comment", "name", "shape", "position", "rotation", "scale", "mirror", "repeat", "color", "material",
                  "bone", "piece", "shade", "unlit", "picture", "smooth"},
                 part.faces, &part.coarse)) {
    return false;
  }
  std::string colour, material, bone;
  part.piece = context.piece;
  std::vector<Copy> copies;
  if (!p.String("color", colour, true) || !p.String("material", material) || !p.String("bone", bone) ||
      !p.String("piece", part.piece) || !p.Bool("shade", part.shade) || !p.Bool("unlit", part.unlit) ||
      !p.Bool("picture", part.picture) || !p.Bool("smooth", part.smooth) || !ReadCopies(p, copies)) {
    return false;
  }
  // A leading '#' marks a literal colour; anything else must be a name in the palette built up on
  // the way down.
  if (colour.rfind('#', 0) == 0) {
    if (!ParseHtmlColor(colour.c_str(), part.color)) return p.Fail("color", fmt::format("\"{}\" is no colour", colour));
  } else if (const Color* named = context.palette.Find(colour)) {
    part.color = *named;
  } else {
    return p.Fail("color", fmt::format("no palette colour \"{}\"", colour));
  }
  if (!material.empty()) {
    auto it = std::find(build.materials.begin(), build.materials.end(), material);
    // A new name gets the old size as its slot: with "Default" and "Glass" present, "Metal"
    // becomes 2. The index is taken before push_back, which may invalidate `it`.
    part.material = static_cast<int>(it - build.materials.begin());
    if (it == build.materials.end()) build.materials.push_back(material);
  }
  // Counted over the whole model and before the copies are stored, so a runaway stops early: 12
  // triangles with a count of 5 and `mirror` add 120. The coarse form is not counted.
  build.triangles += part.faces.TriangleCount() * copies.size();
  if (build.triangles > kMaxTriangles) return p.Fail("", fmt::format("the model passes {} triangles", kMaxTriangles));
  for (const Copy& copy : copies) {
    bool mirrored = context.mirrored != copy.mirrored;
    // Same rule as in FlattenUse: the part's own bone wins and is swapped under an odd number of
    // mirrors. If neither gives one, part.bone stays -1.
    std::string name = bone.empty() ? context.bone : (mirrored ? MirrorBone(bone) : bone);
    if (!name.empty()) {
      part.bone = build.skeleton.Find(name);
      if (part.bone < 0) return p.Fail("bone", build.NoBone(name));
    }
    part.transform = context.transform * copy.local;
    // Stores a copy of the whole part; between copies of one entry only the transform and the bone
    // differ.
    build.parts.push_back(part);
    build.places.push_back(p.Where());
  }
  return true;
}

}  // namespace dusk
