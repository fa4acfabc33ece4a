/*
 * Lets the player pick one of two shops from a dialog. OpenShopChoice pushes the dialog and keeps
 * it in sm_Instance, Awake and Start settle the two marks, and each choice starts a scene change
 * and then closes the dialog. RegisterTemplate builds the widgets and binds them to these
 * handlers.
 */
#include "client/shop/screens/NShopChoiceDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"

// Both marks start hidden, so the common shop's mark stays off unless other code shows it; Start
// decides only on the summon one.
void NShopChoiceDlg::Awake() {
    NGuiBase::Awake();
    for (auto* mark : {&m_CommomShopNew, &m_SummonShopNew}) {
        if (eng::SceneObject* shown = mark->Get()) {
            shown->SetActive(false);
        }
    }
}

void NShopChoiceDlg::Start() {
    NGuiBase::Start();
    // The free summon state is read once here, so an open dialog does not follow later changes.
    if (eng::SceneObject* mark = m_SummonShopNew.Get()) {
        mark->SetActive(NShopInven::Instance().IsFreeSummonProduct());
    }
}

void NShopChoiceDlg::OpenShopChoice() {
    // An open dialog is closed first, so that two choices never stack.
    if (NShopChoiceDlg* open = sm_Instance.Get()) {
        open->OnClick_Close();
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* pushed =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    // A missing manager or a failed push stores an empty reference, so sm_Instance does not keep
    // pointing at the dialog closed above.
    sm_Instance = eng::Ref<NShopChoiceDlg>(pushed ? pushed->GetComponent<NShopChoiceDlg>() : nullptr);
}

void NShopChoiceDlg::OnClick_CommonShop() {
    NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // The stage is set before the load, because LoadToSceneStage takes no stage of its own.
    // Without a session or a manager the dialog just closes.
    if (session && manager) {
        session->SetToSceneStage(NSceneStage::SceneStage_Shop);
        manager->LoadToSceneStage();
    }
    OnClick_Close();
}

void NShopChoiceDlg::OnClick_SummonShop() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_SummonShop);
    }
    OnClick_Close();
}

void NShopChoiceDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NShopChoiceDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 520, 300);
        // The handler names must match the operations listed for the class, since the buttons bind
        // to them by text.
        auto* common = NMessageBoxSlots::AddButton(root, "Btn_CommonShop", -120.0f, 0.0f, dialog,
                                                   "OnClick_CommonShop", "Label_Shop");
        auto* summon = NMessageBoxSlots::AddButton(root, "Btn_SummonShop", 120.0f, 0.0f, dialog,
                                                   "OnClick_SummonShop", "Label_SummonShop");
        dialog->m_CommomShopNew =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(common->Owner(), "New", 60.0f, 30.0f));
        dialog->m_SummonShopNew =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(summon->Owner(), "New", 60.0f, 30.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
