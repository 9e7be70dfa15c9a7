/*
 * A single growing phase sets both offsets, so the layers can't drift out of ratio: after 15 s the
 * main texture stands at 0.5 and the detail at -0.75.
 */
#include "game/enemies/WaterVarezive_Behaviour.h"

#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene_object.h"

namespace game {

namespace {

constexpr float kSecondsPerTextureLength = 30.0f;
constexpr float kDetailRate = -1.5f;

}  // namespace

void WaterVarezive_Behaviour::on_start() {
  _waterShader = object().get<engine::MeshRenderer>();
  // Reported once here; updates then return early without a renderer.
  if (!_waterShader) engine::warn("WaterVarezive_Behaviour: \"" + object().name() + "\" has no MeshRenderer to scroll");
}

void WaterVarezive_Behaviour::on_update() {
  if (!_waterShader) return;
  _increasingValue += delta_time() / kSecondsPerTextureLength;
  _waterShader->set_texture_offset("_MainTex", {0.0f, _increasingValue});
  _waterShader->set_texture_offset("_Detail", {0.0f, kDetailRate * _increasingValue});
}

}  // namespace game
