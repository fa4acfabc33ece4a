#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NSceneRootGuiBase.h"

#include <memory>
#include <optional>
#include <vector>

struct NItemData;
class NItemBookListGui;
class NUpdateItemInfo;

namespace eng {
class GuiToggle;
}

// The item book's root screen: the category tabs over the list panel, and the back button.
class NSceneItemBookRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneItemBookRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/itembook/NSceneItemBookRootGui";
    static inline eng::Ref<NSceneItemBookRootGui> sm_Instance;

    std::vector<eng::Ref<eng::GuiToggle>> m_tgCategory;
    int sm_LastSelected = -1;
    eng::Ref<NItemBookListGui> m_ListGui;

    // The item type each tab lists, by tab index; none past the seventh.
    static std::optional<NItemType> CategoryType(int index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A tab reported its state: an index newly switched on lists its category.
    void OnChange_Category(int index);
    void UpdateItemDataSort();
    // Shows the slot's item row in the list panel; a slot without one changes nothing.
    void UpdateItemSelect(NUpdateItemInfo* itemInfo);
    void OnClick_PrepStage();
    void SetPopupList(int itemCategory);
    // The row of the last slot shown.
    const std::shared_ptr<const NItemData>& SelectedItem() const { return m_SelectedItem; }

    // The screen's templates (NItemBookScene.cpp).
    static void RegisterTemplates();

private:
    std::shared_ptr<const NItemData> m_SelectedItem;
};

ENG_OPERATIONS(NSceneItemBookRootGui, ENG_OP(UpdateItemDataSort), ENG_OP(OnClick_PrepStage))
