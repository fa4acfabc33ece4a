#pragma once

#include "client/gui/NGuiBase.h"
#include "client/data/WealthType.h"

#include <memory>
#include <vector>

class NItemInstance;
class NPanelItemInfoBaseGui;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// Asks how an item comes off a hero: with free tickets or for its price (for a devil crystal, how its
// contract is cancelled). The item action dialog that opened it sends the request.
class NPanelItemUnEquipPopup : public NGuiBase {
    ENG_CLASS(NPanelItemUnEquipPopup, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/item/NPanelItemUnEquipPopup.prefab";
    static inline eng::Ref<NPanelItemUnEquipPopup> sm_Instance;

    eng::Ref<eng::GuiLabel> m_lbCaption;
    eng::Ref<eng::GuiLabel> m_lbUnEquipMessage;
    std::vector<eng::Ref<eng::GuiSprite>> m_TicketIcons;
    eng::Ref<eng::GuiLabel> m_lbHaveTicketMessage;
    eng::Ref<eng::GuiLabel> m_lbTicketCount;
    eng::Ref<eng::GuiLabel> m_lbTicketName;
    eng::Ref<eng::GuiLabel> m_lbUseTicket;
    std::vector<eng::Ref<eng::SceneObject>> m_WealthIcons;
    eng::Ref<eng::GuiLabel> m_TxPrice;
    int m_MyTicketCount = 0;
    eng::Ref<NPanelItemInfoBaseGui> m_call_obj;
    std::shared_ptr<NItemInstance> m_target;

    // Its template, under kPath.
    static void RegisterTemplate();
    static void OpenUnEquipPopup(std::shared_ptr<NItemInstance> target, NPanelItemInfoBaseGui* call_obj);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui();
    void UpdateWealth(int eWealthType, int Count);
    void OnClick_UseTicket();
    void UseTicket();
    void OnClick_NoTicket();
    void NoTicket();

private:
    bool IsDevil() const;
    // The wealth and amount taking the target off costs (none and 0 without a price row).
    void Price(WealthType& wealth, int& amount) const;
};

ENG_OPERATIONS(NPanelItemUnEquipPopup, ENG_OP(OnClick_UseTicket), ENG_OP(UseTicket), ENG_OP(OnClick_NoTicket),
               ENG_OP(NoTicket))
