#pragma once

#include "client/gui/NPopupMessageBox.h"

// The wait box in a template that covers the whole screen, shown by screens that sell, break down or
// exchange before their request; independent of the wait box.
class NPopupMessageBoxScreenCover : public NPopupMessageBox {
    ENG_CLASS(NPopupMessageBoxScreenCover, NPopupMessageBox)
public:
    static constexpr const char* kPrefabPath =
        "Resources/Prefabs/UI/MsgBox/NPopupMessageScreenCoverBoxPreFab.prefab";

    static inline eng::Ref<eng::SceneObject> sm_PopupMessageBoxScreenCover;

    static void OpenPopupMessageBox(std::string_view strDesc, bool showSpiral, bool bUnlimitWait);
    static void ClosePopupMessageBox();

    static void RegisterTemplate();

protected:
    void CloseOwnKind() override;
};

ENG_OPERATIONS(NPopupMessageBoxScreenCover)
