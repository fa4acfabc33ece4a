#pragma once

#include <memory>
#include <vector>

#include "client/gui/NSceneRootGuiBase.h"

namespace eng {
class GuiLabel;
}
class NCardInstance;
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

    // ---- The material heroes the card taps choose (needed by the card taps) ----
    std::vector<std::shared_ptr<NCardInstance>> m_MaterialCards;
    // Adds (select) or removes the card's hero among the materials.
    void SetMaterialCard(NUpdateCardInstInfo* card, bool select);
};

ENG_OPERATIONS(NScenePromoteRootGui, ENG_OP(RefreshGui))
