/*
 * Keeps the raid boss list in step with the raid store and decides which boss is open. A tab
 * change goes to UpdateRaidInfoGui, which asks the server or, within the refresh window, redraws
 * from the store. An answer enters through UpdateRaidInven and joins the same path:
 * UpdateSortInven fetches the sorted raids, UpdateRaidInfo rebuilds rows and counts, OpenRaidInfo
 * picks a boss and UpdateSelect marks it. m_RaidInfoList holds just the rows now shown, while the
 * grid also keeps hidden ones for reuse.
 */
#include "client/modes/raid/NRaidBossInvenGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/modes/NRaidInven.h"
#include "client/modes/raid/NRaidInfoGui.h"
#include "client/net/session/NSession.h"
#include "client/wire/RaidProgress.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

void NRaidBossInvenGui::Awake() {
    sm_Instance = eng::Ref<NRaidBossInvenGui>(this);
}

void NRaidBossInvenGui::Start() {
    NAddScrollViewItem::Start();
    SetAttackButton(false);
    UpdateRaidInfoGui(RaidToggleType::RT_PROGRESS);
}

void NRaidBossInvenGui::UpdateRaidInfoGui(RaidToggleType type) {
    NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    // One flag covers both tabs, so changing tabs inside the window redraws from the store instead
    // of asking again.
    if (m_ReflashCheck) {
        UpdateSortInven(type);
        return;
    }
    // Nothing is drawn on this path; the rows stay as they are until UpdateRaidInven is called.
    session->StartTask(session->Process_RaidInfoList(static_cast<int>(type)));
    m_ReflashCheck = true;
    StartTask(ReflashTime());
}

eng::Task NRaidBossInvenGui::ReflashTime() {
    // The window runs on unscaled time, as the rows' windows do: a paused or sped-up screen asks as often.
    co_await eng::RealSeconds(static_cast<float>(NUpdateRaidBossInfo::kReflashSeconds));
    m_ReflashCheck = false;
}

void NRaidBossInvenGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRaidBossInvenGui::UpdateRaidInven(const std::vector<NetRaidInfo>& raidList, RaidToggleType type) {
    // Merging comes first, because the redraw reads the store and not raidList.
    if (NRaidInven* raids = NRaidInven::sm_Instance.Get()) {
        raids->AddRaidData(raidList);
    }
    UpdateSortInven(type);
}

void NRaidBossInvenGui::UpdateSortInven(RaidToggleType type) {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    if (!raids) {
        return;
    }
    // An empty store empties the list too: rows of raids the server no longer lists must not stay.
    UpdateRaidInfo(raids->SortRaidInfo(static_cast<int>(type)), type);
    // Runs after the rows are rebuilt, because the count is read from a shown row. If the selected
    // raid is not on this tab, the label keeps its text.
    WriteAttackCount(FindRaidInfo(raids->m_SelectRaidSeq));
    ResetPosition();
    OpenRaidInfo(type);
}

NUpdateRaidBossInfo* NRaidBossInvenGui::TakeRow() {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid || !mChildPrefab) {
        return nullptr;
    }
    eng::SceneObject& parent = grid->Owner();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        eng::SceneObject* child = parent.GetChild(i);
        // Hidden means free. Activating the row takes it, so the next call in the same redraw
        // passes over it.
        NUpdateRaidBossInfo* row = child->ActiveSelf() ? nullptr : child->GetComponent<NUpdateRaidBossInfo>();
        if (row) {
            child->SetActive(true);
            return row;
        }
    }
    eng::SceneObject* made = NGuiBase::AddChild(&parent, *mChildPrefab, false);
    return made ? made->GetComponent<NUpdateRaidBossInfo>() : nullptr;
}

void NRaidBossInvenGui::UpdateRaidInfo(const std::vector<NRaidInstance*>& list, RaidToggleType type) {
    m_ToggleType = type;
    m_RaidInfoList.clear();
    if (eng::GuiGrid* grid = mGrid.Get()) {
        // Every row goes back to the pool before any is handed out; a row left active would stay
        // on screen with an old raid.
        for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
            grid->Owner().GetChild(i)->SetActive(false);
        }
    }
    m_EndCount = 0;
    m_ProgressCount = 0;
    m_RewardWaiting = false;
    for (NRaidInstance* instance : list) {
        if (!instance || !instance->RaidData()) {
            continue;
        }
        const std::shared_ptr<NetRaidInfo>& record = instance->RaidData();
        const bool ended = record->IsProgress == RaidProgress::End;
        if (ended) {
            ++m_EndCount;
            m_RewardWaiting = m_RewardWaiting || record->CanRecvReward;
        } else {
            ++m_ProgressCount;
        }
        // Counting happens before this filter, so the captions do not depend on the tab: from 3
        // running and 2 ended raids in the list, the end tab draws 2 rows and still counts 3 and
        // 2.
        if (ended != (type == RaidToggleType::RT_END)) {
            continue;
        }
        // Only raids of the drawn tab get this far, so on the running tab an ended raid's reward
        // sets m_RewardWaiting but not m_bNew.
        if (record->CanRecvReward) {
            instance->m_bNew = true;
        }
        if (NUpdateRaidBossInfo* row = TakeRow()) {
            row->SetRaidInfo(record);
            m_RaidInfoList.emplace_back(row);
        }
    }
    RepositionGrid();
    if (eng::SceneObject* mark = m_objRewardCheck.Get()) {
        mark->SetActive(m_RewardWaiting);
    }
    for (const eng::Ref<eng::GuiLabel>& label : m_lbRaid) {
        if (eng::GuiLabel* caption = label.Get()) {
            caption->SetText(
                eng::TextFormat::Format("{0}({1})", NUtil::Localize("Raid_Progress_Boss"), m_ProgressCount));
        }
    }
    for (const eng::Ref<eng::GuiLabel>& label : m_lbEndRaid) {
        if (eng::GuiLabel* caption = label.Get()) {
            caption->SetText(
                eng::TextFormat::Format("{0}({1})", NUtil::Localize("Raid_End_Boss"), m_EndCount));
        }
    }
}

void NRaidBossInvenGui::OpenRaidInfo(RaidToggleType type) {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    std::uint64_t chosen = 0;
    if (type == RaidToggleType::RT_END) {
        if (raids) {
            std::uint32_t taken = 0;
            for (NRaidInstance* instance : raids->SortRaidInfo(static_cast<int>(RaidToggleType::RT_END))) {
                // Each ended raid overwrites the choice, so the last one taken wins: with a limit
                // of 10, twelve ended raids give the tenth and four give the fourth.
                if (taken >= NConstantsCS::Raid::RAID_END_COUNT_MAX) {
                    break;
                }
                if (instance && instance->RaidData() &&
                    instance->RaidData()->IsProgress == RaidProgress::End) {
                    chosen = instance->RaidData()->RaidSeq;
                    ++taken;
                }
            }
        }
    } else {
        chosen = sm_LastSelectProgressRaid;
        // The remembered raid may no longer have a row on this tab; then the first row is opened,
        // or none when the list is empty.
        if (!FindRaidInfo(chosen) && !m_RaidInfoList.empty()) {
            const NUpdateRaidBossInfo* first = m_RaidInfoList.front().Get();
            chosen = first && first->RaidInfo() ? first->RaidInfo()->RaidSeq : 0;
        }
    }
    NUpdateRaidBossInfo* row = FindRaidInfo(chosen);
    if (row) {
        if (NRaidInfoGui* panel = NRaidInfoGui::sm_Instance.Get()) {
            panel->OpenRaidDetailInfo(row);
        }
    }
    UpdateSelect(row);
}

void NRaidBossInvenGui::WriteAttackCount(const NUpdateRaidBossInfo* row) {
    eng::GuiLabel* label = m_lbAttackCount.Get();
    if (!label || !row || !row->RaidInfo()) {
        return;
    }
    const NConstants* constants = NConstants::sm_Instance.Get();
    // The loaded constants set the limit; the built-in one stands in while they are missing. An
    // AttackCount of 1 with a limit of 3 reads 1 / 3.
    const int most = constants ? constants->Raid_Attack_Max : NConstantsCS::Raid::MAX_ATTACK_COUNT;
    label->SetText(
        eng::TextFormat::Format("{0} / {1}", static_cast<int>(row->RaidInfo()->AttackCount), most));
}

void NRaidBossInvenGui::UpdateSelect(NUpdateRaidBossInfo* select) {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    // A null select leaves the store's selected raid as it was, and the count below then falls
    // back to it.
    if (raids && select && select->RaidInfo()) {
        raids->m_SelectRaidSeq = select->RaidInfo()->RaidSeq;
    }
    WriteAttackCount(select ? select : (raids ? FindRaidInfo(raids->m_SelectRaidSeq) : nullptr));
    for (const eng::Ref<NUpdateRaidBossInfo>& row : m_RaidInfoList) {
        if (NUpdateRaidBossInfo* shown = row.Get()) {
            shown->ShowSelect(shown == select);
        }
    }
}

void NRaidBossInvenGui::OnChange_RaidSort(int nParam) {
    // The index doubles as the tab value, so m_ToggleSort must follow the order of RaidToggleType.
    if (nParam < 0 || static_cast<std::size_t>(nParam) >= m_ToggleSort.size()) {
        return;
    }
    if (const eng::GuiToggle* toggle = m_ToggleSort[static_cast<std::size_t>(nParam)].Get();
        toggle && toggle->Value()) {
        UpdateRaidInfoGui(static_cast<RaidToggleType>(nParam));
    }
}

void NRaidBossInvenGui::SetAttackButton(bool isAct) {
    if (eng::GuiButton* button = m_btnAttak.Get()) {
        button->SetIsEnabled(isAct);
    }
}

NUpdateRaidBossInfo* NRaidBossInvenGui::FindRaidInfo(std::uint64_t idx) const {
    // Searches the shown rows only: a pooled row may still carry the raid it last showed.
    for (const eng::Ref<NUpdateRaidBossInfo>& entry : m_RaidInfoList) {
        NUpdateRaidBossInfo* row = entry.Get();
        if (row && row->RaidInfo() && row->RaidInfo()->RaidSeq == idx) {
            return row;
        }
    }
    return nullptr;
}

std::vector<NUpdateRaidBossInfo*> NRaidBossInvenGui::Rows() const {
    std::vector<NUpdateRaidBossInfo*> rows;
    // Goes through the grid rather than m_RaidInfoList, which lacks the hidden rows.
    if (eng::GuiGrid* grid = mGrid.Get()) {
        for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
            if (NUpdateRaidBossInfo* row = grid->Owner().GetChild(i)->GetComponent<NUpdateRaidBossInfo>()) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

NUpdateRaidBossInfo* NRaidBossInvenGui::Selected() const {
    for (const eng::Ref<NUpdateRaidBossInfo>& entry : m_RaidInfoList) {
        if (NUpdateRaidBossInfo* row = entry.Get(); row && row->Selected()) {
            return row;
        }
    }
    return nullptr;
}
