#pragma once
// Reads a part's shape and its parameters from a model file.

#include <initializer_list>
#include <string_view>

#include "engine/assets/ModelJson.h"
#include "engine/assets/Shapes.h"

namespace dusk {

/// Builds the shape named by the part's "shape" member from its parameters; `common` lists the part's other
/// members, so that anything else is reported as unknown. False with the place in the error. `coarse`, when given,
/// gets the shape's far form (no bevels, no rounded ends, fewer sides), or stays empty when it has no simpler one.
bool ReadShape(JsonPlace& part, std::initializer_list<std::string_view> common, ShapeFaces& out,
               ShapeFaces* coarse = nullptr);

}  // namespace dusk
