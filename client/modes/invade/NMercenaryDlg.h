#pragma once

#include <memory>
#include "client/gui/NGuiBase.h"

class NCardInstance;
class NUpdateCardInstInfo;

// The mercenary registration dialog: the hero the player offers as a mercenary.
class NMercenaryDlg : public NGuiBase {
    ENG_CLASS(NMercenaryDlg, NGuiBase)
public:
    static inline eng::Ref<NMercenaryDlg> sm_Instance;

    // The registration choice and the card that chose it.
    std::shared_ptr<NCardInstance> m_SelectCardInst;
    eng::Ref<NUpdateCardInstInfo> m_SelectCard;

    // The card's hero becomes the choice (true), or is released when it was the choice (false); false without
    // a hero.
    bool SetRegistSelectMercenary(NUpdateCardInstInfo* card);

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NMercenaryDlg)
