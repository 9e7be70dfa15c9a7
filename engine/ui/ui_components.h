#pragma once
// Registers the UI components under the names data files use: "Canvas", "UiRect", "Image",
// "Text", "Button", "Scrollbar", "UiGroup". PointerHandlers has no settings: code adds it.
namespace engine {

class ComponentRegistry;

void register_ui_components(ComponentRegistry& registry);

}  // namespace engine
