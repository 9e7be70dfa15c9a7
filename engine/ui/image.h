#pragma once
// A picture filling its element's rectangle: a sprite tinted by a colour (channels above 1
// brighten it; alpha fades it). Without a sprite the rectangle is filled with the colour.
// An image that accepts the pointer takes presses on its rectangle, even when transparent.
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/resources/assets.h"

namespace engine {

class Image : public ComponentOf<Image> {
 public:
  std::shared_ptr<const Sprite> sprite;
  // The sprite's resource path as set in data files; the loader fills sprite from it.
  std::string sprite_path;
  Color color;
  bool accepts_pointer = true;

  void reflect(FieldVisitor& fields) override;
};

}  // namespace engine
