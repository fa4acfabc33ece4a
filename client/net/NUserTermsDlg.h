#pragma once

#include "client/gui/NGuiBase.h"

// The user terms: accepting stores the acceptance and closes the dialog; on a phone the sign-in starts.
class NUserTermsDlg : public NGuiBase {
    ENG_CLASS(NUserTermsDlg, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/title/NUserTermsVoskoDlg.prefab";

    static inline eng::Ref<NUserTermsDlg> sm_Instance;

    // The two web views of the terms and the privacy texts.
    eng::Ref<eng::SceneObject> m_TermsView;
    eng::Ref<eng::SceneObject> m_PrivacyView;

    void Awake() override;
    void OnDestroy() override;

    void OnClick_Accept();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NUserTermsDlg, ENG_OP(OnClick_Accept))
