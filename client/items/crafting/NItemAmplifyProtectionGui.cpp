#include "client/items/crafting/NItemAmplifyProtectionGui.h"

#include "client/app/NUtil.h"
#include "client/data/NItemType.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

void NItemAmplifyProtectionGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemAmplifyProtectionGui>(this);
}

void NItemAmplifyProtectionGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemAmplifyProtectionGui::OnClick_Amplify() {
    NSession* session = NSession::Existing();
    if (!session || !m_ItemInst) {
        return;
    }
    session->StartTask(session->Process_ItemAmplify(m_ItemInst, m_UseMaterials, std::nullopt));
    OnClick_Close();
}

void NItemAmplifyProtectionGui::OnClick_AmplifyProtect() {
    NSession* session = NSession::Existing();
    if (!session || !m_ItemInst) {
        return;
    }
    std::optional<std::vector<NetUseMaterial>> protect =
        NItemInven::Instance().GetNetUseMaterials(NItemType::BrokeAmplifyProtect, m_ProtectCost);
    if (!protect) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Item_UnEquip_ShotAgeFreePass"), nullptr, "");
        return;
    }
    session->StartTask(session->Process_ItemAmplify(m_ItemInst, m_UseMaterials, std::move(protect)));
    OnClick_Close();
}
