/*
 * Registers the light from creation to destruction, so RenderSystem still lists disabled lights.
 */
#include "engine/render/components/Light.h"

#include "engine/render/components/RenderSystem.h"

namespace dusk {

void Light::OnCreated() { RenderSystem::Get().Add(*this); }
void Light::OnDestroyed() { RenderSystem::Get().Remove(*this); }

}  // namespace dusk
