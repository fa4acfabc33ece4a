#pragma once

#include "client/model/modes/NQuestInstance.h"
#include "client/wire/NetQuestInfo.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <vector>

// The quest pages fetched from the server: each page's quests, the server's first in its order, then the
// table's others; and the quest whose battle is being fought. A page is asked for once until the store is
// cleared, unless its request fails.
class NQuestInven : public eng::Component {
    ENG_CLASS(NQuestInven, eng::Component)
public:
    using QuestList = std::vector<std::shared_ptr<NQuestInstance>>;

    static inline eng::Ref<NQuestInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Sends the page request unless the page is held or already asked for; true when it was sent. The page
    // counts as asked for only once the request is on its way, and again as not asked for when it fails.
    bool Process_QuestPage(int questPage);
    // Called when a page request ends without its answer being applied.
    void OnQuestPageFailed(int questPage);
    bool ExistQuestPage(int pageIdx) const;
    bool IsQuestPageAsked(int pageIdx) const;
    // Builds the page from the server's records and the table's rows, replacing an earlier list.
    void SetQuestPage(int questPage, const std::vector<NetQuestInfo>* questList);
    void UpdateQuestCondition(int questPage);
    void AddQuestInst(int questPage, std::shared_ptr<NQuestInstance> questInst);
    // None when the page is not held or lacks the quest.
    std::shared_ptr<NQuestInstance> FindQuestInst(int questpage, int questDataIndex) const;
    std::shared_ptr<NQuestInstance> FindQuestInst(int questDataIndex) const;
    const QuestList* QuestPage(int questPage) const;
    bool IsQuestDone(int questDataIndex) const;
    // The choice recorded for that cut-scene step, -1 when none.
    int GetQuestTalkId(int questDataIndex, int cutSceneId, int cutStep) const;
    void Clear();

    // The quest whose battle was started last; its clear marks that one.
    int TryQuestPage = 0;
    int TryQuestIndex = 0;

private:
    std::map<int, QuestList> m_QuestInstMap;
    std::vector<int> m_Dirty_QuestPage;
};

ENG_OPERATIONS(NQuestInven)
