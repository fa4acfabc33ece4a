#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <memory>
#include <optional>

class NCardInstance;

// The invasion troop dialog, opened by a tap on a hero of the troop mode's list: put the hero into a troop
// (through the screen's slot markers), take it out, or look at its details.
class NPanelInvadeTroopDlg : public NGuiBase {
    ENG_CLASS(NPanelInvadeTroopDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelInvadeTroopDlg_Path;
    static inline eng::Ref<NPanelInvadeTroopDlg> sm_Instance;

    std::shared_ptr<NCardInstance> m_CardInst;
    eng::Ref<eng::SceneObject> m_BtnTroopInObj;
    eng::Ref<eng::SceneObject> m_BtnTroopOutObj;
    std::optional<NObjectTemplate> m_CardInfoPrefab;
    eng::Ref<eng::SceneObject> m_CardInfoParent;

    // Shows the hero's card and, when it holds a slot of an invasion troop, only the out button (else only
    // the in button); nothing without a hero.
    void InitInvadeTroop(std::shared_ptr<NCardInstance> hero);
    // A hero whose rental ended is refused and the dialog stays; otherwise the screen's slot markers stand
    // and the dialog closes.
    void OnClick_TroopIn();
    void OnClick_TroopOut();
    // To the hero screen, coming back to the troop mode.
    void OnClick_HeroDetail();

    void Awake() override;
    void OnDestroy() override;
    static void RegisterTemplate();

private:
    eng::Ref<eng::SceneObject> m_CardInfo;
};

ENG_OPERATIONS(NPanelInvadeTroopDlg, ENG_OP(OnClick_TroopIn), ENG_OP(OnClick_TroopOut), ENG_OP(OnClick_HeroDetail))
