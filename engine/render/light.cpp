#include "engine/render/light.h"

namespace engine {

void DirectionalLight::reflect(FieldVisitor& fields) {
  fields.field("color", color);
  fields.field("intensity", intensity);
  fields.field("ambient", ambient);
}

}  // namespace engine
