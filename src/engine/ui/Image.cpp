/*
 * Turns an image's settings into geometry for the draw list. Build multiplies the colour by state
 * tint and group alpha, works out how many screen pixels the texture covers, then takes one of
 * three paths: nine slices, a partial fill or a single quad. The shapes are laid out in the
 * rectangle's local space, with texture coordinates to match. ActiveSprite decides what is shown
 * throughout, so an override affects size, name and drawing alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace dusk {

namespace {

/// Texture coordinates of a local point of a rectangle; a texture's v runs up from its bottom row, like local y.
Vec2 UvIn(const UiRect& r, Vec2 p) { return (p - r.min) / glm::max(r.Size(), Vec2(1e-6f)); }

/// Where a ray from the centre at `degrees` leaves the rectangle.
Vec2 OnEdge(const UiRect& r, float degrees) {
  // The ray stops at whichever side it meets first, hence the smaller of the two distances. A
  // direction almost parallel to an axis skips that axis, which would divide by nearly zero;
  // cosine and sine are never both that small, so t ends up finite for a finite rectangle.
  const Vec2 half = r.Size() * 0.5f;
  const Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  float t = kInfinity;
  if (std::fabs(d.x) > 1e-6f) t = std::min(t, half.x / std::fabs(d.x));
  if (std::fabs(d.y) > 1e-6f) t = std::min(t, half.y / std::fabs(d.y));
  return r.Center() + d * t;
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Inherit<Graphic>()
      .Field("Sprite", &Image::sprite_)
      .Field("Type", &Image::Type)
      .Field("PreserveAspect", &Image::PreserveAspect)
      .Field("Fill", &Image::Fill)
      .Field("FillOrigin", &Image::FillOrigin)
      .Field("FillClockwise", &Image::FillClockwise)
      .Field("FillAmount", &Image::fillAmount_)
      .Field("Material", &Image::material_);
}

// The result speaks of the sprite just loaded, not of what is shown: an override that is set still
// hides it.
bool Image::SetSprite(std::string_view path) {
  sprite_ = Asset<Sprite>::Load(path);
  return static_cast<bool>(sprite_);
}

const Sprite* Image::ActiveSprite() const { return override_ ? override_.Get() : sprite_.Get(); }

std::string Image::SpriteName() const {
  const Sprite* sprite = ActiveSprite();
  return sprite ? sprite->Name() : std::string();
}

bool Image::SetAnimatedProperty(std::string_view property, const float* values, int count) {
  // Anything but a single "fill" value goes on to the base class, which handles the colour keys
  // and refuses the rest.
  if (property != "fill" || count != 1) return Graphic::SetAnimatedProperty(property, values, count);
  SetFillAmount(values[0]);
  return true;
}

void Image::SetFillAmount(float amount) { fillAmount_ = ClampFill(amount); }

void Image::SetNativeSize() {
  if (const Sprite* sprite = ActiveSprite()) Rect().SetSize(sprite->Size());
}

Vec2 Image::PreferredSize() const {
  const Sprite* sprite = ActiveSprite();
  return sprite ? sprite->Size() : Rect().Size();
}

// Fits the sprite's shape inside the rectangle, centred. A 200 by 100 rectangle with a square
// sprite is wider than the sprite's shape, so height limits it and the result is 100 by 100.
UiRect Image::DrawnRect(const Sprite* sprite) const {
  UiRect r = Rect().Rect();
  if (!PreserveAspect || !sprite) return r;
  const Vec2 size = r.Size();
  const float aspect = sprite->Size().x / sprite->Size().y;
  Vec2 fitted =
      size.x / std::max(size.y, 1e-6f) > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
  const Vec2 c = r.Center();
  return {c - fitted * 0.5f, c + fitted * 0.5f};
}

void Image::Build(DrawListBuilder& builder, float alpha) const {
  const Sprite* sprite = ActiveSprite();
  Color color = GetColor() * StateTint();
  color.a *= alpha;
  const UiRect r = Rect().Rect();
  // The texture is rasterised at the pixels it covers; a sliced one at its native size, whose borders do not stretch.
  Vec3 corners[4];
  Rect().WorldCorners(corners);
  const float localWidth = std::max(r.Size().x, 1e-6f);
  // World length of the rectangle's width over its local width gives the scale of the transforms
  // above it; times pixels per world unit, that is screen pixels per local unit. A scale of 2 at
  // one pixel per unit makes a sprite 50 units wide cover 100 pixels.
  const float pixelsPerUnit = Length(corners[3] - corners[0]) / localWidth * builder.PixelsPerWorldUnit();
  // A sliced image whose sprite has no border falls through and is drawn as one stretched quad.
  if (sprite && Type == ImageType::Sliced && sprite->HasBorder()) {
    BuildSliced(builder, *sprite, color, Sprite::RasterWidth(sprite->Size().x * pixelsPerUnit));
    return;
  }
  const UiRect drawn = DrawnRect(sprite);
  const int rasterWidth = sprite ? Sprite::RasterWidth(drawn.Size().x * pixelsPerUnit) : 0;
  if (Type == ImageType::Filled) {
    BuildFilled(builder, sprite, color, rasterWidth);
    return;
  }
  // The batch may keep this pointer to the image's own material, so the image must not go away
  // before the list is drawn.
  builder.Quad(GetTransform(), drawn.min, drawn.max, {0, 0}, {1, 1}, color, sprite ? UiFill::Sprite : UiFill::Solid,
               sprite, rasterWidth, &material_);
}

void Image::BuildSliced(DrawListBuilder& builder, const Sprite& sprite, Color color, int rasterWidth) const {
  const UiRect r = Rect().Rect();
  const Vec2 size = r.Size();
  Vec4 border = sprite.Border();  // left, bottom, right, top
  // Borders wider than the rectangle shrink together.
  const float fitX = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
  const float fitY = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
  // One factor for both axes keeps the corners in proportion. Left and right borders of 30 in a
  // width of 40 give 2/3, so each is drawn 20 wide and the middle column has no width.
  const float fit = std::max(0.0f, std::min(fitX, fitY));
  const Vec2 spriteSize = sprite.Size();
  const float xs[4] = {r.min.x, r.min.x + border.x * fit, r.max.x - border.z * fit, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + border.y * fit, r.max.y - border.w * fit, r.max.y};
  // Texture cuts use the full borders, not the shrunken ones, so a tight corner is scaled down
  // rather than cropped.
  const float us[4] = {0, border.x / spriteSize.x, 1 - border.z / spriteSize.x, 1};
  const float vs[4] = {0, border.y / spriteSize.y, 1 - border.w / spriteSize.y, 1};
  std::vector<Vec2> points, uvs;
  std::vector<uint32_t> indices;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      points.emplace_back(xs[x], ys[y]);
      uvs.emplace_back(us[x], vs[y]);
    }
  for (uint32_t y = 0; y < 3; ++y)
    for (uint32_t x = 0; x < 3; ++x) {
      // Points lie in rows of four from the bottom up, so `a + 4` is the point above `a`.
      const uint32_t a = y * 4 + x, b = a + 4, c = b + 1, d = a + 1;
      indices.insert(indices.end(), {a, b, c, a, c, d});
    }
  builder.Triangles(GetTransform(), points, uvs, indices, color, UiFill::Sprite, &sprite, rasterWidth, &material_);
}

void Image::BuildFilled(DrawListBuilder& builder, const Sprite* sprite, Color color, int rasterWidth) const {
  const float amount = FillAmount();
  if (amount <= 0) return;
  const UiRect r = DrawnRect(sprite);
  const UiFill fill = sprite ? UiFill::Sprite : UiFill::Solid;
  if (Fill != FillMethod::Radial) {
    UiRect part = r;
    const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
    // The texture is cut, not squeezed: coordinates come from the whole rectangle, so an amount of
    // 0.25 from the left shows the left quarter of the sprite.
    const float length = r.Size()[axis] * amount;
    if (FillOrigin == 0)
      part.max[axis] = r.min[axis] + length;
    else
      part.min[axis] = r.max[axis] - length;
    builder.Quad(GetTransform(), part.min, part.max, UvIn(r, part.min), UvIn(r, part.max), color, fill, sprite,
                 rasterWidth, &material_);
    return;
  }
  // A fan from the centre through the edge points at the start, at each corner passed and at the end.
  const float start = -90.0f + 90.0f * static_cast<float>(((FillOrigin % 4) + 4) % 4);
  const float direction = FillClockwise ? -1.0f : 1.0f;
  const float sweep = 360.0f * amount;
  std::vector<float> steps{0.0f};
  const Vec2 half = r.Size() * 0.5f;
  // Corners inside the sweep need points of their own, or the fan would cut straight across them.
  // On a square filled a quarter clockwise from the bottom, the bottom left corner lies 45 degrees
  // along and is kept; the others, at 135, 225 and 315, are beyond the sweep of 90. That gives two
  // triangles.
  for (Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const float angle = std::atan2(corner.y * half.y, corner.x * half.x) * kRadToDeg;
    // Degrees travelled from the start in the fill's direction; adding 720 keeps the value
    // positive, since fmod keeps the sign of its input.
    const float s = std::fmod((angle - start) * direction + 720.0f, 360.0f);
    if (s > 0 && s < sweep) steps.push_back(s);
  }
  std::sort(steps.begin(), steps.end());
  // Every kept corner is below the sweep, so the end can be added after sorting.
  steps.push_back(sweep);
  std::vector<Vec2> points{r.Center()}, uvs{UvIn(r, r.Center())};
  std::vector<uint32_t> indices;
  for (float s : steps) {
    points.push_back(OnEdge(r, start + direction * s));
    uvs.push_back(UvIn(r, points.back()));
  }
  for (uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
  builder.Triangles(GetTransform(), points, uvs, indices, color, fill, sprite, rasterWidth, &material_);
}

}  // namespace dusk
