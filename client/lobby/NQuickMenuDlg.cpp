#include "client/lobby/NQuickMenuDlg.h"

#include "client/battle/NLobbyGate.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"

namespace {

void GoTo(NSceneStage stage) {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(stage);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

}  // namespace

void NQuickMenuDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NQuickMenuDlg::UpdateGui() {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    eng::Ref<eng::SceneObject>* hidden = nullptr;
    switch (session->CurrentStage()) {
        case NSceneStage::SceneStage_Lobby:
            hidden = &m_BtnLobby;
            break;
        case NSceneStage::SceneStage_Hero:
            hidden = &m_BtnHero;
            break;
        case NSceneStage::SceneStage_Item:
            hidden = &m_BtnInven;
            break;
        case NSceneStage::SceneStage_ItemMake:
            hidden = &m_BtnCombine;
            break;
        case NSceneStage::SceneStage_Guild:
            hidden = &m_BtnGuild;
            break;
        case NSceneStage::SceneStage_Shop:
            hidden = &m_BtnShop;
            break;
        case NSceneStage::SceneStage_SummonShop:
            hidden = &m_BtnSummonShop;
            break;
        default:
            break;
    }
    if (hidden && *hidden) {
        (*hidden)->SetActive(false);
    }
    if (eng::GuiGrid* grid = m_UIGrid.Get()) {
        grid->Reposition();
    }
}

void NQuickMenuDlg::ChangeToLobby() {
    GoTo(NSceneStage::SceneStage_Lobby);
}
void NQuickMenuDlg::ChangeToHero() {
    GoTo(NSceneStage::SceneStage_Hero);
}
void NQuickMenuDlg::ChangeToItem() {
    GoTo(NSceneStage::SceneStage_Item);
}
void NQuickMenuDlg::ChangeToItemMake() {
    GoTo(NSceneStage::SceneStage_ItemMake);
}
void NQuickMenuDlg::ChangeToShop() {
    GoTo(NSceneStage::SceneStage_Shop);
}

void NQuickMenuDlg::ChangeToSummonShop() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_SummonShop);
    }
}

void NQuickMenuDlg::ChangeToGuild() {
    if (NLobbyGate::CheckGuildEntry()) {
        GoTo(NSceneStage::SceneStage_Guild);
    }
}

void NQuickMenuDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NQuickMenuDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 160);
        // The menu holds the screen under it (the top menu's own button too, which would open a second menu
        // over it) until one of its buttons is taken or it is closed.
        NMessageBoxSlots::HoldTouches(root);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 400.0f, 110.0f, dialog, "OnClick_Close", "Label");
        eng::SceneObject* gridObject = eng::SceneObject::Create("Grid", &root);
        auto* grid = gridObject->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(120.0f);
        dialog->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
        // Each button's caption is the lobby's own term for the screen it goes to.
        struct Button {
            eng::Ref<eng::SceneObject> NQuickMenuDlg::*member;
            const char* operation;
            const char* caption;
        };
        const Button buttons[] = {
            {&NQuickMenuDlg::m_BtnLobby, "ChangeToLobby", "Label_InGame_To_Lobby"},
            {&NQuickMenuDlg::m_BtnHero, "ChangeToHero", "Label_Lobby_Hero"},
            {&NQuickMenuDlg::m_BtnInven, "ChangeToItem", "Label_Lobby_Item"},
            {&NQuickMenuDlg::m_BtnGuild, "ChangeToGuild", "Label_Lobby_Guild"},
            {&NQuickMenuDlg::m_BtnCombine, "ChangeToItemMake", "Label_Lobby_ItemMake"},
            {&NQuickMenuDlg::m_BtnShop, "ChangeToShop", "Label_Lobby_Shop"},
            {&NQuickMenuDlg::m_BtnSummonShop, "ChangeToSummonShop", "Label_Lobby_SummonShop"},
        };
        for (const Button& entry : buttons) {
            eng::GuiButton* button = NMessageBoxSlots::AddButton(*gridObject, entry.operation, 0.0f, 0.0f,
                                                                 dialog, entry.operation, entry.caption);
            dialog->*entry.member = eng::Ref<eng::SceneObject>(&button->Owner());
        }
    });
}
