/*
 * Turns a raid's record into the plain fields of one list row and copies these to whichever
 * widgets are set. SetRaidInfo is the way in: it stores the record, InitRaidBossInfo looks up what
 * belongs to it, and UpdateGui derives the shown values and ends in Draw. From then on Update runs
 * the countdown and goes back to UpdateGui when it reaches 0, so a raid changes state without a
 * new record. The record is shared, so a state written here is seen by its other holders too.
 */
#include "client/modes/raid/NUpdateRaidBossInfo.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NRaidInfoData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NRaidInven.h"
#include "client/modes/raid/NRaidBossInvenGui.h"
#include "client/modes/raid/NRaidInfoGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {
void WriteBossLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* target = label.Get()) {
        target->SetText(text);
    }
}
void ShowBossMark(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}
}  // namespace

void NUpdateRaidBossInfo::Awake() {
    InitCardInfo();
}

void NUpdateRaidBossInfo::SetRaidInfo(std::shared_ptr<NetRaidInfo> record) {
    // A null on either side counts as another raid. The same RaidSeq keeps the standing, ranking,
    // selection and ask windows, so a refreshed record of the shown raid does not allow an early
    // second ask.
    const bool otherRaid = !m_RaidInfo || !record || m_RaidInfo->RaidSeq != record->RaidSeq;
    if (otherRaid) {
        // A pooled row taking another raid must not show, or hold back asks for, the raid it showed before.
        RaidDetailInfo.reset();
        RankList.reset();
        m_InfoAskedAt.reset();
        m_RankAskedAt.reset();
        ShowSelect(false);
        InitCardInfo();
    }
    // The comparison above has to come first, since the move leaves record empty.
    m_RaidInfo = std::move(record);
    InitRaidBossInfo();
}

void NUpdateRaidBossInfo::InitCardInfo() {
    m_LevelText.clear();
    m_HpText.clear();
    m_HpBar = 0.0f;
    m_TimeText.clear();
    m_DifficultText.clear();
    m_AttributeSprite.clear();
    m_NewShown = false;
    m_ReadyShown = false;
    m_EndShown = false;
    m_AttackMarksShown = 0;
    WriteBossLabel(m_lbEndTime, "");
    // Draw shows this sprite when it has a name but has no branch that hides it, so emptying the
    // row must hide it here.
    if (eng::GuiSprite* attribute = m_Attribute.Get()) {
        attribute->Owner().SetActive(false);
    }
    Draw();
}

void NUpdateRaidBossInfo::Draw() {
    WriteBossLabel(m_lbLevel, m_LevelText);
    WriteBossLabel(m_lbHp, m_HpText);
    if (eng::GuiProgressBar* bar = m_sliderHp.Get()) {
        bar->SetValue(m_HpBar);
    }
    WriteBossLabel(m_TxDifficult, m_DifficultText);
    DrawTime();
    ShowBossMark(m_spNew, m_NewShown);
    ShowBossMark(m_objReady, m_ReadyShown);
    ShowBossMark(m_objEnd, m_EndShown);
    for (std::size_t mark = 0; mark < m_spAttack.size(); ++mark) {
        // Marks light up from the end of the list: with 2 of 3 shown the threshold is 3 - 2 = 1,
        // so marks 1 and 2 are on and mark 0 is off. With 0 shown the threshold is 3 and none of
        // the three lights.
        ShowBossMark(m_spAttack[mark], static_cast<int>(mark) >= kAttackMarks - m_AttackMarksShown);
    }
    if (eng::GuiSprite* attribute = m_Attribute.Get(); attribute && !m_AttributeSprite.empty()) {
        attribute->SetSpriteName(m_AttributeSprite);
        attribute->Owner().SetActive(true);
    }
}

// Kept apart from Draw so that the countdown rewrites one label instead of the whole row.
void NUpdateRaidBossInfo::DrawTime() {
    WriteBossLabel(m_lbTime, m_TimeText);
}

bool NUpdateRaidBossInfo::RowActive() const {
    const eng::SceneObject* owner = OwnerIfAttached();
    return owner && owner->ActiveInHierarchy();
}

void NUpdateRaidBossInfo::ShowSelect(bool show) {
    m_Selected = show;
    ShowBossMark(m_objSelect, show);
}

void NUpdateRaidBossInfo::OnClick_BossSelect() {
    if (NRaidInfoGui* panel = NRaidInfoGui::sm_Instance.Get()) {
        panel->OpenRaidDetailInfo(this);
    }
    if (NRaidBossInvenGui* list = NRaidBossInvenGui::sm_Instance.Get()) {
        list->UpdateSelect(this);
    }
}

// The three lookups are cleared first, so one that fails leaves null rather than the previous
// raid's result. UpdateGui runs whatever was found.
void NUpdateRaidBossInfo::InitRaidBossInfo() {
    m_RaidInst = nullptr;
    m_RaidInfoData = nullptr;
    m_BossCard = nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (m_RaidInfo) {
        if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
            m_RaidInst = raids->FindToIndex(m_RaidInfo->RaidSeq);
        }
        if (data) {
            m_RaidInfoData = data->FindRaidInfoData(static_cast<int>(m_RaidInfo->RaidIdx));
        }
    }
    if (data && m_RaidInfoData) {
        const NRowRef<NStageData> stage = data->FindStageData(m_RaidInfoData->m_StageIdx);
        // A missing stage row is told to the player, yet the row is still drawn, just without a
        // boss card.
        if (!stage) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Message_Adventure_0001"), nullptr, "");
        } else if (const NSpawnTroopData* wave = stage->SpawnWaveTroop(0);
                   wave && !wave->TroopList().empty()) {
            // The boss is reached in steps: wave 0 of the stage, the first troop index in it, then
            // that troop's card of the raid class. A missing wave, an empty list or an unknown
            // troop leaves m_BossCard null and the picture untouched.
            if (const NRowRef<NTroopData> troop = data->FindTroopData(wave->TroopList().front())) {
                m_BossCard = troop->FindCardDataByClass(NConstantsCS::Troops::Mob_Class_Raid);
            }
        }
        if (NUpdateCardInstInfo* picture = m_CardInfo.Get(); picture && m_BossCard) {
            picture->SetOverrideAttribute(m_RaidInfo->attribute);
            picture->SetCard_Data(m_BossCard);
        }
    }
    UpdateGui();
}

// The first check prevents a division by zero, and the clamp keeps the bar between empty and full.
// For example, 250 of 1000 gives 0.25, which UpdateGui writes as "25.00%".
float NUpdateRaidBossInfo::HpRatio(const NetRaidInfo& raid) {
    if (raid.MaxHP <= 0) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(raid.CurHP) / static_cast<float>(raid.MaxHP), 0.0f, 1.0f);
}

// Needs m_RaidInfo to be set; both callers check it first. A Ready raid counts towards its start,
// any other state towards its end. The result is never negative, so 0 means the moment has passed
// by the server's clock.
double NUpdateRaidBossInfo::RemainingSeconds() const {
    const eng::DateTime& until =
        m_RaidInfo->IsProgress == RaidProgress::Ready ? m_RaidInfo->StartDateTime : m_RaidInfo->EndDateTime;
    return std::max(0.0, (until - NSession::ServerNow()).TotalSeconds());
}

void NUpdateRaidBossInfo::UpdateGui() {
    if (!m_RaidInfo) {
        return;
    }
    NetRaidInfo& raid = *m_RaidInfo;
    m_LevelText = eng::TextFormat::Format("Lv.{0}", static_cast<int>(raid.RaidLevel));
    const float ratio = HpRatio(raid);
    m_HpText = eng::TextFormat::Format("{0:F2}%", ratio * 100.0f);
    m_HpBar = ratio;
    m_NewShown = m_RaidInst && m_RaidInst->m_bNew;

    m_Time = RemainingSeconds();
    m_TimeText = NDataManager::GetTimeText(m_Time, false);
    // Assumed running until the state check below finds the raid over.
    m_bRaidAct = true;

    bool over = false;
    bool ready = false;
    if (raid.IsProgress == RaidProgress::End) {
        over = true;
    } else if (raid.IsProgress == RaidProgress::Progress && m_Time <= 0.0) {
        // Written into the shared record, not just the row, so other readers of it see the raid as
        // ended.
        raid.IsProgress = RaidProgress::End;
        over = true;
    } else if (raid.IsProgress == RaidProgress::Ready) {
        if (m_Time <= 0.0) {
            raid.IsProgress = RaidProgress::Progress;
            // The time has to be taken again after the state change, because RemainingSeconds now
            // measures to EndDateTime instead of the start that has just passed.
            m_Time = RemainingSeconds();
            m_TimeText = NDataManager::GetTimeText(m_Time, false);
        } else {
            ready = true;
        }
    }
    if (over) {
        // Stops the countdown in Update, which would otherwise overwrite the end text with a time.
        m_bRaidAct = false;
        m_TimeText = NUtil::Localize("Label_Raid_End");
    }
    m_ReadyShown = ready;
    m_EndShown = over;
    // Shows the attacks left: an AttackCount of 1 leaves 2 marks, and a count above kAttackMarks,
    // such as 5, is raised from -2 to 0.
    m_AttackMarksShown = std::max(0, kAttackMarks - static_cast<int>(raid.AttackCount));
    if (m_RaidInfoData) {
        m_AttributeSprite =
            eng::TextFormat::Format("elemental_{0}", std::string(eng::EnumName(m_RaidInfoData->m_Attribute)));
        m_DifficultText =
            eng::TextFormat::Format(NUtil::Localize("Label_Difficulty_{0}_Color"),
                                    std::string(eng::EnumName(m_RaidInfoData->GetLevelOfDifficulty())));
    }
    Draw();
}

void NUpdateRaidBossInfo::Update() {
    if (!m_bRaidAct || !m_RaidInfo) {
        return;
    }
    const double remaining = RemainingSeconds();
    // An unchanged time needs no new text. Since the value stops at 0, the step below runs on the
    // frame where 0 is reached and not on every frame after it.
    if (remaining == m_Time) {
        return;
    }
    m_Time = remaining;
    m_TimeText = NDataManager::GetTimeText(m_Time, false);
    DrawTime();
    if (m_Time <= 0.0) {
        // A full redraw is needed here because the state may move on: a started raid gets a new
        // countdown to its end, an ended one its end mark.
        UpdateGui();
    }
}

// Unscaled time keeps the window at real seconds even if the game's time scale changes. An ask at
// 10.0 blocks at 14.9 and is free again at 15.0, since the comparison is strict.
bool NUpdateRaidBossInfo::WindowOpen(double askedAt) {
    return eng::Time::UnscaledTime() - askedAt < kReflashSeconds;
}

bool NUpdateRaidBossInfo::CheckInfoReflashTime() {
    if (InfoWindowOpen()) {
        return false;
    }
    // A hidden row gets a yes without its time being noted, so its next ask passes as well.
    // CheckRankReflashTime differs: it refuses a hidden row.
    if (RowActive()) {
        m_InfoAskedAt = eng::Time::UnscaledTime();
    }
    return true;
}

bool NUpdateRaidBossInfo::CheckRankReflashTime() {
    if (RankWindowOpen() || !RowActive()) {
        return false;
    }
    m_RankAskedAt = eng::Time::UnscaledTime();
    return true;
}
