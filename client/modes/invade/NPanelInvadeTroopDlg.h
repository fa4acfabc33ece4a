#pragma once

#include <memory>
#include "client/gui/NGuiBase.h"

class NCardInstance;

// The invasion troop dialog: one hero and whether it stands in an invasion troop.
class NPanelInvadeTroopDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeTroopDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelInvadeTroopDlg> sm_Instance;

    std::shared_ptr<NCardInstance> m_CardInst;
    eng::Ref<eng::SceneObject> m_InTroop;
    eng::Ref<eng::SceneObject> m_OutTroop;

    // Shows the hero, with the in-troop object when it has a slot in an invasion troop; nothing without a
    // hero.
    void InitInvadeTroop(std::shared_ptr<NCardInstance> hero);

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelInvadeTroopDlg)
