/*
 * Shows the review prompt and turns each answer into two stored flags, one for whether the prompt
 * is due and one for whether the player put it off. Start reads the second flag to choose the
 * buttons, and the click handlers write both before the box closes. One box is open at a time,
 * since a new one closes the box held in the static reference.
 */
#include "client/net/platform/NMessageBoxReview.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiWidget.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

namespace {

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

// The state after a final answer: not due and not put off. Good, bad and the final close share it.
void EndPrompting() {
    NConfigManager::SetReview_Possible(false);
    NConfigManager::SetReview_Later(false);
}

}  // namespace

NMessageBoxReview* NMessageBoxReview::OpenMessagReview() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Null also when there is no manager yet, so callers must test the result.
    eng::SceneObject* dialog =
        manager ? manager->PushDialog(kPrefabPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    return dialog ? dialog->GetComponent<NMessageBoxReview>() : nullptr;
}

void NMessageBoxReview::Start() {
    NGuiBase::Start();
    // The older box is closed before the reference is taken over, because CloseMessageBox clears
    // the reference while it still names that box.
    if (NMessageBoxReview* open = sm_Instance.Get(); open && open != this) {
        open->CloseMessageBox();
    }
    sm_Instance = eng::Ref<NMessageBoxReview>(this);
    const bool later = NConfigManager::Review_Later();
    // Later and the final close stand at the same place, so exactly one of them may show. Bad is
    // offered only on the first prompt.
    SetActive(m_BtnLater, !later);
    SetActive(m_BtnBad, !later);
    SetActive(m_BtnFinalClose, later);
}

void NMessageBoxReview::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NMessageBoxReview::CloseMessageBox() {
    eng::World::Destroy(&Owner());
    // Dropped here as well as in OnDestroy, so nobody finds a box that has already been told to
    // go.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NMessageBoxReview::OnClick_Good() {
    // Stored before the store page opens, so the answer counts even when there is no policy data
    // and no page can be shown.
    EndPrompting();
    std::shared_ptr<const NPolicyData> policy =
        NDataManager::sm_Instance ? NDataManager::sm_Instance->PolicyData() : nullptr;
    const NConstants* constants = NConstants::sm_Instance.Get();
    if (policy) {
        // Without constants the market is unknown and the Google store address is used.
        const bool oneStore = constants && constants->SLV_market == MarketType::OneStore;
        eng::Platform::GetDevice().OpenUrl(oneStore ? policy->m_OneStoreMarketURL
                                                    : policy->m_GoogleStoreMarketURL);
    }
    CloseMessageBox();
}

void NMessageBoxReview::OnClick_Bad() {
    EndPrompting();
    CloseMessageBox();
}

void NMessageBoxReview::OnClick_FinalClose() {
    EndPrompting();
    CloseMessageBox();
}

void NMessageBoxReview::OnClick_Later() {
    NConfigManager::SetReview_Possible(false);
    NConfigManager::SetReview_Later(true);
    CloseMessageBox();
}

void NMessageBoxReview::OnClick_Close() {
    // A second tap during the close fade must not flip the answer back.
    if (m_WillClose) {
        return;
    }
    NConfigManager::SetReview_Possible(false);
    // Closing a first prompt turns later from false to true, the same as OnClick_Later; closing
    // the second turns it from true to false, the same as the final close.
    NConfigManager::SetReview_Later(!NConfigManager::Review_Later());
    NGuiBase::OnClick_Close();
}

void NMessageBoxReview::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NMessageBoxReview>();
        NMessageBoxSlots::BuildFrame(root, *box, 700, 400);
        NMessageBoxSlots::HoldTouches(root);
        NMessageBoxSlots::AddButton(root, "Btn_Good", -200.0f, -120.0f, box, "OnClick_Good",
                                    "Label_Review_Good");
        // AddButton returns the button component, while Start switches whole objects, so its owner
        // is kept.
        box->m_BtnBad =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Bad", 0.0f, -120.0f, box,
                                                                    "OnClick_Bad", "Label_Review_Bad")
                                            ->Owner());
        box->m_BtnLater =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_Later", 200.0f, -120.0f, box,
                                                                    "OnClick_Later", "Label_Review_Later")
                                            ->Owner());
        box->m_BtnFinalClose =
            eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(root, "Btn_FinalClose", 200.0f, -120.0f,
                                                                    box, "OnClick_FinalClose", "Label_Close")
                                            ->Owner());
    });
}
