#pragma once

#include "engine/core/Component.h"

#include <string>

namespace eng {
class GuiLabel;
}

// The black message box: a text over every screen for a given number of seconds of real time. One is open
// at a time; opening another replaces it.
class NPopupBlackMessageBox : public eng::Component {
    ENG_CLASS(NPopupBlackMessageBox, eng::Component)
public:
    static constexpr const char* kPrefabPath =
        "Resources/Prefabs/UI/MsgBox/NPopupBlackMessageBoxPreFab.prefab";

    static inline eng::Ref<eng::SceneObject> sm_PopupBloackMessageBox;

    eng::Ref<eng::GuiLabel> m_lbMessage;
    float m_DelayTime = 10.0f;
    float m_ProcTime = 0.0f;

    static void OpenPopupBlackMessageBox(float delayTime, const std::string& message);
    static void ClosePopupBlackMessageBox();
    void SetMessageBoxInfo(float delayTime, const std::string& message);

    void Start() override;
    void Update() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPopupBlackMessageBox)
