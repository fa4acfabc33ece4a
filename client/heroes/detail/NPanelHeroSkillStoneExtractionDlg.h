#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;

// The skill-stone extraction dialog: the hero's raised skills go back to level 1 for their stones, paid
// with an extraction ticket or in rubies.
class NPanelHeroSkillStoneExtractionDlg : public NGuiBase {
    ENG_CLASS(NPanelHeroSkillStoneExtractionDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelHeroSkillStoneExtractionDlg> sm_Instance;

    // The hero whose skills are extracted.
    std::shared_ptr<NCardInstance> m_CardInst;

    void Awake() override;
    void OnDestroy() override;

    // With the owned tickets, smallest stacks first; nothing when too few are owned.
    void OnClick_UseTicket();
    // In rubies, after the balance check (which shows its own box when short).
    void OnClick_UseRuby();

private:
    void SendExtraction(bool isRuby);
};

ENG_OPERATIONS(NPanelHeroSkillStoneExtractionDlg, ENG_OP(OnClick_UseTicket), ENG_OP(OnClick_UseRuby))
