#include "client/social/NLobbyNotifyManagerGui.h"

#include "client/app/NSceneStage.h"
#include "client/app/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NPopupManager.h"
#include "client/model/social/NNotifyInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NLobbyNotifyManagerGui::Awake() {
    sm_Instance = eng::Ref<NLobbyNotifyManagerGui>(this);
}

void NLobbyNotifyManagerGui::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NLobbyNotifyManagerGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NLobbyNotifyManagerGui::PushPopup(bool flush) {
    const NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    if (!notices || !popups || notices->GetNotifyObjGuiListCount() == 0) {
        return;
    }
    popups->Add_Popup(kPath, NSceneStage::SceneStage_Lobby, 0.2f);
    if (flush) {
        popups->PushPopup();
    }
}

void NLobbyNotifyManagerGui::UpdateGui() {
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    eng::SceneObject* grid = m_Grid.Get();
    if (!notices || !grid) {
        return;
    }
    // A toast is shown once: the board takes it from the store.
    for (const NNotifyInven::NNotifyInfo& toast : notices->TakeNotifies()) {
        const std::string text = toast.m_String.empty()
                                     ? NUtil::Localize("Notify_" + eng::EnumToString(toast.m_NotifyType))
                                     : toast.m_String;
        NMessageBoxSlots::AddLabel(*grid, "Toast", 0.0f)->SetText(text);
    }
}

void NLobbyNotifyManagerGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* board = root.AddComponent<NLobbyNotifyManagerGui>();
        NMessageBoxSlots::BuildFrame(root, *board, 500, 400);
        board->m_Grid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Grid", &root));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -160.0f, board, "OnClick_Close", "Tag_Confirm");
    });
}
