/*
 * Keeps quests in a map keyed by page and index, and joins the session stores so that a reset
 * empties it.
 */
#include "client/modes/NQuestInven.h"

#include "client/net/NSessionStores.h"

void NQuestInven::Awake() {
    sm_Instance = eng::Ref<NQuestInven>(this);
}

void NQuestInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::shared_ptr<NQuestInstance> NQuestInven::FindQuestInst(int page, int index, bool make) {
    auto found = m_Quests.find({page, index});
    if (found != m_Quests.end()) {
        return found->second;
    }
    // Without make a lookup leaves the map as it is, and null means that no such quest was made
    // yet.
    if (!make) {
        return nullptr;
    }
    auto quest = std::make_shared<NQuestInstance>();
    quest->m_QuestPage = page;
    quest->m_QuestIndex = index;
    m_Quests[{page, index}] = quest;
    return quest;
}

// A caller still holding a quest keeps it alive, but later lookups no longer find that object.
void NQuestInven::Clear() {
    m_Quests.clear();
    TryQuestPage = 0;
    TryQuestIndex = 0;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{12, "NQuestInven",
                                                &NSessionStores::ClearInstance<NQuestInven>};
