#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>

struct NItemData;
class NItemDataViewGui;
class NItemMakeInfoGui;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
class GuiTweenAlpha;
class SceneObject;
}  // namespace eng

// The older make screen: a catalogue of item rows by category and grade; a chosen item opens a make-info
// panel, and both lead to the combine screen with that item. It makes and sends nothing.
class NSceneItemMakeRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneItemMakeRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneItemMakeRootGui> sm_Instance;

    eng::Ref<NItemDataViewGui> m_ItemDataView;
    eng::Ref<eng::GuiLabel> m_ItemCount;
    eng::Ref<eng::SceneObject> m_ItemInfoActive;
    eng::Ref<eng::SceneObject> m_ItemInfoUnActive;
    // The category, 0 to 6 (the necklace before the ring).
    int m_SelectIndex = 0;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlpha_UnSelectedItemMakeInfo;
    std::optional<NObjectTemplate> m_ItemMakeInfoGuiPrefab;
    eng::Ref<eng::SceneObject> m_ItemMakeInfoGuiFrame;
    std::shared_ptr<const NItemData> m_SelectedItemData;
    eng::Ref<NItemMakeInfoGui> m_CurItemMakeInfoGui;
    bool m_ShowUnSelectedItemMakeInfo = true;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void UpdateGui();
    // Closes the open make-info panel and opens one for the item; none closes it alone.
    void UpdateCombineItem(std::shared_ptr<const NItemData> itemData);
    // A catalogue slot chosen: its row becomes the chosen item.
    void SetCombineItemInfo(NUpdateItemInfo* updateItemInfo);
    void OnClick_ChangeItemCombineStage();
    void OnClick_PrepStage();

    // The combine screen, on that item when there is one.
    static void ChangeToItemCombine(const std::shared_ptr<const NItemData>& itemData);
};

ENG_OPERATIONS(NSceneItemMakeRootGui, ENG_OP(UpdateGui), ENG_OP(OnClick_ChangeItemCombineStage),
               ENG_OP(OnClick_PrepStage))
