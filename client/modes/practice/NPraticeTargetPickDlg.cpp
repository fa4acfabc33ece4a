#include "client/modes/practice/NPraticeTargetPickDlg.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NPraticeTargetPickDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPraticeTargetPickDlg>(this);
}

void NPraticeTargetPickDlg::Start() {
    NGuiBase::Start();
    // The battle pauses while the enemies are picked.
    m_TimeScaleFound = NSession::TimeScale();
    NSession::SetTimeScale(0.0f);
    UpdateGui();
}

void NPraticeTargetPickDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPraticeTargetPickDlg::OnClick_Close() {
    if (m_TimeScaleFound) {
        NSession::SetTimeScale(*m_TimeScaleFound);
        m_TimeScaleFound.reset();
    }
    NGuiBase::OnClick_Close();
}

void NPraticeTargetPickDlg::SetEnemyTroops(std::shared_ptr<const NCardData> row) {
    if (!row) {
        return;
    }
    for (const std::shared_ptr<const NCardData>& held : m_EnemyTroops) {
        if (held && held->m_CardGroup == row->m_CardGroup) {
            return;
        }
    }
    for (std::shared_ptr<const NCardData>& slot : m_EnemyTroops) {
        if (!slot) {
            slot = std::move(row);
            return;
        }
    }
}

void NPraticeTargetPickDlg::PopEnemyCard(int slot) {
    if (slot >= 0 && slot < kEnemySlots) {
        m_EnemyTroops[static_cast<std::size_t>(slot)].reset();
    }
}

void NPraticeTargetPickDlg::SetEnemyLevel(int plus) {
    if (plus >= 1) {
        m_EnemyLevel += m_EnemyLevel <= 29 ? 1 : 0;
    } else {
        m_EnemyLevel -= m_EnemyLevel >= 2 ? 1 : 0;
    }
}

void NPraticeTargetPickDlg::SetEnemyGrade(int value) {
    if (value >= 1) {
        m_EnemyGrade += m_EnemyGrade <= 5 ? 1 : 0;
    } else {
        m_EnemyGrade -= m_EnemyGrade >= 2 ? 1 : 0;
    }
    UpdateGui();
}

void NPraticeTargetPickDlg::UpdateGui() {
    if (m_FillTask) {
        StopTask(*m_FillTask);
        m_FillTask.reset();
    }
    m_FillTask = StartTask(UpdateGuiCo());
}

eng::Task NPraticeTargetPickDlg::UpdateGuiCo() {
    co_await eng::NextFrame();
    m_HeroList.clear();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        co_return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const bool everyHero = !user || NUserInstance::IsCommander();
    // A copy of the rows, so that a table change meanwhile cannot move the walk.
    std::vector<std::shared_ptr<const NCardData>> rows;
    for (const auto& [index, row] : data->DATA_CARD_MAP()) {
        rows.push_back(row);
    }
    for (const std::shared_ptr<const NCardData>& row : rows) {
        if (!row || row->m_InitGrade != m_EnemyGrade || !row->IsShowCard()) {
            continue;
        }
        if (!everyHero && !user->IsExistedCardData(static_cast<std::uint32_t>(row->m_CardIndex))) {
            continue;
        }
        m_HeroList.push_back(row);
        co_await eng::NextFrame();
    }
}
