#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <functional>
#include <vector>

namespace eng {
class GuiToggle;
}

// The quest scene's screen: one toggle per page, the overview toggle and the back button.
class NSceneQuestRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneQuestRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneQuestRootGui> sm_Instance;
    // A tutorial is playing (set by client/content; unset, none): the zoom stays as the tutorial left it.
    static inline std::function<bool()> sm_TutorialPlayingQuery;

    // Entry p - 1 is page p.
    std::vector<eng::Ref<eng::GuiToggle>> m_QuestToggleList;
    // On shows the page overview.
    eng::Ref<eng::GuiToggle> m_TgZoom;

    void Awake() override;
    void OnDestroy() override;

    void OnToggleChange_QuestPage(int page);
    void OnToggleChange_ResetZoom();
    void OnClick_PreStage();
};

ENG_OPERATIONS(NSceneQuestRootGui, ENG_OP(OnToggleChange_ResetZoom), ENG_OP(OnClick_PreStage))
