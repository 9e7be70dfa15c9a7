#pragma once
// Draws one of our primitive meshes with a per-object material. Composite models are object
// trees with a renderer on each part. Disabling the renderer hides only this object's mesh.
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/physics/registered_list.h"
#include "engine/resources/assets.h"

namespace engine {

// Dome is a sphere's upper half, open below: for round shapes sunk into something else (a
// hedge's bushes in its body), whose lower half never shows and would cost triangles all the same.
enum class Primitive { Box, Cylinder, Sphere, Capsule, Plane, Dome };

// A renderer's own material. Each renderer owns its own copy.
struct Material {
  Color color{0.8f, 0.8f, 0.8f, 1.0f};
  Color emission{0.0f, 0.0f, 0.0f, 1.0f};
  std::shared_ptr<const Texture> main_texture;
  glm::vec2 main_texture_offset{0.0f};
  // Repeats of the main texture across the mesh (a ground plane tiles its texture so that a
  // texel stays about a pixel at the camera's scale).
  glm::vec2 main_texture_tiling{1.0f};
  std::shared_ptr<const Texture> detail_texture;
  glm::vec2 detail_texture_offset{0.0f};
};

class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  Primitive primitive = Primitive::Box;
  Material material;
  // Texture paths as set in data files; the loader fills the material's textures from them.
  std::string main_texture_path;
  std::string detail_texture_path;

  void reflect(FieldVisitor& fields) override;
  void on_attach() override;
  void on_detach() override;

  // Material properties by the names the game sets: colours "_Color" and "_EmissionColor",
  // textures and their offsets "_MainTex" and "_Detail". A name the renderer does not know
  // does nothing and reads as a default, and logs one line (once) naming the object and it.
  void set_color(std::string_view property, const Color& value);
  Color get_color(std::string_view property) const;
  void set_texture(std::string_view property, std::shared_ptr<const Texture> texture);
  std::shared_ptr<const Texture> get_texture(std::string_view property) const;
  void set_texture_offset(std::string_view property, const glm::vec2& offset);
  glm::vec2 get_texture_offset(std::string_view property) const;

 private:
  friend class RegisteredList<MeshRenderer>;
  std::size_t list_index_ = kNotListed;
  void unknown_property(std::string_view kind, std::string_view property) const;
};

const char* primitive_name(Primitive primitive);

}  // namespace engine
