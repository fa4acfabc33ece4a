#include "client/guild/economy/NGuildStorageDlg.h"

#include "client/app/NManagerBase.h"
#include "engine/core/SceneObject.h"

void NGuildStorageDlg::Awake() {
    sm_Instance = eng::Ref<NGuildStorageDlg>(this);
}

void NGuildStorageDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildStorageDlg::OpenStorage(int mode, std::uint64_t select_guild_user_seq) {
    if (!sm_Instance) {
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    }
    if (NGuildStorageDlg* dialog = sm_Instance.Get()) {
        dialog->m_Mode = mode;
        dialog->m_SelectGuildUserSeq = select_guild_user_seq;
    }
}
