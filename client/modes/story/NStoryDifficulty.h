#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiToggle;
}

// The story difficulty dialog: one toggle and one effect per difficulty, the current one on.
class NStoryDifficulty : public NGuiBase {
    ENG_CLASS(NStoryDifficulty, NGuiBase)
public:
    static inline eng::Ref<NStoryDifficulty> sm_Instance;

    std::vector<eng::Ref<eng::GuiToggle>> m_TgList;
    std::vector<eng::Ref<eng::SceneObject>> m_DifficultyEffect;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateStoryDifficulty();
    void OnClick_SelectDifficulty(int difficulty);
};

ENG_OPERATIONS(NStoryDifficulty, ENG_OP(UpdateStoryDifficulty))
