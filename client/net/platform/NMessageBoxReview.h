#pragma once

#include "client/gui/NGuiBase.h"

// The store review prompt of the lobby. "N_REVIEW_POSSIBLE" says it is due; "N_REVIEW_LATER" that the
// player chose later before, which makes the second prompt offer good and a final close.
class NMessageBoxReview : public NGuiBase {
    ENG_CLASS(NMessageBoxReview, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/msg/NPanelMessageBoxReView.prefab";

    static inline eng::Ref<NMessageBoxReview> sm_Instance;

    eng::Ref<eng::SceneObject> m_BtnBad;
    eng::Ref<eng::SceneObject> m_BtnLater;
    eng::Ref<eng::SceneObject> m_BtnFinalClose;

    // Null when no dialog object was made.
    static NMessageBoxReview* OpenMessagReview();

    void Start() override;
    void OnDestroy() override;
    void CloseMessageBox();

    void OnClick_Good();
    void OnClick_Bad();
    void OnClick_FinalClose();
    void OnClick_Later();
    void OnClick_Close() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NMessageBoxReview, ENG_OP(OnClick_Good), ENG_OP(OnClick_Bad), ENG_OP(OnClick_FinalClose),
               ENG_OP(OnClick_Later), ENG_OP(OnClick_Close))
