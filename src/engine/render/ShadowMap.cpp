/*
 * Owns a depth texture with its framebuffer, and works out the matrix that casters are drawn with.
 * The constructor, Begin and the destructor need a current GL context, while Fit only does
 * arithmetic. Begin comes before the casters are drawn and leaves its framebuffer and viewport
 * bound, so the next pass must set its own. Fit's matrix yields -1 to 1, whereas the shader looks
 * shadows up in 0 to 1, so the lookup matrix needs a further halving and shift.
 */
#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CameraView.h"

namespace dusk {

ShadowMap::ShadowMap(int size) : size_(size) {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes sampler2DShadow reads return a lit share instead of a depth; ES 3.00 also allows linear
  // filtering of depth only with comparison on.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // glClear obeys the depth mask, so a mask left off by an earlier pass would keep the old depths.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

Mat4 ShadowMap::Fit(const CameraView& camera, Vec3 towardSun, float distance, int texels, float casterReach) {
  const float nearDist = camera.nearClip;
  const float farDist = std::max(std::min(distance, camera.farClip), nearDist + 0.01f);
  // The bounding sphere of the slice depends only on the lens, so its size holds still as the camera turns.
  Vec3 center;
  float radius;
  if (camera.orthographic) {
    const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * camera.Aspect();
    const float halfDepth = (farDist - nearDist) * 0.5f;
    center = camera.position + camera.Forward() * (nearDist + halfDepth);
    radius = std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight + halfDepth * halfDepth);
  } else {
    const float tanY = std::tan(camera.fieldOfView * 0.5f * kDegToRad), tanX = tanY * camera.Aspect();
    const float k = tanX * tanX + tanY * tanY;
    // The centre on the view axis that is equally far from the near and the far corners, kept inside the slice.
    float z = 0.5f * (nearDist + farDist) * (1.0f + k);
    // Near 1, far 9 and k 0.5 give z = 7.5 and a radius of about 6.54; with k at 1, z would be 10
    // and is held at 9.
    z = Clamp(z, nearDist, farDist);
    center = camera.position + camera.Forward() * z;
    const float dz = farDist - z;
    const float nz = z - nearDist;
    radius = std::sqrt(std::max(dz * dz + farDist * farDist * k, nz * nz + nearDist * nearDist * k));
  }
  const Vec3 light = Normalize(towardSun) == kZero3 ? kUp : Normalize(towardSun);
  // A nearly vertical light is almost parallel to kUp, which would leave the roll ill-defined.
  const Quat rotation = LookRotation(-light, std::fabs(light.y) > 0.99f ? kForward : kUp);
  Mat4 view = glm::inverse(TRS(kZero3, rotation, kOne3));
  // Snap the centre to whole texels in the light's plane.
  const float texel = 2.0f * radius / static_cast<float>(std::max(texels, 1));
  Vec3 lightCenter = Vec3(view * Vec4(center, 1.0f));
  // With a radius of 32 and 1024 texels, a texel is 0.0625, so 1.30 snaps to 1.25.
  lightCenter.x = std::floor(lightCenter.x / texel) * texel;
  lightCenter.y = std::floor(lightCenter.y / texel) * texel;
  // Only the side toward the sun is lengthened, so casters outside the sphere count without
  // coarser texels.
  const Mat4 projection =
      glm::orthoLH_NO(lightCenter.x - radius, lightCenter.x + radius, lightCenter.y - radius, lightCenter.y + radius,
                      lightCenter.z - radius - casterReach, lightCenter.z + radius);
  return projection * view;
}

}  // namespace dusk
