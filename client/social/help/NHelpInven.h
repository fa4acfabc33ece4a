#pragma once

#include "client/social/help/NHelpTypes.h"
#include "engine/core/Component.h"

// Opens the help window on a left tab and a top page; other screens' help buttons call it.
class NHelpInven : public eng::Component {
    ENG_CLASS(NHelpInven, eng::Component)
public:
    static constexpr const char* m_prefabPath = "bundle/gui/help/NHelpRootGui.prefab";
    static inline eng::Ref<NHelpInven> sm_Instance;

    // The window the last OpenHelp made.
    eng::Ref<eng::SceneObject> m_prefab;

    void Awake() override;
    void OnDestroy() override;

    void OpenHelp(NHelpLeftTabType selectHelp, int selectTopPage);
};

ENG_OPERATIONS(NHelpInven)
