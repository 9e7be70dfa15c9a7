#include "engine/render/mesh_renderer.h"

#include <utility>

#include "engine/enum_names.h"

namespace engine {
namespace {

constexpr EnumNames<Primitive, 5> kPrimitiveNames{{
    {Primitive::Box, "Box"},
    {Primitive::Cylinder, "Cylinder"},
    {Primitive::Sphere, "Sphere"},
    {Primitive::Capsule, "Capsule"},
    {Primitive::Plane, "Plane"},
}};

}  // namespace

void Material::set_color(std::string_view property, const Color& value) {
  if (property == "_Color") color = value;
  if (property == "_EmissionColor") emission = value;
}

Color Material::get_color(std::string_view property) const {
  if (property == "_EmissionColor") return emission;
  return property == "_Color" ? color : Color{};
}

void Material::set_texture(std::string_view property, std::shared_ptr<const Texture> texture) {
  if (property == "_MainTex") main_texture = std::move(texture);
  if (property == "_Detail") detail_texture = std::move(texture);
}

std::shared_ptr<const Texture> Material::get_texture(std::string_view property) const {
  if (property == "_MainTex") return main_texture;
  return property == "_Detail" ? detail_texture : nullptr;
}

void Material::set_texture_offset(std::string_view property, const glm::vec2& offset) {
  if (property == "_MainTex") main_texture_offset = offset;
  if (property == "_Detail") detail_texture_offset = offset;
}

glm::vec2 Material::get_texture_offset(std::string_view property) const {
  if (property == "_MainTex") return main_texture_offset;
  return property == "_Detail" ? detail_texture_offset : glm::vec2(0.0f);
}

const char* primitive_name(Primitive primitive) { return enum_name(kPrimitiveNames, primitive); }

void MeshRenderer::reflect(FieldVisitor& fields) {
  enum_field(fields, "primitive", kPrimitiveNames, primitive);
  fields.field("color", material.color);
  fields.field("emission", material.emission);
  fields.field("main_texture", main_texture_path);
  fields.field("main_texture_offset", material.main_texture_offset);
  fields.field("detail_texture", detail_texture_path);
  fields.field("detail_texture_offset", material.detail_texture_offset);
}

}  // namespace engine
