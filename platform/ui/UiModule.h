#pragma once
// Plugging the UI into the engine. InstallUI adds two frame hooks: right after
// input is sampled, root canvases are fitted to the screen and the EventSystem
// turns the pointer into UI events (so handlers have run before Update); after
// LateUpdate, content fitters, grid layouts and scroll views are laid out,
// widgets show their state on their graphics and the 2D volumes report their
// contacts.
// RegisterUITypes registers every UI component, enum and value type, and the
// sprite asset loader.
namespace platform {

class Engine;
class TypeRegistry;

void InstallUI(Engine& engine);
void RegisterUITypes(TypeRegistry& registry);

}  // namespace platform
