/*
 * Shows the dialog for choosing a book and marks the collection when it has a new reward.
 * OpenBookChoice closes a dialog that is still open before it pushes another, and sm_Instance
 * holds the current one. ChooseBook sends the player to the chosen stage, queues this dialog for
 * the lobby and closes it. RegisterTemplate builds the layout and ties the buttons to their
 * handlers by name.
 */
#include "client/items/books/NBookChoiceDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/items/NCollectionInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"

void NBookChoiceDlg::Awake() {
    NGuiBase::Awake();
    // A dialog the popup queue re-opens is recorded too, so that the collection answers refresh its mark.
    sm_Instance = eng::Ref<NBookChoiceDlg>(this);
}

void NBookChoiceDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NBookChoiceDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A replaced dialog can be destroyed after its successor is recorded; without this check it
    // would wipe the newer reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NBookChoiceDlg::OpenBookChoice() {
    if (NBookChoiceDlg* open = sm_Instance.Get()) {
        open->OnClick_Close();
        // Dropped here and not left to OnDestroy, so a failed push does not leave the closed
        // dialog recorded.
        sm_Instance.Reset();
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    if (NBookChoiceDlg* dialog = object ? object->GetComponent<NBookChoiceDlg>() : nullptr) {
        sm_Instance = eng::Ref<NBookChoiceDlg>(dialog);
        // Sets the mark straight away; Start calls UpdateGui once more, which only repeats the
        // same result.
        dialog->UpdateGui();
    }
}

void NBookChoiceDlg::UpdateGui() {
    const NCollectionInven* collection = NCollectionInven::sm_Instance.Get();
    // Without a collection inventory there is no new reward, and the mark is hidden.
    m_NewReward = collection && collection->NewReward;
    if (eng::SceneObject* mark = m_NewCollection.Get()) {
        mark->SetActive(m_NewReward);
    }
}

// Changing the scene needs both session and manager. The popup entry and the close do not depend
// on them.
void NBookChoiceDlg::ChooseBook(NSceneStage stage) {
    NSession* session = NSession::sm_Session();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (session && manager) {
        session->SetToSceneStage(stage);
        manager->LoadToSceneStage();
    }
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        // Queued under the dialog's own path for the lobby stage, so the choice can come up again
        // when the player is back there.
        popups->Add_Popup(kPath, NSceneStage::SceneStage_Lobby, 0.2f);
    }
    OnClick_Close();
}

// Opens the collection without closing this dialog.
void NBookChoiceDlg::OnClick_Collection() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kCollectionPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NBookChoiceDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NBookChoiceDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 400);
        // Handlers are named by string, so renaming an operation means changing it here as well.
        NMessageBoxSlots::AddButton(root, "Btn_HeroBook", -200.0f, 60.0f, dialog, "OnClick_HeroBook",
                                    "Label_HeroBook");
        NMessageBoxSlots::AddButton(root, "Btn_ItemBook", 0.0f, 60.0f, dialog, "OnClick_ItemBook",
                                    "Label_ItemBook");
        NMessageBoxSlots::AddButton(root, "Btn_SpecialBook", 200.0f, 60.0f, dialog, "OnClick_SpecialBook",
                                    "Label_SpecialBook");
        eng::GuiButton* collection = NMessageBoxSlots::AddButton(root, "Btn_Collection", 0.0f, -60.0f, dialog,
                                                                 "OnClick_Collection", "Label_Collection");
        // Made a child of the collection button so that it belongs to that button. UpdateGui
        // reaches it through this reference and switches it on or off.
        dialog->m_NewCollection =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("NewCollection", &collection->Owner()));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 250.0f, 160.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}
