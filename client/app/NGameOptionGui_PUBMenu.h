#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"

// A publisher group of the options dialog: on its first frame it picks the platform group and whether the
// coupon, leave-game and logout buttons are offered, by scene, publisher and the service-info answer.
class NGameOptionGui_PUBMenu : public eng::Component {
    ENG_CLASS(NGameOptionGui_PUBMenu, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_IOS_Group, m_AOS_Group;
    eng::Ref<eng::SceneObject> m_IOS_Cupon, m_AOS_Cupon;
    eng::Ref<eng::SceneObject> m_IOS_GameLeaveBtn, m_IOS_LogOutBtn, m_AOS_GameLeaveBtn, m_AOS_LogOutBtn;

    void Start() override;

    // Android and the desktop players take the Android group; the Apple phone the other.
    static bool UsesAndroidGroup(eng::RuntimePlatform platform);
};

ENG_OPERATIONS(NGameOptionGui_PUBMenu)
