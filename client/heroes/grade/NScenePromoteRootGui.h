#pragma once

#include "client/gui/NSceneRootGuiBase.h"

namespace eng {
class GuiLabel;
}
class NUpdateCardInstInfo;

// The promote stage's root screen: the selected hero and its grade. The material choice, the stat preview
// and the maintain popup come with the promote screen's own work.
class NScenePromoteRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NScenePromoteRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NScenePromoteRootGui> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_HeroCard;
    eng::Ref<eng::GuiLabel> m_lbGrade;

    void Awake() override;
    void OnDestroy() override;

    // Reads the selected hero again (its equipment and grade may have changed).
    void RefreshGui();
};

ENG_OPERATIONS(NScenePromoteRootGui, ENG_OP(RefreshGui))
