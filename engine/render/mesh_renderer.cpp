/*
 * Gives access to a mesh's material by property name, and keeps the renderer in the world's render
 * lists while attached. Setters and getters ask a slot helper for a pointer to the matching
 * Material field; a null pointer means an unknown name, which goes to unknown_property and leaves
 * the material unchanged or returns a default. Data fields bypass these names: reflect binds
 * material fields directly, but textures only as paths.
 */
#include "engine/render/mesh_renderer.h"

#include <string>
#include <utility>

#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr EnumNames<Primitive, 6> kPrimitiveNames{{
    {Primitive::Box, "Box"},
    {Primitive::Cylinder, "Cylinder"},
    {Primitive::Sphere, "Sphere"},
    {Primitive::Capsule, "Capsule"},
    {Primitive::Plane, "Plane"},
    {Primitive::Dome, "Dome"},
}};

// The material's slot for a property name, or nullptr; M is Material or const Material.
template <class M>
auto* color_slot(M& material, std::string_view property) {
  // The return type follows M, so a const Material yields a const pointer and getters cannot write
  // through it. Both returns must deduce the same type, so a property added here has to be a Color
  // too.
  if (property == "_Color") return &material.color;
  return property == "_EmissionColor" ? &material.emission : nullptr;
}

template <class M>
auto* texture_slot(M& material, std::string_view property) {
  if (property == "_MainTex") return &material.main_texture;
  return property == "_Detail" ? &material.detail_texture : nullptr;
}

template <class M>
auto* offset_slot(M& material, std::string_view property) {
  if (property == "_MainTex") return &material.main_texture_offset;
  return property == "_Detail" ? &material.detail_texture_offset : nullptr;
}

}  // namespace

void MeshRenderer::unknown_property(std::string_view kind, std::string_view property) const {
  // A renderer can be used before it is attached, when it has no object to name.
  const std::string owner = attached() ? object().name() : std::string("(no object)");
  // The key holds the object's name and the property but not the kind, so objects with the same
  // name share a key, as do a colour and a texture request for one property.
  log_once("material: " + owner + "/" + std::string(property), "MeshRenderer on \"" + owner + "\": no " +
                                                                   std::string(kind) + " property \"" +
                                                                   std::string(property) + "\" in its material");
}

void MeshRenderer::set_color(std::string_view property, const Color& value) {
  if (Color* slot = color_slot(material, property)) {
    *slot = value;
  } else {
    unknown_property("colour", property);
  }
}

Color MeshRenderer::get_color(std::string_view property) const {
  if (const Color* slot = color_slot(material, property)) return *slot;
  unknown_property("colour", property);
  return Color{};
}

void MeshRenderer::set_texture(std::string_view property, std::shared_ptr<const Texture> texture) {
  if (auto* slot = texture_slot(material, property)) {
    *slot = std::move(texture);
  } else {
    unknown_property("texture", property);
  }
}

std::shared_ptr<const Texture> MeshRenderer::get_texture(std::string_view property) const {
  // A known slot may itself hold no texture, so a null result does not tell an unset texture from
  // an unknown name; only the unknown name is reported.
  if (const auto* slot = texture_slot(material, property)) return *slot;
  unknown_property("texture", property);
  return nullptr;
}

void MeshRenderer::set_texture_offset(std::string_view property, const glm::vec2& offset) {
  if (glm::vec2* slot = offset_slot(material, property)) {
    *slot = offset;
  } else {
    unknown_property("texture offset", property);
  }
}

glm::vec2 MeshRenderer::get_texture_offset(std::string_view property) const {
  if (const glm::vec2* slot = offset_slot(material, property)) return *slot;
  unknown_property("texture offset", property);
  return glm::vec2(0.0f);
}

const char* primitive_name(Primitive primitive) { return enum_name(kPrimitiveNames, primitive); }

void MeshRenderer::reflect(FieldVisitor& fields) {
  enum_field(fields, "primitive", kPrimitiveNames, primitive);
  fields.field("color", material.color);
  fields.field("emission", material.emission);
  // Binds the path alone; the texture pointer in the material is a separate field that reflect
  // leaves as it was.
  fields.field("main_texture", main_texture_path);
  fields.field("main_texture_offset", material.main_texture_offset);
  fields.field("main_texture_tiling", material.main_texture_tiling);
  fields.field("detail_texture", detail_texture_path);
  fields.field("detail_texture_offset", material.detail_texture_offset);
}

void MeshRenderer::on_attach() { world().render_lists().meshes.add(*this); }
void MeshRenderer::on_detach() { world().render_lists().meshes.remove(*this); }

}  // namespace engine
