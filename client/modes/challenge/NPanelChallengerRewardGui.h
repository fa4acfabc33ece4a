#pragma once

#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/data/Tier.h"
#include "client/data/TierGroup.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class AudioClip;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The league's result panel: win or loss, the league points after the match with their change counted up,
// the tier reached, the points still missing to the next tier, the streak and the tier-down warning, honour
// and trophies, the reward list, then the tier-change presentation before the result buttons appear.
class NPanelChallengerRewardGui : public NPanelRewardGui {
    ENG_CLASS(NPanelChallengerRewardGui, NPanelRewardGui)
public:
    static constexpr const char* kChallengePath =
        "bundle/gui/challenge/NPanelChallengeRewardGuiPreFab.prefab";

    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::GuiLabel> m_TierNum;
    eng::Ref<eng::GuiLabel> m_TierName;
    eng::Ref<eng::SceneObject> m_PvpWin;
    eng::Ref<eng::SceneObject> m_PvpLose;
    eng::Ref<eng::SceneObject> m_BgPvpWin;
    eng::Ref<eng::SceneObject> m_BgPvpLose;
    eng::Ref<eng::GuiLabel> m_PvpLastPoint;
    eng::Ref<NUINumberCounter> m_PvpAddPoint;
    eng::Ref<eng::GuiLabel> m_NextGradeRemainPoint;
    eng::Ref<eng::GuiLabel> m_PvpSerialWin;
    eng::Ref<eng::GuiLabel> m_HonorPoint;
    eng::Ref<eng::GuiLabel> m_TrophyCount;
    eng::Ref<eng::GuiLabel> m_TrophyBonus;
    eng::Ref<eng::SceneObject> m_Degradation;
    eng::Ref<eng::SceneObject> m_RewardInfo;
    std::shared_ptr<eng::AudioClip> m_WinSound;
    std::shared_ptr<eng::AudioClip> m_LoseSound;

    void Set_Result() override;
    virtual void Set_PvpPointGui();
    void Set_RewardHonorGui();
    eng::Task Set_Next() override;
    // Back to the league screen, once the result buttons are shown.
    void OnClick_RewardNext() override;

    // The points still missing to the next tier: the next cut-line less the points, never below 0; "-" at the
    // top tier.
    static std::string RemainPointText(Tier tier, std::uint32_t points);
    // The tier-down warning: from the fourth loss in a row, with the points at or below the current tier's
    // cut-line, never in the lowest tier or without a tier group.
    static bool ShowsDegradation(Tier tier, TierGroup group, std::uint32_t points, std::uint32_t loseCount);
    // The honour line: the balance and what the match added, never a negative gain.
    static std::string HonorText(std::uint32_t honor, std::uint32_t honorBefore);

private:
    static bool IsFriendlyMatch();
};

ENG_OPERATIONS(NPanelChallengerRewardGui, ENG_OP(OnClick_RewardNext))
