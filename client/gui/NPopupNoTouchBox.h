#pragma once

#include "engine/core/Component.h"

namespace eng {
class GuiLabel;
}

// The input blocker: a transparent full-screen object that swallows every touch while a purchase or a
// presentation runs, with a wait text for unlimited waits. It closes itself after 20 s of real time, or 60 s
// for an unlimited wait, so a lost answer never locks the screen for good.
class NPopupNoTouchBox : public eng::Component {
    ENG_CLASS(NPopupNoTouchBox, eng::Component)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NPopupNoTouchBoxPreFab.prefab";
    static constexpr const char* kPrefabPathV2 =
        "Resources/Prefabs/UI/MsgBox/NPopupNoTouchBoxV2PreFab.prefab";
    static constexpr float kLimitedWait = 20.0f;
    static constexpr float kUnlimitedWait = 60.0f;

    static inline eng::Ref<NPopupNoTouchBox> sm_Instance;

    float m_ProcTime = 0.0f;
    bool m_UnLimitWait = false;
    eng::Ref<eng::GuiLabel> m_waitMessage;

    // Replaces an open blocker.
    static void OpenPopupNoTouchBox(bool bUnlimitWait);
    static void OpenPopupNoTouchBoxV2(bool bUnlimitWait);
    static void ClosePopupNoTouchBox();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    static void Open(const char* path, bool bUnlimitWait);
};

ENG_OPERATIONS(NPopupNoTouchBox)
