#pragma once
// A model is a tree of parts with a renderer each (a hedgehog's three beams, a crate's boards and
// iron bands; show_model.h hides and shows them all). The painted parts, those that wear a main
// texture, take a stage's look and flash when the model is hit; the plain-coloured ones (iron
// bands, tracks) keep their colour.
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/resources/assets.h"
#include "engine/scene_object.h"

namespace game {

// Sets the texture as the main texture ("_MainTex") of every painted part of the model.
void dress_model(engine::SceneObject& model, const std::shared_ptr<const engine::Texture>& texture);

// The key of a model's stage-variant texture, and whether the registry held that texture.
struct StageDress {
  std::string key;
  bool dressed = false;
};

// Dresses the model in the stage-variant texture of its name and the current scene index. Without
// that texture in the registry the model keeps its own look.
StageDress dress_in_stage_texture(engine::SceneObject& model);

// Sets the colour ("_Color") of every painted part of the model.
void tint_model(engine::SceneObject& model, const engine::Color& color);

}  // namespace game
