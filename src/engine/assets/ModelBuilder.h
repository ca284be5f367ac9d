#pragma once
// Turns placed shapes into a model's meshes: flat-shaded, vertex-coloured, each part rigidly on one bone.

#include <string>
#include <vector>

#include "engine/assets/Model.h"
#include "engine/assets/ModelSkeleton.h"
#include "engine/assets/Shapes.h"

namespace dusk {

/// One shape placed in model space (authored in the skeleton's rest pose).
struct ModelPart {
  ShapeFaces faces;      ///< In the shape's own space.
  ShapeFaces coarse;     ///< Its far form, in the same space; empty when the shape has none simpler.
  Mat4 transform{1.0f};  ///< Shape space to model space; a negative determinant mirrors.
  Color color;
  int bone = -1;      ///< Index into the skeleton, or -1 for a static part.
  int material = 0;   ///< Slot in Model::materials.
  std::string piece;  ///< Empty for the main piece.
  bool shade = true;  ///< Darker bases and creases, lighter tops; off for glowing parts.
  /// Shown in its own colour whatever the light (eyes, lamps), drawn with the rest of its slot.
  bool unlit = false;
  /// Textured edge to edge: u and v run over the shape's own x and z extents (a lens that shows a camera's picture).
  bool picture = false;
  /// Shaded round: each corner takes the normal of the faces it joins that meet at under 60 degrees, so a limb or a
  /// pad reads as a smooth surface at the same cost, while its hard edges (a flat end) stay hard.
  bool smooth = false;
};

/// How strongly vertex colours are shaded; fractions of the colour.
struct ModelShading {
  float base = 0.25f;   ///< Darkening at the bottom of each part, fading to none at its top.
  float crease = 0.4f;  ///< Darkening where a part meets another.
  float top = 0.08f;    ///< Lightening of faces that look straight up.
};

/// Builds the pieces. `proportions` has one scale for each skeleton bone (or is empty): a bone's parts grow about
/// the bone's rest position, which stays where it is, so every look shares the skeleton and its clips.
Model BuildModel(const std::vector<ModelPart>& parts, std::vector<std::string> materials, const ModelSkeleton& skeleton,
                 const std::vector<Vec3>& proportions, const ModelShading& shading = {});

}  // namespace dusk
