#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>

class NItemInstance;
class NUpdateItemInfo;
struct NBuffData;
namespace eng {
class GuiLabel;
class GuiScrollView;
class GuiTable;
class SceneObject;
}  // namespace eng

// The result of an item enhance: the item, its level before and after, and one row a compared stat with
// its value at both levels: the item row's options first, then the options the item's record carries.
class NItemEnhanceResultDlg : public NGuiBase {
    ENG_CLASS(NItemEnhanceResultDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/itemenhance/NItemEnhanceResultDlg.prefab";

    eng::Ref<NUpdateItemInfo> m_ItemInfo;
    eng::Ref<eng::GuiLabel> m_BaseEnhance;
    eng::Ref<eng::GuiLabel> m_ToEnhance;
    eng::Ref<eng::GuiLabel> m_PlusEnhance;
    eng::Ref<eng::SceneObject> m_UnActiveContainer;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiTable> m_Table;
    std::optional<NObjectTemplate> m_Prefab;
    int m_optionnum = 0;
    std::shared_ptr<NItemInstance> m_ItemInst;

    void OnDestroy() override;
    // At the top level the enhance screen is left: the item takes no more.
    void OnNotify_Close() override;

    void InitItemEnhanceResult(std::shared_ptr<NItemInstance> itemInst, int baseEnhance, int toEnhance);
    void AddOption(const NBuffData* buff_data, int baseEnhance, int toEnhance, int amp);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NItemEnhanceResultDlg)
