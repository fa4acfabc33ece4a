#pragma once

#include "client/gui/NGuiBase.h"

#include <string_view>

// The quit question the back key opens on the title and lobby screens; its quit button quits through the
// logout flush, its close (or the next back press) dismisses it.
class NMessageBoxAppQuit : public NGuiBase {
    ENG_CLASS(NMessageBoxAppQuit, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NMessageBoxAppQuitPreFab.prefab";

    static inline eng::Ref<NMessageBoxAppQuit> sm_Instance;

    // Opens the question with the text on the current manager's stack; the box object, or null.
    static eng::SceneObject* OpenMessagAppQuit(std::string_view text);

    void Awake() override;
    void OnDestroy() override;

    void OnClick_Quit();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NMessageBoxAppQuit, ENG_OP(OnClick_Quit))
