/*
 * Exposes the light's colours and intensity as data fields and keeps it in the world's render
 * lists from attach to detach.
 */
#include "engine/render/light.h"

#include "engine/world.h"

namespace engine {

void DirectionalLight::reflect(FieldVisitor& fields) {
  fields.field("color", color);
  fields.field("intensity", intensity);
  fields.field("ambient", ambient);
}

void DirectionalLight::on_attach() { world().render_lists().lights.add(*this); }
void DirectionalLight::on_detach() { world().render_lists().lights.remove(*this); }

}  // namespace engine
