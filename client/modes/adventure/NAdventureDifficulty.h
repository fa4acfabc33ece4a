#pragma once

#include "client/gui/NGuiBase.h"

#include <functional>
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
    // A difficulty dialog's choices, one toggle of the group a difficulty from Easy up to `last`, each
    // captioned with its difficulty's name and carrying its effect: a press chooses (`choose` with the
    // difficulty), the toggles' own changes (the dialog showing the current one) do not.
    static void AddChoices(eng::SceneObject& root, int group, int last, const std::function<void(int)>& choose,
                           std::vector<eng::Ref<eng::GuiToggle>>& toggles,
                           std::vector<eng::Ref<eng::SceneObject>>& effects);
};

ENG_OPERATIONS(NAdventureDifficulty, ENG_OP(UpdateAdventureDifficulty), ENG_OP(OnClick_SelectDifficulty))
