#pragma once

#include "engine/core/SceneObject.h"

class NMainCamera;
class NManagerBase;
class NPlayer;
namespace eng {
class GuiScrollView;
class SceneObject;
}  // namespace eng
class NPanelItemInvenGui;
class NUpdateItemInfo;

// The parts the sample crafting scenes share: an item grid with its scroll view, count labels and filter
// popup, and a named item slot.
namespace NCraftingSceneParts {

NPanelItemInvenGui* AddItemGrid(eng::SceneObject& root, float x, float y,
                                eng::GuiScrollView** scroll = nullptr);
NUpdateItemInfo* AddSlot(eng::SceneObject& parent, const char* name, float x, float y);
// A hero model's place (the model is built from the hero when the scene shows one), and the scene camera.
NPlayer* AddHeroModel(eng::SceneObject& parent, const char* name, const eng::Vector3& position);
NMainCamera* AddCamera(const eng::Vector3& position);
// A named empty object at that local position.
eng::SceneObject* AddPlace(eng::SceneObject& parent, const char* name, const eng::Vector3& position);

// The GUI root of a scene, and its manager's session, main screen and top menu.
void AddUiRoot();
void SetUpManager(NManagerBase& manager, const char* rootPath);
template <class Manager>
Manager* AddManager(const char* name, const char* rootPath) {
    AddUiRoot();
    auto* manager = eng::SceneObject::Create(name)->AddComponent<Manager>();
    SetUpManager(*manager, rootPath);
    return manager;
}

}  // namespace NCraftingSceneParts
