#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

class NUINumberCounter;
namespace eng {
class SceneObject;
}  // namespace eng

// The clear grade at the end of a guild invasion battle: 3 less the enemy units still listed, at least 0.
// Its presentation ends it through DestroySelf, which hands the battle on to its reward state.
class NPanelGuildInvadeClearGui : public eng::Component {
    ENG_CLASS(NPanelGuildInvadeClearGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildInvadeClearGui.prefab";

    // The grade's steps (the first grade ones shown) and one label per grade.
    std::vector<eng::Ref<eng::SceneObject>> m_GradeObjList;
    std::vector<eng::Ref<eng::SceneObject>> m_GradeLabelObjList;

    void Start() override;
    void UpdateGuildInvadeClearGui();
    void DestroySelf();
    // The grade of an enemy side with that many units left; 0 without an enemy side.
    static int ClearGrade();
};

ENG_OPERATIONS(NPanelGuildInvadeClearGui, ENG_OP(DestroySelf))

// The damage a guild invasion battle dealt, counted up, and the way on.
class NPanelGuildInvadeRewardGui : public NGuiBase {
    ENG_CLASS(NPanelGuildInvadeRewardGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildInvadeRewardGui.prefab";

    eng::Ref<NUINumberCounter> m_Damage;

    void Start() override;
    void UpdateGuildInvadeRewardGui();
    void OnClick_NextStage();
};

ENG_OPERATIONS(NPanelGuildInvadeRewardGui, ENG_OP(OnClick_NextStage))

namespace NGuildInvadePanels {
void RegisterTemplates();
}  // namespace NGuildInvadePanels
