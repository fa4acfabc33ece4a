/*
 * Keeps quest lists in a map keyed by page number and a separate list of the pages already
 * requested. SetQuestPage fills a page by merging server records with table rows, then has
 * UpdateQuestCondition recompute the locks of the stored quests. The lookups walk those lists and
 * hand out shared quest instances, so a caller sees the same object the page holds. Clear drops
 * the pages, the request marks and the tried quest together.
 */
#include "client/model/modes/NQuestInven.h"

#include "client/data/NDataManager.h"
#include "client/data/NQuestData.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <utility>

void NQuestInven::Awake() {
    sm_Instance = eng::Ref<NQuestInven>(this);
}

void NQuestInven::OnDestroy() {
    // Only the registered instance may empty the reference; if a newer component has already
    // registered itself, destroying this one must leave that registration alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NQuestInven::IsQuestPageAsked(int pageIdx) const {
    return std::find(m_Dirty_QuestPage.begin(), m_Dirty_QuestPage.end(), pageIdx) != m_Dirty_QuestPage.end();
}

void NQuestInven::OnQuestPageFailed(int questPage) {
    // A page that is already held keeps its asked mark. Only a page without a list loses it and
    // becomes requestable again.
    if (!ExistQuestPage(questPage)) {
        std::erase(m_Dirty_QuestPage, questPage);
    }
}

bool NQuestInven::ExistQuestPage(int pageIdx) const {
    return m_QuestInstMap.contains(pageIdx);
}

const NQuestInven::QuestList* NQuestInven::QuestPage(int questPage) const {
    auto found = m_QuestInstMap.find(questPage);
    // The pointer leads into the map, so it must not be kept past Clear. SetQuestPage replaces the
    // list behind it, which ends any iterator into the old one.
    return found == m_QuestInstMap.end() ? nullptr : &found->second;
}

void NQuestInven::SetQuestPage(int questPage, const std::vector<NetQuestInfo>* questList) {
    std::vector<std::shared_ptr<const NQuestData>> rows;
    // Without the data manager the rows stay empty and the page holds the server's records alone.
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        rows = data->GetQuestDataList(questPage);
    }
    QuestList list;
    if (questList) {
        for (const NetQuestInfo& record : *questList) {
            list.push_back(std::make_shared<NQuestInstance>(record));
            auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
                return r && r->m_QuestIndex == record.quest_index;
            });
            if (row != rows.end()) {
                // A matched row leaves this local list so that the loop below does not add the
                // quest twice. With rows 1, 2, 3 and one record for quest 2, the page becomes 2,
                // 1, 3.
                rows.erase(row);
            }
        }
    }
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        auto quest = std::make_shared<NQuestInstance>(row);
        // FindQuestInst compares the index in BaseInfo, so a quest built from a row needs it
        // filled in to be found.
        quest->BaseInfo().quest_index = row->m_QuestIndex;
        list.push_back(std::move(quest));
    }
    // The page is stored even when the list is empty, so ExistQuestPage is true afterwards. The
    // lock update reads the map and therefore has to come after this.
    m_QuestInstMap[questPage] = std::move(list);
    UpdateQuestCondition(questPage);
}

void NQuestInven::UpdateQuestCondition(int questPage) {
    auto found = m_QuestInstMap.find(questPage);
    if (found == m_QuestInstMap.end()) {
        return;
    }
    for (const auto& quest : found->second) {
        quest->ComputeQuestLock();
    }
}

void NQuestInven::AddQuestInst(int questPage, std::shared_ptr<NQuestInstance> questInst) {
    if (!questInst) {
        return;
    }
    // Indexing creates the page when it is absent, so adding one quest also makes ExistQuestPage
    // true for that page.
    QuestList& list = m_QuestInstMap[questPage];
    const int index = questInst->QuestIndex();
    if (std::none_of(list.begin(), list.end(), [index](const auto& q) { return q->QuestIndex() == index; })) {
        list.push_back(std::move(questInst));
    }
}

std::shared_ptr<NQuestInstance> NQuestInven::FindQuestInst(int questpage, int questDataIndex) const {
    const QuestList* list = QuestPage(questpage);
    if (!list) {
        return nullptr;
    }
    for (const auto& quest : *list) {
        if (quest->BaseInfo().quest_index == questDataIndex) {
            return quest;
        }
    }
    return nullptr;
}

std::shared_ptr<NQuestInstance> NQuestInven::FindQuestInst(int questDataIndex) const {
    for (const auto& [page, list] : m_QuestInstMap) {
        // Pages are tried in ascending number, so the lowest page wins if an index occurs on
        // several.
        if (auto quest = FindQuestInst(page, questDataIndex)) {
            return quest;
        }
    }
    return nullptr;
}

bool NQuestInven::IsQuestDone(int questDataIndex) const {
    auto quest = FindQuestInst(questDataIndex);
    // A quest that is not held counts as not done.
    return quest && quest->QuestDone();
}

int NQuestInven::GetQuestTalkId(int questDataIndex, int cutSceneId, int cutStep) const {
    auto quest = FindQuestInst(questDataIndex);
    const NetQuestSelectElement* element =
        quest ? quest->FindQuestSelectElement(cutSceneId, cutStep) : nullptr;
    return element ? element->talk_index : -1;
}

void NQuestInven::Clear() {
    m_QuestInstMap.clear();
    m_Dirty_QuestPage.clear();
    TryQuestPage = 0;
    TryQuestIndex = 0;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kQuestInvenStore{12, "NQuestInven",
                                                   &NSessionStores::ClearInstance<NQuestInven>};
