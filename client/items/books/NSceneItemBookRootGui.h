#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>

struct NItemData;
class NUpdateItemInfo;

// The item book: a touched item slot shows its item.
class NSceneItemBookRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneItemBookRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneItemBookRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows the slot's item row; a slot without one changes nothing.
    void UpdateItemSelect(NUpdateItemInfo* itemInfo);
    const std::shared_ptr<const NItemData>& SelectedItem() const { return m_SelectedItem; }

private:
    std::shared_ptr<const NItemData> m_SelectedItem;
};

ENG_OPERATIONS(NSceneItemBookRootGui)
