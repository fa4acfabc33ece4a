#pragma once

#include "client/data/NItemCombineData.h"
#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

struct NItemData;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The make information dialog: what an item is made of, one row per material with the count one make needs
// and the count held.
class NItemCombineInfoDlg : public NGuiBase {
    ENG_CLASS(NItemCombineInfoDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/itemmake/NPanelItemMakeInfoDlgPreFab.prefab";
    static inline eng::Ref<NItemCombineInfoDlg> sm_Instance;

    // The item to make.
    std::shared_ptr<const NItemData> ItemData;
    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::SceneObject> m_MaterialList;

    void Awake() override;
    void OnDestroy() override;

    using Materials = std::vector<std::shared_ptr<NItemCombineData::NItemCombineMaterialData>>;
    virtual void UpdateGui(const Materials& matData, NItemType itemType, bool refresh);

    const Materials& ShownMaterials() const { return m_Materials; }
    NItemType ShownType() const { return m_ItemType; }

    static void RegisterTemplate();

private:
    Materials m_Materials;
    NItemType m_ItemType = NItemType::None;
};

ENG_OPERATIONS(NItemCombineInfoDlg)
