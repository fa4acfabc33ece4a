#pragma once

#include "client/items/dialogs/NPanelItemInfoDlgGui.h"

#include <cstdint>
#include <memory>

class NItemInstance;

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The item dialog of the guild storage: the item's detail with the count to move, its price and Send. The
// player's own item goes in (paid from the player's gold), a stored one out (paid from the guild's).
class NPanelGuildStorageItemInfoDlg : public NPanelItemInfoDlgGui {
    ENG_CLASS(NPanelGuildStorageItemInfoDlg, NPanelItemInfoDlgGui)
public:
    // The template an item slot of the storage screen pushes.
    static constexpr const char* kPath = "bundle/gui/item/NGuildStorageItemDlg.prefab";

    static inline eng::Ref<NPanelGuildStorageItemInfoDlg> sm_NPanelGuildStorageItemInfoDlg;

    eng::Ref<eng::GuiLabel> m_lbItemSendCount;
    eng::Ref<eng::GuiLabel> m_lbItemSendPrice;
    eng::Ref<eng::SceneObject> m_GuildGoldIcon;
    eng::Ref<eng::SceneObject> m_GoldIcon;
    std::int32_t m_SendCount = 1;

    void Awake() override;
    void OnDestroy() override;

    void UpdatePanelItemInfoDlg(std::shared_ptr<NItemInstance> itemInst) override;
    // The shown item is one of the player's own (not a stored one).
    bool IsMyItem() const;
    // How many units the purse of the storage's mode pays for, at most the item's count.
    int GetMaxSendCount() const;
    void SetCount(int count);
    void UpdateStorageText();
    // The price of count units: 64-bit, so that no count of a stack can wrap it.
    std::uint64_t SendPrice() const;

    void OnClick_SendCountUp() { SetCount(m_SendCount + 1); }
    void OnClick_SendCountDown() { SetCount(m_SendCount - 1); }
    void OnClick_SendCountMax();
    void OnClick_SendCountMin() { SetCount(1); }
    void OnClick_Send();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildStorageItemInfoDlg, ENG_OP(OnClick_SendCountUp), ENG_OP(OnClick_SendCountDown),
               ENG_OP(OnClick_SendCountMax), ENG_OP(OnClick_SendCountMin), ENG_OP(OnClick_Send))
