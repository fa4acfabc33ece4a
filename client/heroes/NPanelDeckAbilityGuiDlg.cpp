#include "client/heroes/NPanelDeckAbilityGuiDlg.h"

#include "client/battle/units/NPlayer.h"

void NPanelDeckAbilityGuiDlg::Awake() {
    sm_Instance = eng::Ref<NPanelDeckAbilityGuiDlg>(this);
}

void NPanelDeckAbilityGuiDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelDeckAbilityGuiDlg::OnNotify_Damage(NPlayer* attPlayer, NVitalDealType vitalDealType,
                                              NPlayer* nPlayer, int dealValue,
                                              const NSkillInstance* /*skillInst*/) {
    if (!nPlayer) {
        return;
    }
    DamageLog deal{eng::Ref<NPlayer>(attPlayer), vitalDealType, eng::Ref<NPlayer>(nPlayer), dealValue};
    (nPlayer->TeamFlag() == NTeamFlag::User ? m_UserDamageLog : m_EnemyDamageLog).push_back(std::move(deal));
}

void NPanelDeckAbilityGuiDlg::OpenPlayerDetailDlg(NPlayer* nPlayer) {
    m_DetailPlayer = eng::Ref<NPlayer>(nPlayer);
}
