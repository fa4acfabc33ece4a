#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

// The saved gate's formation mark: one object per formation (32, 23, 41, 14), the gate's shown.
class NPanelGateCampGui : public NGuiBase {
    ENG_CLASS(NPanelGateCampGui, NGuiBase)
public:
    static inline eng::Ref<NPanelGateCampGui> sm_Instance;

    std::vector<eng::Ref<eng::SceneObject>> m_Forcus;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGui();
    // Only the guild master changes formations: anyone else is told so.
    void OnClick_SelectCamp(int idx);
    void OnClick_SelectCamp1() { OnClick_SelectCamp(0); }
    void OnClick_SelectCamp2() { OnClick_SelectCamp(1); }
    void OnClick_SelectCamp3() { OnClick_SelectCamp(2); }
    void OnClick_SelectCamp4() { OnClick_SelectCamp(3); }

    static NPanelGateCampGui* AddTo(eng::SceneObject& parent, float x, float y);
};

ENG_OPERATIONS(NPanelGateCampGui, ENG_OP(OnClick_SelectCamp1), ENG_OP(OnClick_SelectCamp2),
               ENG_OP(OnClick_SelectCamp3), ENG_OP(OnClick_SelectCamp4))
