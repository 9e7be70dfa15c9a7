/*
 * Walks a model's whole tree and hands each renderer that already has a main texture to a paint
 * step; dressing and tinting differ only in that step.
 */
#include "game/enemies/model_parts.h"

#include "engine/render/mesh_renderer.h"
#include "game/enemies/stage_texture_key.h"
#include "game/stage/ST_Manager.h"

namespace game {

namespace {

template <class Paint>
void paint_textured_parts(engine::SceneObject& part, const Paint& paint) {
  auto* mesh = part.get<engine::MeshRenderer>();
  // A part that fails this test is skipped, but the walk still goes on to its children.
  if (mesh && mesh->get_texture("_MainTex")) paint(*mesh);
  for (engine::SceneObject* child : part.children()) paint_textured_parts(*child, paint);
}

}  // namespace

void dress_model(engine::SceneObject& model, const std::shared_ptr<const engine::Texture>& texture) {
  paint_textured_parts(model, [&](engine::MeshRenderer& mesh) { mesh.set_texture("_MainTex", texture); });
}

StageDress dress_in_stage_texture(engine::SceneObject& model) {
  // The key is stored before the lookup, so the caller gets it even when dressed stays false.
  StageDress dress{stage_texture_key(model.name(), ST_Manager::CurrentStageBuildIndex)};
  if (const std::shared_ptr<const engine::Texture> texture = stage_texture(dress.key)) {
    dress_model(model, texture);
    dress.dressed = true;
  }
  return dress;
}

void tint_model(engine::SceneObject& model, const engine::Color& color) {
  paint_textured_parts(model, [&](engine::MeshRenderer& mesh) { mesh.set_color("_Color", color); });
}

}  // namespace game
