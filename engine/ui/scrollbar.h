#pragma once
// A bar whose handle covers a fraction (size) of the sliding area at a place (value), both
// 0..1 and clamped. The handle is the child object at handle_path, placed by setting its
// layout anchors along the bar (left to right, or bottom to top when vertical).
#include <string>

#include "engine/component.h"
#include "engine/fields.h"

namespace engine {

class SceneObject;

class Scrollbar : public ComponentOf<Scrollbar> {
 public:
  std::string handle_path = "SlidingArea/Handle";
  bool vertical = false;

  float size() const { return size_; }
  void set_size(float size);
  float value() const { return value_; }
  void set_value(float value);
  // The handle object, if the path leads to one.
  SceneObject* handle() const;

  // Sets the handle's anchors from size and value; setting either does it too.
  void place_handle() const;

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;

 private:
  float size_ = 1.0f;
  float value_ = 0.0f;
};

}  // namespace engine
