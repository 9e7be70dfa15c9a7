#pragma once
// Everything attached to a scene object is a component: behaviours (game code) and the
// engine's data components (volumes, renderers, UI elements, audio sources, cameras).
#include <memory>

#include "engine/assert.h"

namespace engine {

class Behaviour;
class FieldVisitor;
class SceneObject;
class World;

class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  // A copy with the same settings and no owner; instantiation uses it.
  virtual std::unique_ptr<Component> clone() const = 0;
  // Lists the settings a data file may set, one line per field.
  virtual void reflect(FieldVisitor&) {}

  SceneObject& object() const {
    HEDGEROW_ASSERT(owner_, "object() of a component that is attached to no object");
    return *owner_;
  }
  World& world() const;
  bool attached() const { return owner_ != nullptr; }

  // A disabled behaviour gets no frame steps; a disabled renderer draws nothing; a disabled
  // volume takes no part in contacts.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }
  // True once the component (or its object) has been removed; it is deleted at the end of frame.
  bool removed() const { return removed_; }
  // Whether the owner is active in the hierarchy and not pending removal.
  bool owner_runs() const { return owner_runs_; }

  // Called when the component joins a live (non-template) object, and before it is deleted.
  // Engine systems use them to keep their own lists (the contact system, the UI).
  virtual void on_attach() {}
  virtual void on_detach() {}

  // The behaviour this component is, if it is one (cheaper than a dynamic_cast in hot paths).
  virtual Behaviour* as_behaviour() { return nullptr; }
  // Whether the component's class, or a class it derives from, is the one whose
  // component_key<T>() this is: SceneObject::get asks this instead of a dynamic_cast.
  virtual bool is_a(const void* key) const {
    (void)key;
    return false;
  }

 protected:
  Component() = default;
  // Copies carry settings only; the owner is set when the copy is attached.
  Component(const Component& other) : enabled_(other.enabled_) {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;
  // Mirrors "owner active in the hierarchy and not pending removal" so the frame loop need not
  // visit the owner; kept by SceneObject::sync_component_flags.
  bool owner_runs_ = true;
};

// One address per component class, which names it to Component::is_a.
template <class T>
inline constexpr char kComponentKey = 0;
template <class T>
constexpr const void* component_key() {
  return &kComponentKey<T>;
}

// Gives a component class its clone() from its copy constructor, and its key:
//   class Shot : public ComponentOf<Shot, Behaviour> { ... };
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using KeyedClass = Derived;

  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  bool is_a(const void* key) const override { return key == component_key<Derived>() || Base::is_a(key); }

 protected:
  using Base::Base;
};

// Whether T is a class ComponentOf<T, ...> made, so that Component::is_a can recognise it (a
// class derived from one without a ComponentOf of its own is found by dynamic_cast instead).
template <class T>
concept KeyedComponent = requires {
  typename T::KeyedClass;
}
&&std::is_same_v<typename T::KeyedClass, T>;

}  // namespace engine
