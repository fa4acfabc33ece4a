#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <vector>

class NcAutoDestruct;
namespace eng {
class SceneObject;
}  // namespace eng

// The clear panel of adventure and story battles: it lights the clear grade's stars one by one.
class NPanelGameClearGui : public NGuiBase {
    ENG_CLASS(NPanelGameClearGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NPanelGameClearGuiPreFab.prefab";
    static constexpr float kStarSeconds = 0.5f;
    static inline eng::Ref<NPanelGameClearGui> sm_Instance;

    // Hidden in the template; one is shown per grade point.
    std::vector<eng::Ref<eng::SceneObject>> m_StarList;
    // Effects switched on when the panel closes, so that they end themselves.
    std::vector<eng::Ref<NcAutoDestruct>> m_AutoDestructList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::Task GameClearGradeView(float waitTime);
    void OnClick_Close() override;
    // The end of the panel's presentation (bound by its template).
    void EndOfPresent();

    static void RegisterTemplate();

private:
    eng::Task EndOfPresentCo(float waitTime);
};

ENG_OPERATIONS(NPanelGameClearGui, ENG_OP(EndOfPresent))
