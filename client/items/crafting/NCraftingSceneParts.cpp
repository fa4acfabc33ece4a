/*
 * Builds pieces of a scene in code: objects are created under a parent, given their components,
 * and wired into the fields that the GUI and battle classes read. The helpers keep no state; each
 * hands back the component or object a caller goes on with, except the two that only set up the
 * GUI root and a manager. AddHeroModel places its object through AddPlace, and the header's
 * AddManager template runs AddUiRoot, creates the manager and then passes it to SetUpManager.
 */
#include "client/items/crafting/NCraftingSceneParts.h"

#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/gui/NManagerBase.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

namespace NCraftingSceneParts {

// The scroll view hangs under the panel object and the cell grid under the scroll view, while the
// labels and the popup are children of the panel itself, so they are not part of the scrolled
// content. The scroll out-parameter may be null when the caller has no use for the view.
NPanelItemInvenGui* AddItemGrid(eng::SceneObject& root, float x, float y, eng::GuiScrollView** scroll) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(root, "ItemInven", x, y);
    auto* grid = object->AddComponent<NPanelItemInvenGui>();
    eng::SceneObject* view = NMessageBoxSlots::AddChild(*object, "ScrollView", 0.0f, 160.0f);
    auto* scrollView = view->AddComponent<eng::GuiScrollView>();
    if (scroll) {
        *scroll = scrollView;
    }
    auto* cells = NMessageBoxSlots::AddChild(*view, "Grid", 0.0f, 0.0f)->AddComponent<eng::GuiGrid>();
    // Four cells of 100 by 110 make a full row 400 units wide; a fifth item starts the second row
    // 110 units further on.
    cells->SetCellWidth(100.0f);
    cells->SetCellHeight(110.0f);
    cells->SetMaxPerLine(4);
    grid->m_Grid = eng::Ref<eng::GuiGrid>(cells);
    // The template for the grid's slots is looked up by path, so it has to be registered before
    // this helper runs.
    grid->m_ItemSlotPrefab = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
    grid->m_txItemCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbItemCount", 260.0f));
    grid->m_txItemMaxCount =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbItemMax", 230.0f));
    grid->m_EmptyObject = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "lbEmpty", 0.0f));
    auto* popup = NMessageBoxSlots::AddPopupList(*object, "PopupFilter", -160.0f, 260.0f, 160);
    grid->m_PopupFilter = eng::Ref<eng::GuiPopupList>(popup);
    return grid;
}

NUpdateItemInfo* AddSlot(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, y);
    object->AddComponent<eng::GuiWidget>()->SetDimensions(90, 90);
    auto* slot = object->AddComponent<NUpdateItemInfo>();
    // The icon gets a child object of its own, apart from the widget that gives the slot its 90 by
    // 90 size.
    slot->SpIcon =
        eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("SpIcon", object)->AddComponent<eng::GuiSprite>());
    slot->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "TxName", -55.0f));
    return slot;
}

eng::SceneObject* AddPlace(eng::SceneObject& parent, const char* name, const eng::Vector3& position) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition(position);
    return object;
}

// The ability and the collider are added first, so both are already on the object when NPlayer
// joins it.
NPlayer* AddHeroModel(eng::SceneObject& parent, const char* name, const eng::Vector3& position) {
    eng::SceneObject* place = AddPlace(parent, name, position);
    place->AddComponent<NAbilityBase>();
    place->AddComponent<eng::BoxCollider>();
    return place->AddComponent<NPlayer>();
}

NMainCamera* AddCamera(const eng::Vector3& position) {
    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition(position);
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    // The mask has one bit per layer, and shifting 1 by the layer's index sets a single bit, so
    // this camera draws the Default layer and no other.
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    return camera->AddComponent<NMainCamera>();
}

void AddUiRoot() {
    // Needs the template registered under kUiRootPath, since the result is instantiated at once.
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
}

void SetUpManager(NManagerBase& manager, const char* rootPath) {
    manager.m_SessionPath = NClientPaths::kSessionPath;
    manager.m_MainGuiPath = rootPath;
    manager.m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
}

}  // namespace NCraftingSceneParts
