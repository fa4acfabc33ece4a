#pragma once

#include "client/battle/screen/NSceneGameRootGui.h"

#include <string>

class NChallengeTeamHpGui;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The league battle's screen: both sides' tier emblems and team gauges, and a countdown to the league's time
// limit instead of the elapsed time. Automatic skills stay on and the tactical mode is hidden.
class NSceneChallengeGameRootGui : public NSceneGameRootGui {
    ENG_CLASS(NSceneChallengeGameRootGui, NSceneGameRootGui)
public:
    eng::Ref<NChallengeTeamHpGui> m_PvpTeamHpGui_L;
    eng::Ref<NChallengeTeamHpGui> m_PvpTeamHpGui_R;
    eng::Ref<eng::GuiSprite> m_MyChallengeEmblem;
    eng::Ref<eng::GuiSprite> m_EnemyChallengeEmblem;
    eng::Ref<eng::GuiLabel> m_MyChallengeTierNum;
    eng::Ref<eng::GuiLabel> m_EnemyChallengeTierNum;
    eng::Ref<eng::GuiLabel> m_TimeLabel;

    void Start() override;
    // League battles keep automatic skills: the button only says so.
    void OnClick_AutoSkill() override;
    void UpdateAutoToggle() override;
    // The time left of the league's limit, "MM:SS"; 00:00 once it has passed.
    void SetTime(float fTime) override;
    static std::string RemainTextOf(float fTime);

private:
    // The group emblem of those league points (looked up afresh) and the step number, hidden at 0.
    static void ShowEmblem(std::uint32_t points, const eng::Ref<eng::GuiSprite>& emblem,
                           const eng::Ref<eng::GuiLabel>& number);
};

ENG_OPERATIONS(NSceneChallengeGameRootGui)
