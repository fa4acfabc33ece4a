/*
 * Asks for the storage permissions and waits for the answer through a subscription on
 * NPermissionInterface that lasts from Awake to OnDestroy. OnClick_OK only sends the request; the
 * screen stays open until the callback brings the results, which it stores before closing and
 * telling the permission manager to go on.
 */
#include "client/net/platform/NPermissionGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/platform/NPermissionInterface.h"
#include "client/net/platform/NPermissionManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

void NPermissionGui::Awake() {
    sm_Instance = eng::Ref<NPermissionGui>(this);
    // The subscriber holds a reference instead of this, because the interface calls a copy of its
    // list: a screen destroyed during that round may still be called, and then finds null.
    eng::Ref<NPermissionGui> self(this);
    m_Subscription = NPermissionInterface::AddAndroidPermissionCallback(
        [self](const std::vector<NPermissionRequestResult>& results) {
            if (NPermissionGui* screen = self.Get()) {
                screen->OnAndroidPermissionCallback(results);
            }
        });
}

void NPermissionGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // The handle from Awake is needed here; without this the static list would keep the dead
    // subscriber.
    NPermissionInterface::RemoveAndroidPermissionCallback(m_Subscription);
    NGuiBase::OnDestroy();
}

void NPermissionGui::OnClick_OK() {
    NPermissionInterface::RequestAndroidPermissions(
        {NPermissionInterface::Permissions::READ_EXTERNAL_STORAGE,
         NPermissionInterface::Permissions::WRITE_EXTERNAL_STORAGE});
}

void NPermissionGui::OnAndroidPermissionCallback(const std::vector<NPermissionRequestResult>& results) {
    for (const NPermissionRequestResult& entry : results) {
        eng::Log::Info("permission {}: {} ({}), never ask again {}", entry.Permission, eng::EnumName(entry.Status()),
                       entry.RawStatus, entry.NeverAskAgain);
        // Stored for granted and denied permissions alike, since the name alone is passed.
        NConfigManager::SetPermissionStatus(entry.Permission);
    }
    // One permission denied for good is enough; an empty result list gives false, and the screen
    // still closes.
    const bool deniedForGood = std::any_of(results.begin(), results.end(),
                                           [](const NPermissionRequestResult& entry) { return entry.NeverAskAgain; });
    // The settings page opens only while an interface component exists.
    if (deniedForGood && NPermissionInterface::instance) {
        NPermissionInterface::GotoAppSettings();
    }
    eng::World::Destroy(&Owner());
    // Without a manager the screen just closes.
    if (NPermissionManager* manager = NPermissionManager::sm_Instance.Get()) {
        manager->ChangeToDontDestory();
    }
}

void NPermissionGui::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NPermissionGui");
        auto* screen = root.AddComponent<NPermissionGui>();
        NMessageBoxSlots::BuildTextFrame(root, *screen);
        NMessageBoxSlots::FindLabel(root, "spCaptionText")->SetText(NUtil::Localize("Label_Permission_Storage"));
        NMessageBoxSlots::FindLabel(root, "spContentText")->SetText(NUtil::Localize("Message_Permission_Storage"));
        NMessageBoxSlots::ShowButtonTerm(
            *NMessageBoxSlots::AddButton(root, "Btn_OK", 0.0f, -110.0f, screen, "OnClick_OK", "Label"), "Label_Ok");
    });
}
