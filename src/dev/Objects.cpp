/*
 * Walks each scene's object trees from their roots, handing an object to the callback before its
 * children.
 */
#include "dev/Objects.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace dusk::dev {
namespace {

void Walk(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
  visit(object);
  for (const Transform* child : object.GetTransform().Children()) Walk(child->Owner(), visit);
}

}  // namespace

void ForEachLiveObject(const std::function<void(const SceneObject&)>& visit) {
  // Only roots are tested, so a prototype root drops its whole subtree.
  for (const auto& scene : World::Get().Scenes())
    for (const SceneObject* root : scene->Roots())
      if (!root->IsPrototype()) Walk(*root, visit);
}

}  // namespace dusk::dev
