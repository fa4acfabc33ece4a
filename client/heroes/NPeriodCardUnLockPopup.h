#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

class NCardInstance;
class NItemInstance;

// The rental period removal popup of a period item or hero: its guide text and the ticket that lifts the
// period.
class NPeriodCardUnLockPopup : public NGuiBase {
    ENG_CLASS(NPeriodCardUnLockPopup, NGuiBase)
public:
    static inline eng::Ref<NPeriodCardUnLockPopup> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/period/NPanelPeriodUnLockGui.prefab";

    // The item or the hero whose period the popup lifts.
    std::shared_ptr<NItemInstance> m_ItemInst;
    std::shared_ptr<NCardInstance> m_CardInst;

    void Awake() override;
    void OnDestroy() override;

    // Fills the popup for an item with a guide text; an inventory not read yet is read first, so that the
    // owned tickets are known.
    eng::Task Load_Gui(std::shared_ptr<NItemInstance> item, std::string guide);
    // Refreshes the popup for its own period type.
    virtual void UpdateGui();
    // Lifts the period with one owned ticket of the item's or hero's kind; without one, says so.
    void Try_UseTicket();

    const std::string& Guide() const { return m_Guide; }

    // ---- The hero form, needed by the hero card's period taps ----
    // Fills the popup for a period hero with a guide text; the owned tickets are read first when unknown.
    eng::Task Load_Gui(std::shared_ptr<NCardInstance> card, std::string guide);

private:
    std::string m_Guide;
};

ENG_OPERATIONS(NPeriodCardUnLockPopup, ENG_OP(Try_UseTicket))
