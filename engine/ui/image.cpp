/*
 * Shows field visitors the sprite's path, not the loaded sprite itself.
 */
#include "engine/ui/image.h"

namespace engine {

void Image::reflect(FieldVisitor& fields) {
  fields.field("sprite", sprite_path);
  fields.field("color", color);
  fields.field("accepts_pointer", accepts_pointer);
}

}  // namespace engine
