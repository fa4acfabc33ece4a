/*
 * Fills the league standing panel from the league store and the troop collection, and keeps the
 * season countdown running. UpdateGui is the entry point: it writes the texts and emblems, draws
 * the troop or leaves that to a pending request, and starts the timer task if none is running.
 * UpdateGuiByTroopsInfo makes the hero icons on first use and then matches heroes to them by slot.
 * The timer reads the store anew on each round, so a changed season shows without a restart.
 */
#include "client/modes/challenge/NChallengeInfoGui.h"

#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

using NChallengeRowParts::SetText;

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

// Rank 0 stands for a player outside the rankings and gets a fixed text instead of a number.
std::string RankText(std::int64_t rank) {
    return rank != 0 ? eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), rank)
                     : NUtil::Localize("TagOutsideRankings");
}

}  // namespace

void NChallengeInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NChallengeInfoGui>(this);
}

void NChallengeInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NChallengeInfoGui::WinningRateText(std::uint32_t wins, std::uint32_t total) {
    // A total of 0 must leave here, before the division. One win in 8 gives 0.125 and so "12.5%",
    // while a run without wins reads "0%" and not "0.0%".
    if (total == 0 || wins == 0) {
        return "0%";
    }
    const float rate = static_cast<float>(wins) / static_cast<float>(total);
    return rate > 0.0f ? eng::TextFormat::Format("{0:0.0}%", rate * 100.0f) : "0%";
}

float NChallengeInfoGui::RemainingShare(eng::DateTime start, eng::DateTime end, eng::DateTime now) {
    const double duration = (end - start).TotalSeconds();
    // A season whose end is its start has no share left to show.
    if (duration <= 0.0) {
        return 0.0f;
    }
    // With 25 seconds left of a 100 second season this is 0.25. The clamp holds the bar at 1
    // before the start, where more than the whole length remains, and at 0 after the end, where
    // the difference is negative.
    return static_cast<float>(std::clamp((end - now).TotalSeconds() / duration, 0.0, 1.0));
}

void NChallengeInfoGui::UpdateGui() {
    // False means that no answer is to be waited for, so the troop is drawn at once from what the
    // collection holds.
    if (!NCardTroopInven::Request_TroopsInfo(TroopType::Troop_Pvp)) {
        UpdateGuiByTroopsInfo();
    }
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    // Without the league store a default record stands in, so the texts below need no check of
    // their own.
    const NPvpInfo info = league ? league->m_PvpInfo : NPvpInfo();
    SetShown(m_NewRewardMark, info.m_SeasonRewardId > 1);
    // A second task would write the same label and bar, so a running one is left alone. Once it
    // has ended, the next UpdateGui can start another.
    if (!m_UpdateTimer.IsRunning()) {
        m_UpdateTimer = StartTask(UpdateTimer());
    }
    SetText(m_txOverallRankings, RankText(info.m_PvpOverallRank));
    SetText(m_txTierRankings, RankText(info.m_PvpTireRank));
    SetText(m_txWinningRate, WinningRateText(info.m_WinCount, info.TotlaGameCount()));
    SetText(m_txWinLose,
            eng::TextFormat::Format(NUtil::Localize("Format_WinLose"), info.m_WinCount, info.m_LoseCount));
    SetText(m_txWinningStreak,
            eng::TextFormat::Format(NUtil::Localize("FormatWinningStreak"), info.m_SuccessiveWinCount));
    SetText(m_txTierPoint, std::to_string(info.PvpPoint()));
    if (league) {
        NChallengeRowParts::ShowTier(info.PvpTierGroup(), info.PvpTier(), m_txTier, m_GroupEmblem,
                                     m_TierEmblem, m_TireNum);
    } else {
        // Without the store: no emblems, no tier text, no step number.
        SetText(m_txTier, "");
        for (const eng::Ref<eng::GuiSprite>* emblem : {&m_GroupEmblem, &m_TierEmblem}) {
            if (eng::GuiSprite* sprite = emblem->Get()) {
                sprite->SetSpriteName("");
            }
        }
        if (eng::GuiLabel* number = m_TireNum.Get()) {
            number->Owner().SetActive(false);
        }
    }
}

void NChallengeInfoGui::UpdateGuiByTroopsInfo() {
    m_Troop.Fill(TroopType::Troop_Pvp);
    // The icons are made while the widget list is still empty; later calls reuse them instead of
    // stacking new ones under the anchors.
    if (m_ChallengeCardInfo.empty() && !m_wgtIcon.empty() && m_objIcon) {
        for (const eng::Ref<eng::SceneObject>& anchor : m_wgtIcon) {
            eng::SceneObject* icon = anchor.Get() ? AddChild(anchor.Get(), *m_objIcon, false) : nullptr;
            if (!icon) {
                continue;
            }
            if (NUpdateCardInstInfo* card = icon->GetComponent<NUpdateCardInstInfo>()) {
                m_ChallengeCardInfo.emplace_back(card);
            }
            // New icons start hidden and are turned on below when a hero stands in their slot.
            icon->SetActive(false);
        }
    }
    const NTroopDic::CardList heroes =
        NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1);
    // Deck slots count from 1 and the widget list from 0, so slot 1 uses element 0. The hero is
    // searched by slot position, since the order of the card list says nothing about slots, and
    // null cards are passed over.
    for (std::size_t slot = 1; slot <= m_ChallengeCardInfo.size(); ++slot) {
        NUpdateCardInstInfo* widget = m_ChallengeCardInfo[slot - 1].Get();
        const auto hero = std::find_if(heroes.begin(), heroes.end(), [slot](const NTroopDic::CardPtr& card) {
            return card && card->GetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1) == slot;
        });
        if (widget && hero != heroes.end()) {
            widget->Owner().SetActive(true);
            widget->SetCard_Inst(*hero);
        }
    }
}

eng::Task NChallengeInfoGui::UpdateTimer() {
    // Empties the time text and the bar; used before the first round and again when the loop ends,
    // so no old time stays on screen.
    const auto stop = [this] {
        SetText(m_txEndSeasonTime, "");
        if (eng::GuiProgressBar* bar = m_SliderTime.Get()) {
            bar->SetValue(0.0f);
        }
    };
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league) {
        co_return;
    }
    stop();
    const bool season = league->m_PvpInfo.IsSeason();
    SetShown(m_NoneSeasonGroup, !season);
    SetShown(m_SeasonTimerGroup, season);
    while (true) {
        // The store may be gone or replaced after the one second wait, so the pointer is fetched
        // again on each round and the info reference below is not carried across the wait.
        league = NChallengeInven::sm_Instance.Get();
        if (!league || !league->m_PvpInfo.IsSeason()) {
            break;
        }
        const NPvpInfo& info = league->m_PvpInfo;
        const eng::DateTime now = NSession::ServerNow();
        if (eng::GuiProgressBar* bar = m_SliderTime.Get()) {
            bar->SetValue(RemainingShare(info.m_SeasonStartTime, info.m_SeasonEndTime, now));
        }
        SetText(m_txEndSeasonTime,
                eng::TextFormat::Format(NUtil::Localize("Format_Remaind"),
                                        NEncoder::TimeToString(info.m_SeasonEndTime - now)));
        co_await eng::Seconds(1.0f);
    }
    stop();
}
