#pragma once
// The components a frame is drawn from, listed as they join live objects and dropped as they
// leave them, so that drawing a frame (the scene, then the UI's canvases) and finding the main
// camera need not walk every object.
// The world keeps one and closes up its lists when a frame's removals take effect.
#include <cstdint>

#include "engine/component.h"
#include "engine/physics/registered_list.h"
#include "engine/scene_object.h"

namespace engine {

class Camera;
class Canvas;
class DirectionalLight;
class MeshRenderer;

struct RenderLists {
  RegisteredList<Camera> cameras;
  RegisteredList<DirectionalLight> lights;
  RegisteredList<MeshRenderer> meshes;
  RegisteredList<Canvas> canvases;

  void compact();
};

// Of the listed components that are enabled, on an object active in the hierarchy and not
// being removed, and that pass wanted(component): the one on the oldest object, as a walk of
// the world's objects in creation order would find it first. nullptr when there is none.
template <class T, class Wanted>
T* oldest_drawn(const RegisteredList<T>& list, Wanted&& wanted) {
  T* found = nullptr;
  std::uint64_t found_order = 0;
  for (T* item : list.items()) {
    if (!item || !item->enabled() || !item->owner_runs() || !wanted(*item)) continue;
    const std::uint64_t order = item->object().creation_order();
    if (!found || order < found_order) {
      found = item;
      found_order = order;
    }
  }
  return found;
}

}  // namespace engine
