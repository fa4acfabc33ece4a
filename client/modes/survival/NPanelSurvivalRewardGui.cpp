/*
 * Fills the result panel from the survival inventory and the running battle, if there is one.
 * Set_Result lets the base class go first, then chooses the mode object, writes the points, their
 * change and the tier, hands over the reward list and finally shows the buttons.
 * OnClick_RewardNext relies on that last step, since it acts only while the button container is
 * active and a battle exists.
 */
#include "client/modes/survival/NPanelSurvivalRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/survival/NSurvivalRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NPanelSurvivalRewardGui::Set_Result() {
    NPanelRewardGui::Set_Result();
    const bool inBattle = NGameManager::sm_GameManager.Get() != nullptr;
    // The list may hold fewer than two objects, so each index is checked before use.
    if (!m_ModeGui.empty()) {
        NChallengeRowParts::SetShown(m_ModeGui[0], inBattle);
    }
    if (m_ModeGui.size() > 1) {
        NChallengeRowParts::SetShown(m_ModeGui[1], !inBattle);
    }
    NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    const std::uint32_t points = survival ? survival->m_DeathTempleInfo.SurvivalLeaguePoint() : 0;
    NChallengeRowParts::SetText(m_LastPoint,
                                eng::TextFormat::Format("{0}", static_cast<std::int32_t>(points)));
    if (NUINumberCounter* counter = m_AddPoint.Get()) {
        const std::int64_t change = survival ? survival->LAST_GET_LP : 0;
        // Bracket, prefix and colour are set before the number: a change of 15 gets the prefix +
        // and green, -15 no prefix and red, and 0 leaves the label's colour alone.
        counter->m_Bracket = true;
        counter->m_Prefix = change > 0 ? "+" : "";
        if (eng::GuiLabel* label = counter->Label(); label && change != 0) {
            label->SetColor(change > 0 ? eng::Color::Green() : eng::Color::Red());
        }
        counter->SetNumber(change);
        counter->SetText("0");
    }
    if (NUINumberCounter* counter = m_SurvivalPoint.Get()) {
        counter->SetNumber(survival ? survival->LAST_POINT : 0);
    }
    NChallengeRowParts::ShowTierOfPoints(points, {}, m_GroupEmblem, {}, m_TierNum);
    // The rewards are cleared only after the list widget has updated, and also when no widget is
    // set.
    if (survival && !survival->m_RewardList.empty()) {
        if (NSurvivalRewardGui* list = m_RewardGui.Get()) {
            list->UpdateRewardData();
        }
        // Shown once: a second panel without a new answer lists nothing.
        survival->m_RewardList.clear();
    }
    SetActive_ButtonContainer(true);
}

void NPanelSurvivalRewardGui::Set_GameTimerGui() {
    eng::GuiLabel* label = m_GamePlayTime.Get();
    if (!label) {
        return;
    }
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    const eng::TimeSpan played = battle ? battle->GetPlayTime() : eng::TimeSpan();
    // No battle yields a zero time span, so it takes the same branch as a battle without play
    // time.
    if (played <= eng::TimeSpan()) {
        label->SetText(NUtil::Localize("DeathTemple_Survival_Escape"));
        return;
    }
    // Both parts are padded to two digits: 5 minutes and 7 seconds read 05:07.
    label->SetText(eng::TextFormat::Format("{0:00}:{1:00}", played.Minutes(), played.Seconds()));
}

void NPanelSurvivalRewardGui::OnClick_RewardNext() {
    NGameResultButtonContainer* buttons = m_ButtonContainer.Get();
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (buttons && buttons->Owner().ActiveSelf() && battle) {
        battle->ChangePreStage();
    }
}
