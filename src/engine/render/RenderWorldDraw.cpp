// The GL side of a frame: the shadow pass, each camera's pass, the sky and the state of each draw.
#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"

namespace dusk {
namespace {

constexpr int kShadowUnit = 0;         // Texture unit of the shadow map; materials use the ones after it.
constexpr float kCasterReach = 80.0f;  // Metres toward the sun that casters may stand beyond the fitted view.
// A camera's opaque draws are handed to the rasteriser in parts. A software rasteriser shades nothing it has been
// sent until it is flushed, while the vertices and the binning of the draws are worked out here, on the calling
// thread: flushed by parts, one part's pixels are shaded on its threads while the next part is sent, and each part's
// binning is smaller. Each part also costs the threads a wait for all of them at its end, which a loaded machine
// makes long: two parts, and only for a camera with draws enough to share out (not the weapon's).
constexpr uint64_t kOpaqueParts = 2;
constexpr size_t kFewestDrawsToPart = 16;

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

/// Where a caster's shadow can fall: its bounds drawn out away from the sun until their top reaches the ground (at
/// most `reach` metres along the light).
Bounds ShadowVolume(const Bounds& caster, Vec3 towardSun, float groundHeight, float reach) {
  const float drop = caster.Max().y - groundHeight;
  const float length = towardSun.y > 0.0f ? std::min(std::max(drop, 0.0f) / towardSun.y, reach) : reach;
  Bounds volume = caster, moved = caster;
  moved.center -= towardSun * length;
  volume.Encapsulate(moved);
  return volume;
}

void ApplyCull(CullMode cull) {
  switch (cull) {
    case CullMode::Back:
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
      break;
    case CullMode::Front:
      glEnable(GL_CULL_FACE);
      glCullFace(GL_FRONT);
      break;
    case CullMode::None: glDisable(GL_CULL_FACE); break;
  }
}

void ApplyState(const Material& material) {
  if (material.depthTest) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(material.depthWrite ? GL_TRUE : GL_FALSE);
  ApplyCull(material.cull);
  switch (material.Blend()) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
}

}  // namespace

void RenderWorld::RenderShadows(const CameraView& fitted) {
  const int size = shadowMap_->Size();
  const Mat4 lightViewProjection =
      ShadowMap::Fit(fitted, environment.sunDirection, environment.shadowDistance, size, kCasterReach);
  Plane planes[6];
  FrustumPlanes(lightViewProjection, planes);
  // The part of the fitted view that receives shadows: a caster whose shadow falls nowhere in it is left out.
  CameraView slice = fitted;
  slice.farClip = std::max(std::min(environment.shadowDistance, fitted.farClip), fitted.nearClip + 0.01f);
  Plane receivers[6];
  slice.FrustumPlanes(receivers);
  const Vec3 towardSun = Normalize(environment.sunDirection);
  shadowMap_->Begin();
  glFrontFace(GL_CW);  // Meshes wind clockwise seen from the front.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  // Each caster's casting ranges: sub-meshes that follow one another go in one range, depth alone not caring for
  // materials. A texel of the shadow map is centimetres wide, wider than a bevel or the corners of a round part:
  // casters cast in their far form at every distance.
  casters_.clear();
  for (const Item& item : items_) {
    if (item.shadows == ShadowMode::Off || item.mesh->GetLayout() != Mesh::Layout::Standard) continue;
    if (!TestPlanesAABB(planes, item.bounds)) continue;
    if (!TestPlanesAABB(receivers, ShadowVolume(item.bounds, towardSun, environment.groundHeight, kCasterReach)))
      continue;
    ShadowCaster caster{&item, item.coarseMesh != nullptr ? item.coarseMesh : item.mesh, {}};
    if (const FacingRanges* facing = SunFacing(item, *caster.mesh)) {
      // Merged scenery knows which of its triangles face the sun: the back faces the pass culls are not sent.
      if (facing->sun.indexCount > 0) {
        caster.runs.push_back(facing->sun);
        casters_.push_back(std::move(caster));
      }
      continue;
    }
    const std::vector<SubMesh>& subMeshes = caster.mesh->SubMeshes();
    const uint32_t slots = std::min<uint32_t>(item.materialCount, static_cast<uint32_t>(subMeshes.size()));
    SubMesh run{0, 0};
    auto flush = [&] {
      if (run.indexCount > 0) caster.runs.push_back(run);
      run = {0, 0};
    };
    for (uint32_t slot = 0; slot < slots; ++slot) {
      const Material* material = materials_[item.firstMaterial + slot].get();
      if (material == nullptr || material->IsTransparent()) {
        flush();
        continue;
      }
      VisibleRanges(subMeshes, caster.mesh->Parts(), item.hiddenParts, slot, caster.mesh->IndexCount(), ranges_);
      for (const SubMesh& part : ranges_) {
        if (run.indexCount > 0 && run.firstIndex + run.indexCount != part.firstIndex) flush();
        if (run.indexCount == 0) run.firstIndex = part.firstIndex;
        run.indexCount += part.indexCount;
      }
    }
    flush();
    if (!caster.runs.empty()) casters_.push_back(std::move(caster));
  }
  // Rigid casters of one mesh that cast the same ranges (a kit's props, held weapons) go in one instanced call.
  const auto sameRuns = [](const ShadowCaster& a, const ShadowCaster& b) {
    return a.runs.size() == b.runs.size() &&
           std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), [](const SubMesh& x, const SubMesh& y) {
             return x.firstIndex == y.firstIndex && x.indexCount == y.indexCount;
           });
  };
  const auto groupable = [](const ShadowCaster& c) { return c.item->boneCount == 0; };
  std::stable_sort(casters_.begin(), casters_.end(), [&](const ShadowCaster& a, const ShadowCaster& b) {
    if (groupable(a) != groupable(b)) return groupable(a);
    return groupable(a) && a.mesh < b.mesh;
  });
  const ShaderProgram* lastProgram = nullptr;
  for (size_t i = 0; i < casters_.size();) {
    const ShadowCaster& caster = casters_[i];
    const Item& item = *caster.item;
    size_t end = i + 1;
    if (groupable(caster)) {
      while (end < casters_.size() && groupable(casters_[end]) && casters_[end].mesh == caster.mesh &&
             sameRuns(casters_[end], caster))
        ++end;
    }
    const bool instanced = end - i > 1;
    // A posed body whose sun-facing triangles each follow one bone goes, posed here, into one draw with the others.
    if (item.boneCount > 0) {
      const size_t start = posedCorners_.size();
      const std::span<const Mat4> bones(&bones_[item.firstBone], item.boneCount);
      bool posed = true;
      for (const SubMesh& run : caster.runs)
        posed =
            posed && caster.mesh->PosedFrontCorners(run.firstIndex, run.indexCount, bones, towardSun, posedCorners_);
      if (posed) {
        i = end;
        continue;
      }
      posedCorners_.resize(start);
    }
    const ShaderProgram* program = programs_->Get(item.boneCount > 0 ? ProgramCache::Vertex::Skinned
                                                  : instanced        ? ProgramCache::Vertex::Instanced
                                                                     : ProgramCache::Vertex::Mesh,
                                                  ProgramCache::Fragment::Shadow);
    if (program == nullptr) {
      i = end;
      continue;
    }
    if (program != lastProgram) {
      program->Use();
      program->Set(program->Uniform("uViewProj"), lightViewProjection);
      lastProgram = program;
    }
    if (item.boneCount > 0) {
      program->SetArray(program->Uniform("uBones"), &bones_[item.firstBone], static_cast<int>(item.boneCount));
    } else if (!instanced) {
      program->Set(program->Uniform("uModel"), item.matrix);
    } else {
      instanceMatrices_.clear();
      for (size_t k = i; k < end; ++k) instanceMatrices_.push_back(casters_[k].item->matrix);
    }
    // The pass culls back faces: only what faces the sun is sent.
    const Vec4 sun(towardSun, 0.0f);
    for (const SubMesh& run : caster.runs) {
      uint32_t sent = run.indexCount * static_cast<uint32_t>(end - i);
      if (instanced) {
        DrawInstances(*caster.mesh, run.firstIndex, run.indexCount);
      } else {
        sent = DrawFacing(*caster.mesh, item, run.firstIndex, run.indexCount, &sun);
      }
      if (sent > 0) ++stats_.shadowDrawCalls;
      stats_.shadowTriangles += static_cast<int>(sent / 3);
    }
    i = end;
  }
  DrawPosedCasters(lightViewProjection);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  stats_.drawCalls += stats_.shadowDrawCalls;
  stats_.triangles += stats_.shadowTriangles;
  // From clip space to texture coordinates and depth in 0..1.
  Mat4 bias(0.5f);
  bias[3] = Vec4(0.5f, 0.5f, 0.5f, 1.0f);
  shadowMatrix_ = bias * lightViewProjection;
  shadowsDrawn_ = true;
}

void RenderWorld::DrawPosedCasters(const Mat4& lightViewProjection) {
  const auto corners = static_cast<GLsizei>(posedCorners_.size());
  const ShaderProgram* program = programs_->Get(ProgramCache::Vertex::Mesh, ProgramCache::Fragment::Shadow);
  if (corners > 0 && program != nullptr) {
    program->Use();
    program->Set(program->Uniform("uViewProj"), lightViewProjection);
    program->Set(program->Uniform("uModel"), Mat4(1.0f));
    glBindVertexArray(posedVao_);
    glBindBuffer(GL_ARRAY_BUFFER, posedBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(posedCorners_.size() * sizeof(Vec3)), posedCorners_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, corners);
    glBindVertexArray(0);
    ++stats_.shadowDrawCalls;
    stats_.shadowTriangles += corners / 3;
  }
  posedCorners_.clear();
}

void RenderWorld::RenderCamera(const CameraView& camera, const RenderTexture* target,
                               std::span<const CameraView* const> covering) {
  ++pass_;
  if (target != nullptr) {
    target->Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glm::ivec4 rect = camera.PixelRect();
  if (target == nullptr) rect += glm::ivec4(screenOrigin, 0, 0);
  glViewport(rect.x, rect.y, rect.z, rect.w);
  glFrontFace(GL_CW);
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, rect.y, rect.z, rect.w);
  glDepthFunc(GL_LEQUAL);
  GLbitfield clear = 0;
  if (camera.clear == ClearFlags::Sky || camera.clear == ClearFlags::Color) clear |= GL_COLOR_BUFFER_BIT;
  if (camera.clear != ClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
  if (camera.clear != ClearFlags::Nothing) clear |= GL_STENCIL_BUFFER_BIT;
  if (clear != 0) {
    const Color c = camera.clear == ClearFlags::Sky ? environment.skyHorizon : camera.background;
    glClearColor(c.r, c.g, c.b, 1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(clear);
  }
  if (clear & GL_DEPTH_BUFFER_BIT) MarkCovered(covering, target == nullptr ? screenOrigin : IVec2(0));
  glViewport(rect.x, rect.y, rect.z, rect.w);
  glScissor(rect.x, rect.y, rect.z, rect.w);
  // Draws leave the target's alpha as the clear left it: opaque screenshots.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_->DepthTexture());

  Collect(camera, opaque_, transparent_);
  lastProgram_ = nullptr;
  lastMaterial_ = nullptr;
  lastStencil_ = -1;
  // The parts are even by indices, which stand for the work of both the sending and the shading.
  uint64_t part = 0, handed = 0;
  for (const Draw& draw : opaque_) part += draw.indexCount;
  part = opaque_.size() >= kFewestDrawsToPart ? part / kOpaqueParts : 0;
  uint64_t flushes = 0;
  for (size_t i = 0; i < opaque_.size();) {
    if (flushes + 1 < kOpaqueParts && handed >= part * (flushes + 1) && part > 0) {
      glFlush();
      ++flushes;
    }
    size_t end = i + 1;
    while (end < opaque_.size() && opaque_[i].instanced != nullptr && opaque_[end].instanced == opaque_[i].instanced &&
           opaque_[end].mesh == opaque_[i].mesh && opaque_[end].firstIndex == opaque_[i].firstIndex &&
           opaque_[end].indexCount == opaque_[i].indexCount && opaque_[end].material == opaque_[i].material &&
           opaque_[end].item->receiveShadows == opaque_[i].item->receiveShadows)
      ++end;
    if (end - i > 1) {
      ExecuteInstanced(camera, std::span<const Draw>(opaque_.data() + i, end - i));
    } else {
      Execute(camera, opaque_[i]);
    }
    for (; i < end; ++i) handed += opaque_[i].indexCount;
  }
  if (camera.clear == ClearFlags::Sky) {
    glDisable(GL_STENCIL_TEST);
    DrawSky(camera);
    lastProgram_ = nullptr;
    lastMaterial_ = nullptr;
    lastStencil_ = 0;
  }
  for (const Draw& draw : transparent_) Execute(camera, draw);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
}

void RenderWorld::MarkCovered(std::span<const CameraView* const> covering, IVec2 origin) {
  if (covering.empty()) return;
  const int culled = stats_.culled;
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDepthRangef(0.0f, 0.0f);
  for (const CameraView* cover : covering) {
    glm::ivec4 rect = cover->PixelRect();
    rect += glm::ivec4(origin, 0, 0);
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    Collect(*cover, covered_, coveredTransparent_);
    const Vec4 eye(cover->position, 1.0f);
    for (const Draw& draw : covered_) {
      // Only what surely lands: opaque lit surfaces, which discard nothing unless they dissolve. Outlines are kept
      // off their body's pixels, so they may not land where their triangles do.
      const Material& material = *draw.material;
      if (material.Shader() != ShaderId::Lit || material.Blend() != BlendMode::Opaque ||
          material.GetFloat("_Dissolve") > 0.0f)
        continue;
      const Item& item = *draw.item;
      const ShaderProgram* program =
          programs_->Get(item.boneCount > 0 ? ProgramCache::Vertex::Skinned : ProgramCache::Vertex::Mesh,
                         ProgramCache::Fragment::Shadow);
      if (program == nullptr) continue;
      program->Use();
      program->Set(program->Uniform("uViewProj"), cover->ViewProjection());
      if (item.boneCount > 0) {
        program->SetArray(program->Uniform("uBones"), &bones_[item.firstBone], static_cast<int>(item.boneCount));
      } else {
        program->Set(program->Uniform("uModel"), item.matrix);
      }
      // The faces the draw itself culls must not be marked: what shows between them is this camera's.
      ApplyCull(material.cull);
      const bool culls = material.cull == CullMode::Back && !cover->orthographic;
      const uint32_t sent = DrawFacing(*draw.mesh, item, draw.firstIndex, draw.indexCount, culls ? &eye : nullptr);
      if (sent > 0) ++stats_.drawCalls;
      stats_.triangles += static_cast<int>(sent / 3);
    }
  }
  stats_.culled = culled;
  glDepthRangef(0.0f, 1.0f);
  glDepthFunc(GL_LEQUAL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void RenderWorld::SetPassUniforms(const ShaderProgram& program, const CameraView& camera) {
  ShaderProgram& p = const_cast<ShaderProgram&>(program);
  if (p.passStamp == pass_) return;
  p.passStamp = pass_;
  const Environment& env = environment;
  const Mat3 axes = glm::mat3_cast(camera.rotation);
  p.Set(p.Uniform("uViewProj"), camera.ViewProjection());
  p.Set(p.Uniform("uCameraPos"), camera.position);
  p.Set(p.Uniform("uCameraRight"), axes[0]);
  p.Set(p.Uniform("uCameraUp"), axes[1]);
  p.Set(p.Uniform("uCameraForward"), axes[2]);
  p.Set(p.Uniform("uOrthographic"), camera.orthographic ? 1.0f : 0.0f);
  p.Set(p.Uniform("uShadowMatrix"), shadowMatrix_);
  p.SetInt(p.Uniform("uShadowMap"), kShadowUnit);
  p.Set(p.Uniform("uSunDir"), Normalize(env.sunDirection));
  p.Set(p.Uniform("uSunColor"), env.sunEnabled ? Rgb(env.sunColor) : Vec3(0.0f));
  p.Set(p.Uniform("uSkyLight"), Rgb(env.skyLight));
  p.Set(p.Uniform("uGroundLight"), Rgb(env.groundLight));
  p.Set(p.Uniform("uRimLight"), Rgb(env.rimColor));
  p.Set(p.Uniform("uBase"), Vec4(env.groundHeight, std::max(env.baseHeight, 1e-3f), env.baseShade, 0.0f));
  p.Set(p.Uniform("uExposure"), env.exposure);
  p.Set(p.Uniform("uFogColor"), Vec4(Rgb(env.fog), camera.fog ? 1.0f : 0.0f));
  Vec4 positions[Environment::kMaxPointLights], colors[Environment::kMaxPointLights];
  const int lights = Clamp(env.pointLightCount, 0, Environment::kMaxPointLights);
  for (int i = 0; i < lights; ++i) {
    positions[i] = Vec4(env.pointLights[i].position, std::max(env.pointLights[i].range, 1e-3f));
    colors[i] = env.pointLights[i].color.ToVec4();
  }
  p.SetInt(p.Uniform("uPointCount"), lights);
  if (lights > 0) {
    p.SetArray(p.Uniform("uPointPos"), positions, lights);
    p.SetArray(p.Uniform("uPointColor"), colors, lights);
  }
}

const Texture* RenderWorld::TextureOf(const MaterialProperty& property) {
  if (property.texture != nullptr) return property.texture.get();
  if (!property.texturePath.empty()) {
    if (std::shared_ptr<Texture> loaded = LoadTexture(property.texturePath)) return loaded.get();
  }
  return white_.get();
}

void RenderWorld::BindMaterial(const ShaderProgram& program, const Material& material) {
  int unit = kShadowUnit + 1;
  for (const MaterialProperty& property : material.Properties()) {
    const int location = program.Uniform(property.name);
    if (location < 0) continue;
    switch (property.type) {
      case MaterialProperty::Type::Float: program.Set(location, property.value.x); break;
      case MaterialProperty::Type::Vector: program.Set(location, property.value); break;
      case MaterialProperty::Type::Texture:
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, TextureOf(property)->Handle());
        program.SetInt(location, unit++);
        break;
    }
  }
}

void RenderWorld::ApplyStencil(const Draw& draw) {
  // An outline drawn wherever its grown mesh passes the depth test would also ring every piece that stands out of
  // the body (a helmet's brim, a jaw) over the body itself: the body marks its pixels, and the outline skips them.
  int use = 0;
  if (draw.item->outlined)
    use = draw.material->Shader() == ShaderId::Outline ? 2 : (draw.material->IsTransparent() ? 0 : 1);
  if (use == lastStencil_) return;
  lastStencil_ = use;
  if (use == 0) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  if (use == 1) {
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(0xFF);
  } else {
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0x00);
  }
}

void RenderWorld::UseProgramAndMaterial(const CameraView& camera, const ShaderProgram& program,
                                        const Material& material) {
  // Draws come sorted by program and material: most of them change only the object's own uniforms.
  const bool sameProgram = &program == lastProgram_;
  if (!sameProgram) {
    program.Use();
    SetPassUniforms(program, camera);
    lastProgram_ = &program;
  }
  if (sameProgram && &material == lastMaterial_) return;
  BindMaterial(program, material);
  // Additive light fades out in the fog instead of turning into it.
  program.Set(program.Uniform("uFog"),
              Vec3(environment.fogStart, std::max(environment.fogEnd, environment.fogStart + 1e-3f),
                   material.Blend() == BlendMode::Additive ? 1.0f : 0.0f));
  ApplyState(material);
  lastMaterial_ = &material;
}

void RenderWorld::SetShadowUniform(const ShaderProgram& program, const Item& item) const {
  const float receive = shadowsDrawn_ && item.receiveShadows ? environment.shadowStrength : 0.0f;
  program.Set(program.Uniform("uShadow"), Vec3(receive, 1.0f / static_cast<float>(shadowMap_->Size()),
                                               std::max(environment.shadowDistance, 1e-3f)));
}

void RenderWorld::Execute(const CameraView& camera, const Draw& draw) {
  const ShaderProgram& program = *draw.program;
  const Item& item = *draw.item;
  const Material& material = *draw.material;
  UseProgramAndMaterial(camera, program, material);
  ApplyStencil(draw);
  if (item.boneCount > 0) {
    program.SetArray(program.Uniform("uBones"), &bones_[item.firstBone], static_cast<int>(item.boneCount));
  } else {
    program.Set(program.Uniform("uModel"), item.matrix);
    program.Set(program.Uniform("uNormalMatrix"), item.normalMatrix);
  }
  SetShadowUniform(program, item);
  // Faces that the material culls need not be sent; an outline's grown faces are not where the mesh's are.
  const Vec4 eye(camera.position, 1.0f);
  const bool culls = material.cull == CullMode::Back && material.Shader() != ShaderId::Outline && !camera.orthographic;
  const uint32_t sent = DrawFacing(*draw.mesh, item, draw.firstIndex, draw.indexCount, culls ? &eye : nullptr);
  if (sent > 0) ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(sent / 3);
}

uint32_t RenderWorld::DrawFacing(const Mesh& mesh, const Item& item, uint32_t firstIndex, uint32_t indexCount,
                                 const Vec4* eye) {
  frontIndices_.clear();
  const std::span<const Mat4> bones = item.boneCount > 0
                                          ? std::span<const Mat4>(&bones_[item.firstBone], item.boneCount)
                                          : std::span<const Mat4>(&item.matrix, 1);
  if (eye == nullptr || !mesh.FrontIndices(firstIndex, indexCount, bones, *eye, frontIndices_)) {
    mesh.DrawRange(firstIndex, indexCount);
    return indexCount;
  }
  if (frontIndices_.empty()) return 0;
  // Filled with no vertex array bound, so that none takes the buffer for its own indices.
  glBindVertexArray(0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, frontBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(frontIndices_.size() * sizeof(uint32_t)),
               frontIndices_.data(), GL_STREAM_DRAW);
  mesh.DrawIndices(frontBuffer_, static_cast<uint32_t>(frontIndices_.size()));
  return static_cast<uint32_t>(frontIndices_.size());
}

void RenderWorld::DrawInstances(const Mesh& mesh, uint32_t firstIndex, uint32_t indexCount) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceMatrices_.size() * sizeof(Mat4)),
               instanceMatrices_.data(), GL_STREAM_DRAW);
  const int instances = static_cast<int>(instanceMatrices_.size());
  mesh.DrawRangeInstanced(firstIndex, indexCount, instanceBuffer_, instances);
}

void RenderWorld::ExecuteInstanced(const CameraView& camera, std::span<const Draw> run) {
  const Draw& first = run.front();
  const ShaderProgram& program = *first.instanced;
  const Material& material = *first.material;
  UseProgramAndMaterial(camera, program, material);
  ApplyStencil(first);
  SetShadowUniform(program, *first.item);
  instanceMatrices_.clear();
  for (const Draw& draw : run) instanceMatrices_.push_back(draw.item->matrix);
  DrawInstances(*first.mesh, first.firstIndex, first.indexCount);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(first.indexCount / 3 * run.size());
}

void RenderWorld::ClearBars() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT);
}

void RenderWorld::ResolveAntialiasing(IVec2 screenSize) {
  const ShaderProgram* program = programs_->Get(ProgramCache::Vertex::Sky, ProgramCache::Fragment::Fxaa);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(screenOrigin.x, screenOrigin.y, screenSize.x, screenSize.y);
  glScissor(screenOrigin.x, screenOrigin.y, screenSize.x, screenSize.y);
  if (program == nullptr) return;
  program->Use();
  glActiveTexture(GL_TEXTURE0 + kShadowUnit + 1);
  glBindTexture(GL_TEXTURE_2D, picture_->Color()->Handle());
  program->SetInt(program->Uniform("uScene"), kShadowUnit + 1);
  program->Set(program->Uniform("uTexel"),
               Vec2(1.0f / static_cast<float>(screenSize.x), 1.0f / static_cast<float>(screenSize.y)));
  program->Set(program->Uniform("uOrigin"), Vec2(screenOrigin));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  ++stats_.triangles;
}

void RenderWorld::DrawSky(const CameraView& camera) {
  const ShaderProgram* program = programs_->Get(ProgramCache::Vertex::Sky, ProgramCache::Fragment::Sky);
  if (program == nullptr) return;
  const Environment& env = environment;
  program->Use();
  program->Set(program->Uniform("uInverseViewProj"), glm::inverse(camera.ViewProjection()));
  program->Set(program->Uniform("uCameraPos"), camera.position);
  program->Set(program->Uniform("uSunDir"), Normalize(env.sunDirection));
  program->Set(program->Uniform("uZenith"), Rgb(env.skyZenith));
  program->Set(program->Uniform("uHorizon"), Rgb(env.skyHorizon));
  program->Set(program->Uniform("uGround"), Rgb(env.skyGround));
  program->Set(program->Uniform("uSunGlow"), env.sunEnabled ? Rgb(env.sunGlow) : Vec3(0.0f));
  program->Set(program->Uniform("uSkyline"), Rgb(env.skyline));
  program->Set(program->Uniform("uSkylineHeight"), env.skylineHeight);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  ++stats_.triangles;
}

}  // namespace dusk
