/*
 * Asks a guest to confirm a cash purchase or to link the account first. The product index set by
 * OpenMessagGuestCash is the box's state: a purchase request uses it, and both a started purchase
 * and the link button set it to 0, so later presses buy nothing. Awake writes the texts and
 * replaces a box that is still open.
 */
#include "client/shop/screens/NMessageBoxGuestCash.h"

#include "client/app/NGameOptionGui.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

constexpr const char* kOptionDialogPath = "bundle/gui/etc/NGameOptionDlgPreFab.prefab";
// The option dialog's account-link tab.
constexpr int kAccountLinkTab = 3;

}  // namespace

NMessageBoxGuestCash* NMessageBoxGuestCash::OpenMessagGuestCash(int productIndex) {
    eng::SceneObject* object = NMessageBoxSlots::Push(kPath);
    auto* box = object ? object->GetComponent<NMessageBoxGuestCash>() : nullptr;
    if (!box) {
        return nullptr;
    }
    // Set after the push, so the index is still 0 while Awake runs.
    box->mProductIndex = productIndex;
    return box;
}

void NMessageBoxGuestCash::Awake() {
    NGuiBase::Awake();
    if (NMessageBoxGuestCash* open = sm_Instance.Get(); open && open != this) {
        // The older box clears sm_Instance as it closes, so registering the new one has to follow.
        open->CloseMessageBox();
    }
    sm_Instance = eng::Ref<NMessageBoxGuestCash>(this);
    NMessageBoxSlots::SetTexts(Owner(), NUtil::Localize("Label_Common_Notify"),
                               NUtil::Localize("Message_GuestCash_Purchase"), nullptr);
}

void NMessageBoxGuestCash::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NMessageBoxGuestCash::OnClick_Purchase() {
    // The index is tested first, so 0 or less never reaches the billing manager and falls through
    // to the close. A refused request returns with the index kept, and the player can press again.
    if (mProductIndex > 0 && !NInAppBillingManager::RequestPurchase(mProductIndex)) {
        return;
    }
    // One purchase per box: a second press during the close asks nothing more.
    mProductIndex = 0;
    NGuiBase::OnClick_Close();
}

void NMessageBoxGuestCash::OnClick_AccountLink() {
    // An option dialog that is already open is left on its current tab. Otherwise the tab is set
    // before the push, so that it is in place when the dialog is made.
    if (!NGameOptionGui::sm_Instance) {
        NGameOptionGui::sm_InitTab = kAccountLinkTab;
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->PushDialog(kOptionDialogPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    }
    // Runs in both cases, whether the option dialog was pushed here or was open before.
    OnAccountLinkOpened.Run();
    mProductIndex = 0;
    NGuiBase::OnClick_Close();
}

void NMessageBoxGuestCash::CloseMessageBox() {
    // Clears the registration immediately, so that sm_Instance does not name a box that is on its
    // way out.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    eng::World::Destroy(&Owner());
}

void NMessageBoxGuestCash::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NMessageBoxGuestCash>();
        // No label is kept here, because Awake writes the texts through the owner object.
        NMessageBoxSlots::BuildTextFrame(root, *box);
        NMessageBoxSlots::AddButton(root, "Btn_Purchase", -150.0f, -110.0f, box, "OnClick_Purchase",
                                    "Label_Purchase");
        NMessageBoxSlots::AddButton(root, "Btn_AccountLink", 0.0f, -110.0f, box, "OnClick_AccountLink",
                                    "Label_AccountLink");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 150.0f, -110.0f, box, "OnClick_Close", "Label_Close");
    });
}
