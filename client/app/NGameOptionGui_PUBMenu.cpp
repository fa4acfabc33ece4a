#include "client/app/NGameOptionGui_PUBMenu.h"

#include "client/model/NUserInstance.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/session/NSession.h"
#include "engine/platform/Platform.h"

namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

const NSLVSystemManager::SLV_JSON_Data* LastServiceInfo() {
    NSLVSystemManager* manager = NSLVSystemManager::sm_Instance.Get();
    return manager && manager->m_SLV ? &*manager->m_SLV : nullptr;
}

}  // namespace

bool NGameOptionGui_PUBMenu::UsesAndroidGroup(eng::RuntimePlatform platform) {
    // This machine's own desktop player counts with the Windows player and editor.
    return platform == eng::RuntimePlatform::Android || platform == eng::RuntimePlatform::WindowsPlayer ||
           platform == eng::RuntimePlatform::WindowsEditor || platform == eng::RuntimePlatform::LinuxPlayer;
}

void NGameOptionGui_PUBMenu::Start() {
    for (const auto* object : {&m_IOS_Group, &m_AOS_Group, &m_IOS_Cupon, &m_AOS_Cupon, &m_IOS_GameLeaveBtn,
                               &m_IOS_LogOutBtn, &m_AOS_GameLeaveBtn, &m_AOS_LogOutBtn}) {
        Show(*object, false);
    }
    // Asked, not made: a menu that finds no session offers nothing.
    NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    bool android = UsesAndroidGroup(eng::Platform::GetDevice().Platform());
    if (session->CurrentStage() == NSceneStage::SceneStage_Title) {
        if (session->m_publisher == NSession::Publisher::Varento ||
            session->m_publisher == NSession::Publisher::Tarn) {
            Show(android ? m_AOS_Group : m_IOS_Group, true);
        }
        return;
    }
    // A session that never signed in (the patch scene's options) has no key: a coupon, a leave or a logout
    // would go out refused.
    if (session->SessoinKey().empty()) {
        return;
    }
    Show(android ? m_AOS_Group : m_IOS_Group, true);
    const NSLVSystemManager::SLV_JSON_Data* info = LastServiceInfo();
    bool review = info && info->data && info->data->versionServer == 1 && info->data->versionStatus == 3;
    // The policy's coupon lock hides the button without a word.
    if (!review && !NUserInstance::IsLockContent(NPolicyLockContent::Coupon, true)) {
        Show(m_IOS_Cupon, true);
        Show(m_AOS_Cupon, true);
    }
    for (const auto* object :
         {&m_IOS_GameLeaveBtn, &m_IOS_LogOutBtn, &m_AOS_GameLeaveBtn, &m_AOS_LogOutBtn}) {
        Show(*object, true);
    }
    if (info && info->serverType == 2) {
        Show(m_IOS_Cupon, false);
    }
}
