#pragma once

#include "client/data/NItemType.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NCardInstance;
class NItemInstance;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The period removal popup of a period hero or item: the usable tickets of the object's kind, the one a
// removal spends (the smallest stack), the diamond price (grade x 20), and the removal request.
class NPeriodCardUnLockPopup : public NGuiBase {
    ENG_CLASS(NPeriodCardUnLockPopup, NGuiBase)
public:
    enum class PERIODTYPE : std::int32_t { PT_NONE = 0, PT_CARD = 1, PT_ITEM = 2, PT_END = 3 };
    static inline eng::Ref<NPeriodCardUnLockPopup> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/period/NPanelPeriodUnLockGui.prefab";

    eng::Ref<eng::GuiSprite> m_spTicketIcon;
    eng::Ref<eng::GuiSprite> m_spCostTicketIcon;
    eng::Ref<eng::GuiLabel> m_lbNotice;
    eng::Ref<eng::GuiLabel> m_lbTicketCount;
    eng::Ref<eng::GuiLabel> m_lbDiaCount;
    eng::Ref<eng::GuiLabel> m_lbUseTicket;
    eng::Ref<eng::GuiLabel> m_lbUseDiaCount;
    int m_DiaCost = 0;
    int m_MyTicketCount = 0;
    PERIODTYPE m_PeriodType = PERIODTYPE::PT_NONE;
    std::shared_ptr<NItemInstance> m_ItemInstance;
    std::shared_ptr<NCardInstance> m_CardInstance;
    int m_tmpState = 0;

    // Its template, under kPath.
    static void RegisterTemplate();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Set the popup up for an item or a hero with its guide text, drawn at the end of the frame.
    eng::Task Load_Gui(std::shared_ptr<NItemInstance> data, std::string Message);
    eng::Task Load_Gui(std::shared_ptr<NCardInstance> data, std::string Message);
    // Redraws for the current period type (also when the full item list has arrived).
    virtual void UpdateGui();
    void UpdateGui(PERIODTYPE type);
    // The usable tickets, or none without the item store or an object kind.
    std::optional<std::vector<std::shared_ptr<NItemInstance>>> GetItemsPeriodRemove() const;
    // The ticket a removal spends, or none.
    std::shared_ptr<NItemInstance> GetItemPeriodRemove() const;

    void OnClick_UseTicket();
    // The diamond payment is not offered: the button does nothing.
    void OnClick_UseDia() {}
    void Try_UseTicket();

    // The ticket kind that lifts an item's period (ItemPeriodRemove for any other item).
    static NItemType TicketTypeOf(NItemType itemType);
    // Whether a ticket of that kind and grade lifts the period of an item of that kind and grade: the
    // item's ticket kind, or for a weapon a grade ticket of its own grade. The stand-in takes the same.
    static bool LiftsPeriodOf(NItemType itemType, int itemGrade, NItemType ticketType, int ticketGrade);
    // The diamonds that lift the period of a hero or an item of that grade: what the popup shows and what
    // the stand-in takes when no ticket is used.
    static int DiamondCostOf(int grade);

private:
    // The guide and the period type set, then the redraw at the frame's end.
    eng::Task Loaded(PERIODTYPE type, const std::string& Message);
    eng::Task DrawLoaded(bool loaded);
};

ENG_OPERATIONS(NPeriodCardUnLockPopup, ENG_OP(OnClick_UseTicket), ENG_OP(OnClick_UseDia),
               ENG_OP(Try_UseTicket))
