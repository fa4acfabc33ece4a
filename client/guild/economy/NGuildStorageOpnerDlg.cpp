/*
 * Offers the two ways into the guild storage and closes itself once one is taken. Putting in leads
 * straight to NGuildStorageDlg, while handing out goes through the member list, since that mode
 * needs a receiver.
 */
#include "client/guild/economy/NGuildStorageOpnerDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/members/NGuildMemberFrameGui.h"
#include "client/guild/members/NPanelGuildMemberSelectDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NGuildStorageOpnerDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NGuildStorageOpnerDlg>(this);
}

void NGuildStorageOpnerDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildStorageOpnerDlg::OnClick_Put() {
    // Putting in has no receiver, so the member number is 0.
    NGuildStorageDlg::OpenStorage(NGuildStorageDlg::NGuildStorageMode::In, 0);
    OnClick_Close();
}

void NGuildStorageOpnerDlg::OnClick_Pull() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && !guilds->HaveAuthority(NGuildAuthority::Gold)) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
        // A refusal returns before OnClick_Close, so this dialog stays open and the player can
        // still choose Put.
        return;
    }
    // The member list's rows check that the chosen member can still receive, then open the storage.
    if (!NGuildMemberFrameGui::sm_Instance) {
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->PushDialog(NPanelGuildMemberSelectDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    }
    OnClick_Close();
}

void NGuildStorageOpnerDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGuildStorageOpnerDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 480, 300);
        // The operation names given as text must match those listed in ENG_OPERATIONS;
        // OnClick_Close is not in this class's own list and comes from the base.
        NMessageBoxSlots::AddButton(root, "Btn_Put", -100.0f, 0.0f, dialog, "OnClick_Put", "Label_Guild_StoragePut");
        NMessageBoxSlots::AddButton(root, "Btn_Pull", 100.0f, 0.0f, dialog, "OnClick_Pull", "Label_Guild_StoragePull");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
