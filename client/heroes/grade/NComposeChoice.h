#pragma once

#include "client/gui/NGuiBase.h"

// The lobby's choice between the normal and the special compose; it comes back when the player returns to
// the lobby.
class NComposeChoice : public NGuiBase {
    ENG_CLASS(NComposeChoice, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/hero/NComposeChoice.prefab";
    static inline eng::Ref<NComposeChoice> m_Instance;

    // Replaces an open choice with a new one on the current manager's dialog stack.
    static void OpenComposeChoice();
    static void CloseBox();

    void OnClick_NomalCompose();
    void OnClick_SpecialCompose();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NComposeChoice, ENG_OP(OnClick_NomalCompose), ENG_OP(OnClick_SpecialCompose))
