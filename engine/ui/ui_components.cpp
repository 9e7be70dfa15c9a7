/*
 * Ties each UI component type to the name it is registered under. Image alone brings a link step,
 * which sets its sprite from sprite_path through the AssetLinker. The other types are added with a
 * name and nothing to link.
 */
#include "engine/ui/ui_components.h"

#include "engine/resources/asset_linker.h"
#include "engine/resources/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

void link_image(Image& image, AssetLinker& assets) { image.sprite = assets.sprite("sprite", image.sprite_path); }

}  // namespace

void register_ui_components(ComponentRegistry& registry) {
  registry.add<Canvas>("Canvas");
  registry.add<UiRect>("UiRect");
  registry.add<Image>("Image", link_image);
  registry.add<Text>("Text");
  registry.add<Button>("Button");
  registry.add<Scrollbar>("Scrollbar");
  registry.add<UiGroup>("UiGroup");
}

}  // namespace engine
