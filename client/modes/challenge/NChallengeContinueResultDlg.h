#pragma once

#include "client/gui/NGuiBase.h"

#include <cstddef>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The summary of a finished endless league run: each battle's opponent and outcome, the win rate and the
// counts.
class NChallengeContinueResultDlg : public NGuiBase {
    ENG_CLASS(NChallengeContinueResultDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NChallengeGameContinueEndDlgPreFab.prefab";

    std::vector<eng::Ref<eng::SceneObject>> m_Objects;
    std::vector<eng::Ref<eng::GuiSprite>> m_Pictures;
    std::vector<eng::Ref<eng::GuiLabel>> m_Names;
    std::vector<eng::Ref<eng::SceneObject>> m_Wins;
    std::vector<eng::Ref<eng::SceneObject>> m_Loses;
    eng::Ref<eng::GuiLabel> m_WinningRate;
    eng::Ref<eng::GuiLabel> m_TotalCount;
    eng::Ref<eng::GuiLabel> m_WinCount;
    eng::Ref<eng::GuiLabel> m_LoseCount;

    // Drawn by the battle result's continue widget as the run ends.
    void UpdateGui();
    // wins ÷ total as a whole percentage; a run without results has none to share (0%).
    static std::string WinningRateText(std::size_t wins, std::size_t total);
};

ENG_OPERATIONS(NChallengeContinueResultDlg, ENG_OP(UpdateGui))
