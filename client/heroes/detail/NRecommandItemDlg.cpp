#include "client/heroes/detail/NRecommandItemDlg.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemRecommandData.h"
#include "client/data/NPolicyLockContent.h"
#include "client/heroes/detail/NRecommandItemObject.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"

namespace {

void ShowRow(const eng::Ref<NRecommandItemObject>& row, bool show) {
    if (NRecommandItemObject* object = row.Get()) {
        object->Owner().SetActive(show);
    }
}

}  // namespace

void NRecommandItemDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NRecommandItemDlg>(this);
}

void NRecommandItemDlg::Start() {
    NGuiBase::Start();
    if (m_RecommandItemObj.size() > kMythRow) {
        HideLockedRows();
    }
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

void NRecommandItemDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NRecommandItemDlg::UpdateGuiCo() {
    co_await eng::EndOfFrame{};
    UpdateGui();
}

void NRecommandItemDlg::HideLockedRows() {
    if (m_RecommandItemObj.size() > kLegendRow &&
        NUserInstance::IsLockContent(NPolicyLockContent::ItemLegend, true)) {
        ShowRow(m_RecommandItemObj[kLegendRow], false);
    }
    if (m_RecommandItemObj.size() > kMythRow &&
        NUserInstance::IsLockContent(NPolicyLockContent::ItemMyth, true)) {
        ShowRow(m_RecommandItemObj[kMythRow], false);
    }
}

void NRecommandItemDlg::UpdateGui() {
    if (!Owner().ActiveInHierarchy() || !m_CardInst || m_RecommandItemObj.empty()) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NCardData>& hero = m_CardInst->CardData();
    if (!data || !hero) {
        return;
    }
    const std::vector<int>& keys = hero->m_ItemRecommandIndex;
    for (const eng::Ref<NRecommandItemObject>& ref : m_RecommandItemObj) {
        NRecommandItemObject* row = ref.Get();
        if (!row) {
            continue;
        }
        const int at = row->RecommandIndex();
        if (at < 0 || at >= static_cast<int>(keys.size())) {
            row->Owner().SetActive(false);
            continue;
        }
        const NRowRef<NItemRecommandData> recommendation =
            data->FindItemRecommandData(keys[static_cast<std::size_t>(at)]);
        // A key without its entry ends the list: the rows after it keep what they showed.
        if (!recommendation) {
            break;
        }
        row->SetRecommandData(recommendation.get());
        row->Owner().SetActive(true);
        HideLockedRows();
    }
}
