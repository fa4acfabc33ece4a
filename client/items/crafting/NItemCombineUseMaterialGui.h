#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <vector>

struct NItemData;
class NItemCombineObject;
class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiGrid;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The make screen's material picker: every owned stack of one material of the selected recipe, each marked
// while the make pays with it. A click chooses or unchooses a stack, with the questions for timed, locked and
// enhanced items and a refusal once the recipe has enough.
class NItemCombineUseMaterialGui : public NGuiBase {
    ENG_CLASS(NItemCombineUseMaterialGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/itemmake/NItemCombineUseMaterialGui.prefab";
    // The template of one held piece in the picker.
    static constexpr const char* kSlotPath = "bundle/gui/itemmake/NItemCombineUseMaterialGui_Item.prefab";
    static inline eng::Ref<NItemCombineUseMaterialGui> sm_Instance;

    // The slot template; without one, slots are plain slot objects.
    std::optional<NObjectTemplate> m_objet;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::SceneObject> m_NoneMat;
    std::vector<eng::Ref<NUpdateItemInfo>> m_itemInfoList;
    // The material node that opened the picker, and the slot clicked last.
    eng::Ref<NItemCombineObject> m_selectCombineObject;
    eng::Ref<NUpdateItemInfo> m_selectUpdteItemInfo;

    void Awake() override;
    void OnDestroy() override;

    // Lists the owned stacks of the material for the node.
    void UpdateGui(NItemCombineObject* obj, const std::shared_ptr<const NItemData>& itemData);
    // A slot's click; true when the stack was chosen at once or the click needed nothing.
    virtual bool CheckMatIteminfo(NUpdateItemInfo* info);
    // Chooses the last clicked stack (also the yes of the enhanced question).
    void SetChangeMaterial();
    // The player agreed to unlock the last clicked stack; the reply redraws the picker.
    void Event_ItmeUnLock();
    void Event_ItemPeroidUnLock() {}
    // Every slot's mark from the store's choice.
    void UpdateSelect();
    // Gives every slot of that item's sequence the new instance.
    virtual void UpdateItemInfo(const std::shared_ptr<NItemInstance>& item);
    // Redraws the last clicked slot and the opener's material count.
    virtual void UpdateCombineObjectGui();

    static void RegisterTemplate();

private:
    void RedrawOpener();
};

ENG_OPERATIONS(NItemCombineUseMaterialGui, ENG_OP(SetChangeMaterial), ENG_OP(Event_ItmeUnLock),
               ENG_OP(Event_ItemPeroidUnLock))
