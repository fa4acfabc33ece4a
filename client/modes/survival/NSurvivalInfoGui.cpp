/*
 * Draws the league panel from the death temple record in NSurvivalInven and the troop in
 * NCardTroopInven. Start prepares one hidden hero icon per anchor, and UpdateGuiByTroopsInfo later
 * fills and shows those whose slot holds a hero. UpdateGui writes the labels and starts
 * UpdateTimer, a coroutine that rewrites the remaining time once a second. The panel keeps no copy
 * of the season data, so each redraw reads the store again.
 */
#include "client/modes/survival/NSurvivalInfoGui.h"

#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/modes/challenge/NChallengeInfoGui.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NSurvivalInfoGui::Awake() {
    sm_Instance = eng::Ref<NSurvivalInfoGui>(this);
}

void NSurvivalInfoGui::Start() {
    // A filled widget list means the icons exist already; building again would put a second icon
    // on each anchor.
    if (!m_objIcon || !m_DeathTempleCardInfo.empty()) {
        return;
    }
    for (const eng::Ref<eng::SceneObject>& anchor : m_wgtIcon) {
        eng::SceneObject* icon = anchor.Get() ? NGuiBase::AddChild(anchor.Get(), *m_objIcon, false) : nullptr;
        if (!icon) {
            continue;
        }
        if (NUpdateCardInstInfo* card = icon->GetComponent<NUpdateCardInstInfo>()) {
            m_DeathTempleCardInfo.emplace_back(card);
        }
        // Icons start hidden, so a slot without a hero shows no blank card.
        icon->SetActive(false);
    }
}

void NSurvivalInfoGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSurvivalInfoGui::UpdateGui() {
    const NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    if (!survival) {
        eng::Log::Error("NSurvivalInfoGui UpdateGui NSurvivalInven.sm_Instance is null");
        return;
    }
    const NDeathTempleInfo& info = survival->m_DeathTempleInfo;
    const std::uint32_t points = info.SurvivalLeaguePoint();
    NChallengeRowParts::ShowTierOfPoints(points, {}, m_sprTier, {}, m_txTierNum);
    // False means no request went out, so the troop is drawn from what the store holds now. On
    // true this call leaves the icons alone.
    if (!NCardTroopInven::Request_TroopsInfo(TroopType::Troop_DeathTemple)) {
        UpdateGuiByTroopsInfo();
    }
    NChallengeRowParts::SetShown(m_NewRewardMark, info.m_seasonReward != 0);
    NChallengeRowParts::SetText(m_txOverallRanking, std::to_string(info.m_myRank));
    NChallengeRowParts::SetText(m_txTierRanking, std::to_string(info.m_tierRank));
    NChallengeRowParts::SetText(m_txLastWave, std::to_string(info.m_lastWave));
    // The play time is stored in seconds and needs the TimeSpan before it can be formatted.
    NChallengeRowParts::SetText(m_txLastWaveTime,
                                NUtil::GetTimeString(eng::TimeSpan::FromSeconds(info.m_playTime)));
    NChallengeRowParts::SetText(m_txLastSurvivalPoint, std::to_string(info.m_BestSurvivalPoint));
    NChallengeRowParts::SetText(m_txSurvivalPoint, std::to_string(points));
    NChallengeRowParts::SetText(m_txTier, NChallengeRowParts::TierGroupName(info.SurvivalTierGroup()));
    // UpdateGui may be called repeatedly, so a running countdown is kept instead of adding a
    // second loop. Once the task has ended, for example because no season was on, the next
    // UpdateGui starts it again and reads the season state anew.
    if (!m_UpdateTimer.IsRunning()) {
        m_UpdateTimer = StartTask(UpdateTimer());
    }
}

void NSurvivalInfoGui::UpdateGuiByTroopsInfo() {
    m_Troop.Fill(TroopType::Troop_DeathTemple);
    const NTroopDic::CardList heroes =
        NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_DeathTemple, NTroopsNo::TroopsNo_1);
    // Deck slots count from 1 and widgets from 0: a hero with slot position 3 goes to
    // m_DeathTempleCardInfo[2]. The search goes by slot position, so the order of the hero list
    // does not matter.
    for (std::size_t slot = 1; slot <= m_DeathTempleCardInfo.size(); ++slot) {
        NUpdateCardInstInfo* widget = m_DeathTempleCardInfo[slot - 1].Get();
        const auto hero = std::find_if(heroes.begin(), heroes.end(), [slot](const NTroopDic::CardPtr& card) {
            return card && card->GetDeckSlotPos(TroopType::Troop_DeathTemple, NTroopsNo::TroopsNo_1) == slot;
        });
        if (widget && hero != heroes.end()) {
            widget->Owner().SetActive(true);
            widget->SetCard_Inst(*hero);
        }
    }
}

eng::Task NSurvivalInfoGui::UpdateTimer() {
    // Clears the time label and sets the bar to zero. It runs before the season check, so no old
    // time stays behind, and again when the loop ends.
    const auto stop = [this] {
        NChallengeRowParts::SetText(m_txEndSeasonTime, "");
        if (eng::GuiProgressBar* bar = m_SliderTime.Get()) {
            bar->SetValue(0.0f);
        }
    };
    const NSurvivalInven* survival = NSurvivalInven::sm_Instance.Get();
    if (!survival) {
        co_return;
    }
    // The season's state is taken once: a panel left open past the end keeps counting down to nothing.
    const bool season = survival->m_DeathTempleInfo.IsSeason();
    stop();
    NChallengeRowParts::SetShown(m_NoneSeasonGroup, !season);
    NChallengeRowParts::SetShown(m_SeasonTimerGroup, season);
    if (!season) {
        co_return;
    }
    while (true) {
        // The store is fetched anew after each wait, since it may have gone or been replaced while
        // the coroutine was suspended. Its absence is the loop's one way out.
        survival = NSurvivalInven::sm_Instance.Get();
        if (!survival) {
            break;
        }
        const NDeathTempleInfo& info = survival->m_DeathTempleInfo;
        // The time left is measured against the session's server time, so the bar and the label
        // use one and the same moment.
        const eng::DateTime now = NSession::ServerNow();
        // A season whose start is its end has no share to show (the plain quotient divided by zero).
        if (eng::GuiProgressBar* bar = m_SliderTime.Get()) {
            bar->SetValue(
                NChallengeInfoGui::RemainingShare(info.m_SeasonStartTime, info.m_SeasonEndTime, now));
        }
        NChallengeRowParts::SetText(
            m_txEndSeasonTime, eng::TextFormat::Format(NUtil::Localize("Format_Remaind"),
                                                       NEncoder::TimeToString(info.m_SeasonEndTime - now)));
        co_await eng::Seconds(1.0f);
    }
    stop();
}
