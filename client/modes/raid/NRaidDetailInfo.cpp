/*
 * Draws one raid boss's details and keeps its countdown running. Selecting a row stores it with
 * its raid's end time; InitRaidDetailInfo then adds the player's standing and redraws through
 * UpdateGui. Between redraws Update rewrites just the time label, and when the countdown reaches
 * zero it calls UpdateGui, which moves the raid's shared record on to its next state. The click
 * handlers ask the session for the reward or leave for the reward dialog and the shop.
 */
#include "client/modes/raid/NRaidDetailInfo.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NRaidInfoData.h"
#include "client/model/modes/NRaidInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/modes/raid/NRaidRewardGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Accepts an empty reference, so a label that is not set on the panel is skipped and the callers
// need no check of their own.
void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

void Show(eng::SceneObject* object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

}  // namespace

void NRaidDetailInfo::Awake() {
    sm_Instance = eng::Ref<NRaidDetailInfo>(this);
}

void NRaidDetailInfo::Start() {
    for (const eng::Ref<eng::GuiLabel>* label :
         {&m_lbLevel, &m_lbHpMin, &m_lbHpMax, &m_lbName, &m_lbDifficult, &m_lbEnterCondition, &m_lbTime,
          &m_lbUserRank, &m_lbUserScore}) {
        Write(*label, "");
    }
    // Stays off until UpdateGui has a standing that shows a reward to collect.
    if (eng::GuiButton* button = m_btnReward.Get()) {
        button->SetIsEnabled(false);
    }
    // The owner can be reached only through a set sprite; the null passed otherwise is ignored by
    // Show.
    Show(m_spNew ? &m_spNew->Owner() : nullptr, false);
    Show(m_spEnd.Get(), false);
    Show(m_spReady.Get(), false);
    Show(m_spAttribute ? &m_spAttribute->Owner() : nullptr, true);
}

void NRaidDetailInfo::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Null or a row without a raid record replaces the selection but keeps the former end time. Update
// and UpdateGui return early while the record is missing, so that time is not read then.
void NRaidDetailInfo::SetSelectBoss(NUpdateRaidBossInfo* row) {
    m_SelectBoss = eng::Ref<NUpdateRaidBossInfo>(row);
    if (m_SelectBoss && m_SelectBoss->RaidInfo()) {
        m_EndTime = m_SelectBoss->RaidInfo()->EndDateTime;
    }
}

// Call SetSelectBoss with the same row first: this method changes the selection but not m_EndTime,
// and the countdown would otherwise run to the end of the raid selected before.
void NRaidDetailInfo::InitRaidDetailInfo(NUpdateRaidBossInfo* bossinfo, const NetRaidDetailInfo& info) {
    m_SelectBoss = eng::Ref<NUpdateRaidBossInfo>(bossinfo);
    if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
        const bool record = bossinfo && bossinfo->RaidInfo();
        card->SetOverrideAttribute(record ? bossinfo->RaidInfo()->attribute : NAttribute::None);
        card->SetCard_Data(bossinfo ? bossinfo->m_BossCard : nullptr);
    }
    // Stored ahead of the null check, so a call without a row still replaces the standing; just
    // the new mark and the redraw need a row.
    m_Detailinfo = info;
    m_HasDetailInfo = true;
    if (!bossinfo) {
        return;
    }
    if (NRaidInstance* instance = bossinfo->RaidInst()) {
        instance->m_bNew = false;
    }
    UpdateGui();
}

// The default branch takes in every difficulty not listed, and its 0 makes UpdateGui write the
// text for no entry condition.
std::uint32_t NRaidDetailInfo::EntrancePower(NLevelOfDifficulty difficulty) {
    switch (difficulty) {
        case NLevelOfDifficulty::Normal:
            return NConstantsCS::Raid::RAID_ENTRANCE_LIMITATIONS_BATTLE_POINIT_01;
        case NLevelOfDifficulty::Epic:
        case NLevelOfDifficulty::Hell:
        case NLevelOfDifficulty::Max:
            return NConstantsCS::Raid::RAID_ENTRANCE_LIMITATIONS_BATTLE_POINIT_02;
        default:
            return 0;
    }
}

double NRaidDetailInfo::Remaining(const NetRaidInfo& raid) const {
    // Both countdowns read the server's clock (the device's without a session), as the boss row does, so
    // that the row and the panel never disagree by the device clock's error.
    const eng::DateTime& until = raid.IsProgress == RaidProgress::Ready ? raid.StartDateTime : m_EndTime;
    // The clamp turns a passed time into exactly 0: 90 seconds before the target gives 90.0, 5
    // seconds after it gives 0.0 and not -5.0. Update relies on this, because a value that stays
    // at 0 compares equal to m_Time and ends the repeated redraws.
    return std::max(0.0, (until - NSession::ServerNow()).TotalSeconds());
}

// Works in stages that stop where data is missing: without a record nothing changes, without a
// table row just the slider does. The progress state is settled near the end, and the caption,
// time text and marks are drawn from the settled state.
void NRaidDetailInfo::UpdateGui() {
    if (!m_SelectBoss || !m_SelectBoss->RaidInfo()) {
        return;
    }
    NetRaidInfo& raid = *m_SelectBoss->RaidInfo();
    // The slider follows the record alone; the rest needs the raid's table row too.
    m_HpBar = NUpdateRaidBossInfo::HpRatio(raid);
    if (eng::GuiSlider* slider = m_slBossHp.Get()) {
        slider->SetValue(m_HpBar);
    }
    if (!m_SelectBoss->RaidInfoData()) {
        return;
    }
    const NRaidInfoData& row = *m_SelectBoss->RaidInfoData();
    Write(m_lbLevel, eng::TextFormat::Format("Lv.{0}", static_cast<int>(raid.RaidLevel)));
    Write(m_lbHpMin, eng::TextFormat::Format("{0:#,0}", raid.CurHP));
    Write(m_lbHpMax, eng::TextFormat::Format("{0:#,0}", raid.MaxHP));
    if (m_SelectBoss->m_BossCard) {
        Write(m_lbName, m_SelectBoss->m_BossCard->GetCardNameNS());
    }
    const NLevelOfDifficulty difficulty = row.GetLevelOfDifficulty();
    Write(m_lbDifficult, eng::TextFormat::Format(NUtil::Localize("Label_Difficulty_{0}_Color"),
                                                 std::string(eng::EnumName(difficulty))));
    const std::uint32_t power = EntrancePower(difficulty);
    const std::string condition = power < 1 ? NUtil::Localize("Raid_EnterNoneCondition")
                                            : eng::TextFormat::Format(NUtil::Localize("Format_More"), power);
    Write(m_lbEnterCondition,
          eng::TextFormat::Format("{0} {1}", NUtil::Localize("Raid_EnterCondition"), condition));
    // Until the first standing arrives, rank and score keep the blank text and the reward button
    // the disabled state that Start gave them.
    if (m_HasDetailInfo) {
        Write(m_lbUserRank, eng::TextFormat::Format(NUtil::Localize("Format_Rankings"),
                                                    eng::TextFormat::Format("{0:#,0}", m_Detailinfo.Rank)));
        Write(m_lbUserScore,
              eng::TextFormat::Format(NUtil::Localize("Format_Point"),
                                      eng::TextFormat::Format("{0:#,0}", m_Detailinfo.Damage)));
        // The reward waits for an ended raid the player attacked, until it is taken.
        const bool reward =
            !m_Detailinfo.IsRecvReward && raid.IsProgress == RaidProgress::End && raid.AttackCount > 0;
        if (eng::GuiButton* button = m_btnReward.Get()) {
            button->SetIsEnabled(reward);
            Show(m_spNew ? &m_spNew->Owner() : nullptr, reward);
        }
    }
    // Marks go out from the front, one for each attack made: with three marks and an AttackCount
    // of 1, index 0 is hidden while 1 and 2 show. A count equal to or above the number of marks
    // hides them all.
    for (std::size_t i = 0; i < m_spAttIcon.size(); ++i) {
        Show(m_spAttIcon[i].Get(), i >= raid.AttackCount);
    }
    m_Time = Remaining(raid);
    // A Ready raid whose start has passed runs now: it shows the time to its end.
    if (raid.IsProgress == RaidProgress::Ready && m_Time <= 0.0) {
        // The state has to change before the second reading, since Remaining picks its target by
        // it. With the start 10 seconds past and the end 3590 seconds ahead, the first reading is
        // 0 and the second 3590.
        raid.IsProgress = RaidProgress::Progress;
        m_Time = Remaining(raid);
    }
    // Taken after the step above, so a raid that has just started gets the remaining-time caption
    // and loses its ready mark in the same redraw.
    const bool waiting = raid.IsProgress == RaidProgress::Ready;
    Write(m_lbTimeText, NUtil::Localize(waiting ? "Label_Raid_Ready_Time" : "Label_Raid_Remain_Time"));
    Write(m_lbTime, NDataManager::GetTimeText(m_Time, false));
    bool over = raid.IsProgress == RaidProgress::End;
    // Tested after the Ready step, so a raid whose start and end have both passed goes from Ready
    // through Progress to End in one call. The change lands on the row's record, which
    // NRaidInfoGui::ShowUI also reads when it decides on the attack button.
    if (raid.IsProgress == RaidProgress::Progress && m_Time <= 0.0) {
        raid.IsProgress = RaidProgress::End;
        over = true;
    }
    if (over) {
        // Replaces the time text written a few lines above, so this must stay after it.
        Write(m_lbTime, NUtil::Localize("Label_Raid_End"));
    }
    Show(m_spEnd.Get(), over);
    Show(m_spReady.Get(), waiting);
}

void NRaidDetailInfo::Update() {
    if (!m_SelectBoss || !m_SelectBoss->RaidInfo() || !m_SelectBoss->m_bRaidAct) {
        return;
    }
    const double remaining = Remaining(*m_SelectBoss->RaidInfo());
    // Skips the label while the reading is unchanged. Once the time has settled at 0 this also
    // keeps the full redraw below from running on every frame.
    if (remaining == m_Time) {
        return;
    }
    m_Time = remaining;
    Write(m_lbTime, NDataManager::GetTimeText(m_Time, false));
    // At zero the redraw moves the raid on: a Ready raid gets a new m_Time measured to its end and
    // goes on counting, while a running one is marked as over.
    if (m_Time <= 0.0) {
        UpdateGui();
    }
}

void NRaidDetailInfo::OnClick_Reward() {
    NSession* session = NSession::sm_Session();
    // Once the standing on show is marked as received, further clicks send nothing.
    if (!session || !m_SelectBoss || !m_SelectBoss->RaidInfo() || m_Detailinfo.IsRecvReward) {
        return;
    }
    session->StartTask(session->Process_RaidReward(m_SelectBoss->RaidInfo()->RaidSeq));
}

void NRaidDetailInfo::Onclick_RewardView() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NRaidRewardGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NRaidDetailInfo::Onclick_ToShop() {
    // The page is stored even if the manager or the session is absent and no load follows.
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Trophy;
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NSession* session = NSession::Existing();
    if (manager && session) {
        // The target stage goes on the session first, because LoadToSceneStage is given no stage
        // of its own.
        session->SetToSceneStage(NSceneStage::SceneStage_Shop);
        manager->LoadToSceneStage();
    }
}

std::int64_t NRaidDetailInfo::GetSelectBossMaxHP() const {
    return m_SelectBoss && m_SelectBoss->RaidInfo() ? m_SelectBoss->RaidInfo()->MaxHP : 0;
}
