#include "client/items/crafting/NItemAmplifyProtectionGui.h"

#include "client/app/NUtil.h"
#include "client/data/NItemType.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiToggle.h"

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
    if (m_bOnClick_Amplify) {
        return;
    }
    // The toggle shown on means the player asked for protection: the step takes the reserved tickets.
    const eng::GuiToggle* toggle = m_btnToggle.Get();
    if (toggle && toggle->Value() && m_ProtectCost > 0) {
        OnClick_AmplifyProtect();
        return;
    }
    _NotUseTicketAmplify();
}

void NItemAmplifyProtectionGui::_NotUseTicketAmplify() {
    NSession* session = NSession::Existing();
    if (!session || !m_ItemInst || m_bOnClick_Amplify) {
        return;
    }
    m_bOnClick_Amplify = true;
    session->StartTask(session->Process_ItemAmplify(m_ItemInst, m_UseMaterials, std::nullopt));
    OnClick_Close();
}

void NItemAmplifyProtectionGui::OnClick_AmplifyProtect() {
    NSession* session = NSession::Existing();
    if (!session || !m_ItemInst || m_bOnClick_Amplify) {
        return;
    }
    std::optional<std::vector<NetUseMaterial>> protect =
        NItemInven::Instance().GetNetUseMaterials(NItemType::BrokeAmplifyProtect, m_ProtectCost);
    if (!protect) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Item_UnEquip_ShotAgeFreePass"), nullptr, "");
        return;
    }
    m_bOnClick_Amplify = true;
    session->StartTask(session->Process_ItemAmplify(m_ItemInst, m_UseMaterials, std::move(protect)));
    OnClick_Close();
}
