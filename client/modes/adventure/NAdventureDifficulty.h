#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiToggle;
}

// The adventure difficulty dialog: one toggle and one effect per difficulty, the current one on. A choice
// asks for the chapter's information at that difficulty and lets the map screen apply (or refuse) it.
class NAdventureDifficulty : public NGuiBase {
    ENG_CLASS(NAdventureDifficulty, NGuiBase)
public:
    std::vector<eng::Ref<eng::GuiToggle>> m_TgList;
    std::vector<eng::Ref<eng::SceneObject>> m_DifficultyEffect;

    void Start() override;

    void UpdateAdventureDifficulty();
    void OnClick_SelectDifficulty(int difficulty);

    static void RegisterTemplate();
    // Turns on the toggle and effect of the current difficulty and off the others (the story's difficulty
    // dialog shows its choice the same way).
    static void ShowCurrent(const std::vector<eng::Ref<eng::GuiToggle>>& toggles,
                            const std::vector<eng::Ref<eng::SceneObject>>& effects, int current);
};

ENG_OPERATIONS(NAdventureDifficulty, ENG_OP(UpdateAdventureDifficulty), ENG_OP(OnClick_SelectDifficulty))
