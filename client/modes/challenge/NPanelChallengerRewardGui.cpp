/*
 * Fills the league result panel from the stage's result data, the league store and the user's
 * balance. The stage holds the values from before the match, the store and the user those after
 * it, and comparing the two gives the honour gain and the tier change. Set_Result is the entry: it
 * draws points and honour at once, then starts the reward list and Set_Next as tasks. Set_Next
 * ends by showing the result buttons, and OnClick_RewardNext does nothing until they are active.
 */
#include "client/modes/challenge/NPanelChallengerRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/data/NDataManager.h"
#include "client/gui/NNotice.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/modes/challenge/NPanelChallengeIntroGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

void ShowPanelPart(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

void ShowPanelText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

std::uint32_t TierCutLine(Tier tier) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // A tier missing from the table has no cut-line: 0.
    return data ? static_cast<std::uint32_t>(data->FindPvpLpPointForTier(tier)) : 0u;
}

std::string TierGroupText(TierGroup group) {
    return NUtil::Localize(eng::TextFormat::Format("TierGroup_{0}", eng::EnumToString(group)));
}

}  // namespace

bool NPanelChallengerRewardGui::IsFriendlyMatch() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    return battle && battle->GetGameMode() == NGameMode::PvPFriend;
}

void NPanelChallengerRewardGui::Set_Result() {
    // The intro panel's whole scene object goes, not just the component.
    if (NPanelChallengeIntroGui* intro = NPanelChallengeIntroGui::sm_Instance.Get()) {
        eng::World::Destroy(&intro->Owner());
    }
    if (IsFriendlyMatch()) {
        ShowPanelPart(m_RewardInfo, false);
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Without a stage the match counts as lost, here and in Set_PvpPointGui, so sound and banner
    // agree.
    const bool won = stage && stage->ResultGameData().Success();
    // The clear panel closed, the battle camera off, the music and the play time, as every mode's result.
    OpenModeResult(won ? m_WinSound : m_LoseSound);
    Set_PvpPointGui();
    Set_RewardHonorGui();
    // Neither task is awaited, so the buttons can appear before the reward list has finished.
    StartTask(Set_RewardListGui());
    StartTask(Set_Next());
}

std::string NPanelChallengerRewardGui::RemainPointText(Tier tier, std::uint32_t points) {
    // Returning here also keeps the step to tier + 1 below from going past the top tier. That step
    // relies on the tiers being numbered consecutively.
    if (tier >= Tier::Champion) {
        return "-";
    }
    const std::uint32_t next = TierCutLine(static_cast<Tier>(static_cast<std::int32_t>(tier) + 1));
    // Both numbers are unsigned, so a plain subtraction would wrap. With a cut-line of 1200, 1150
    // points give "50" and 1250 give "0"; a missing cut-line of 0 also gives "0".
    return std::to_string(next > points ? next - points : 0u);
}

bool NPanelChallengerRewardGui::ShowsDegradation(Tier tier, TierGroup group, std::uint32_t points,
                                                 std::uint32_t loseCount) {
    // Standing exactly on the cut-line still warns: with a cut-line of 1000 and four losses, 1000
    // points show the warning and 1001 do not.
    return tier >= Tier::Brons_4 && group >= TierGroup::Brons && points <= TierCutLine(tier) &&
           loseCount >= 4;
}

std::string NPanelChallengerRewardGui::HonorText(std::uint32_t honor, std::uint32_t honorBefore) {
    // The balance can be lower than before, and the unsigned difference would wrap. Honour 150
    // after 120 gives a gain of 30; 100 after 120 gives 0.
    const std::uint32_t gained = honor > honorBefore ? honor - honorBefore : 0u;
    return eng::TextFormat::Format("{0}([00FF00FF]+{1})", honor, gained);
}

void NPanelChallengerRewardGui::Set_PvpPointGui() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const bool won = stage && stage->ResultGameData().Success();
    ShowPanelPart(m_PvpWin, won);
    ShowPanelPart(m_BgPvpWin, won);
    ShowPanelPart(m_PvpLose, !won);
    ShowPanelPart(m_BgPvpLose, !won);

    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    const std::uint32_t points = league ? league->m_PvpInfo.PvpPoint() : 0u;
    const std::int32_t change = stage ? stage->ResultGameData().PvpLastGetPoint : 0;
    ShowPanelText(m_PvpLastPoint, std::to_string(points));
    if (NUINumberCounter* counter = m_PvpAddPoint.Get()) {
        counter->m_Bracket = true;
        // Cleared first so that a loss or an unchanged count never carries a "+" left from an
        // earlier draw.
        counter->m_Prefix.clear();
        counter->m_Postfix.clear();
        // The sign comes with a loss's number; a gain gets its "+". An unchanged count keeps the label's
        // colour.
        if (change > 0) {
            counter->m_Prefix = "+";
        }
        if (eng::GuiLabel* label = counter->Label(); label && change != 0) {
            label->SetColor(change > 0 ? eng::Color::Green() : eng::Color::Red());
        }
        counter->SetNumber(change);
        counter->SetText("0");
    }

    const Tier tier = NDataManager::FindPvpTierByLP(points);
    const TierGroup group = NDataManager::FindPvpTierGroupByLP(points);
    if (eng::GuiSprite* emblem = m_GroupEmblem.Get()) {
        std::string groupSprite;
        std::string tierSprite;
        // The call fills both names, but this panel uses only the group's sprite; the tier is
        // shown as a number instead.
        NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
        emblem->SetSpriteName(groupSprite);
    }
    if (eng::GuiLabel* number = m_TierNum.Get()) {
        // 0 stands for a tier without a number, and its label is hidden rather than showing "0".
        const std::int32_t n = NPvpInfo::ConvertTierNum(tier);
        number->Owner().SetActive(n != 0);
        number->SetText(std::to_string(n));
    }
    ShowPanelText(m_TierName, TierGroupText(group));
    ShowPanelText(m_NextGradeRemainPoint, RemainPointText(tier, points));
    ShowPanelText(m_PvpSerialWin, std::to_string(league ? league->m_PvpInfo.m_SuccessiveWinCount : 0u));
    // Hidden first, so the warning also stays off when there is no league store to judge by.
    ShowPanelPart(m_Degradation, false);
    if (league && ShowsDegradation(tier, group, points, league->m_PvpInfo.m_SuccessiveLoseCount)) {
        ShowPanelPart(m_Degradation, true);
    }
}

void NPanelChallengerRewardGui::Set_RewardHonorGui() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // With either one missing, the honour and trophy labels keep the text they had.
    if (!stage || !user) {
        return;
    }
    const NResultGameData& result = stage->ResultGameData();
    ShowPanelText(m_HonorPoint, HonorText(user->Honor(), result.HonorLastPoint));
    ShowPanelText(m_TrophyCount, std::to_string(result.LastTrophy));
    ShowPanelText(m_TrophyBonus, eng::TextFormat::Format(NUtil::Localize("Pvp_WinningStreak_Bonus"),
                                                         result.LastBonusTrophy));
}

// Each way out shows the buttons first, because OnClick_RewardNext refuses to leave until they are
// active. A new early exit must do the same.
eng::Task NPanelChallengerRewardGui::Set_Next() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (IsFriendlyMatch() || !stage || !league) {
        SetActive_ButtonContainer(true);
        co_return;
    }
    const NResultGameData& result = stage->ResultGameData();
    // The tier before the match is worked out from the old points, in the same way as the current
    // one, so the two can be compared directly.
    const Tier lastTier = NDataManager::FindPvpTierByLP(result.PvpLastPoint);
    const std::uint32_t points = league->m_PvpInfo.PvpPoint();
    const Tier tier = NDataManager::FindPvpTierByLP(points);
    const TierGroup group = NDataManager::FindPvpTierGroupByLP(points);
    // Copied out, like the tier name below, before the first wait: nothing after a wait reads the
    // stage's result through the reference, and the store is fetched anew.
    const bool firstJoin = result.IsFistTierGroupJoin;
    std::string tierName = TierGroupText(group);
    // A group text of "Gold" with number 3 becomes "Gold 3"; with 0 it stays "Gold".
    if (const std::int32_t n = NPvpInfo::ConvertTierNum(tier); n >= 1) {
        tierName = eng::TextFormat::Format("{0} {1}", tierName, n);
    }
    if (group == TierGroup::None || tier == Tier::None) {
        SetActive_ButtonContainer(true);
        co_return;
    }
    // Only the pause depends on a changed tier; the effect call below is reached either way.
    if (tier != lastTier) {
        co_await eng::Seconds(m_WaitNextView);
    }
    if (NChallengeInven* store = NChallengeInven::sm_Instance.Get()) {
        // Started rather than awaited, so the wait and the notice below do not hold until the
        // effect ends.
        StartTask(store->PlayTierEffect(0.0f, true));
    }
    if (firstJoin) {
        co_await eng::Seconds(m_WaitNextView);
        const std::string format = NUtil::Localize("FormatFirstTierGroupJoin");
        // Without a localized format the notice falls back to the bare tier name.
        NNotice::OpenNotice(format.empty() ? tierName : eng::TextFormat::Format(format, tierName));
    }
    SetActive_ButtonContainer(true);
}

void NPanelChallengerRewardGui::OnClick_RewardNext() {
    NGameResultButtonContainer* buttons = m_ButtonContainer.Get();
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (buttons && buttons->Owner().ActiveSelf() && battle) {
        battle->ChangePreStage();
    }
}
