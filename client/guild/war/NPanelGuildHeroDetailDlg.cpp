#include "client/guild/war/NPanelGuildHeroDetailDlg.h"

void NPanelGuildHeroDetailDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildHeroDetailDlg>(this);
}

void NPanelGuildHeroDetailDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
