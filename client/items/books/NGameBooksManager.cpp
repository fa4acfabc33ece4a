/*
 * Runs the hero book scene: it publishes itself as the shared instance, records the books stage,
 * asks the user and the collection for their data, and leads on to other scenes. The ways out
 * write the target stage to the session first and call LoadToSceneStage after that. A static
 * helper turns a book page into a list of card indexes and needs no instance.
 */
#include "client/items/books/NGameBooksManager.h"

#include "client/base/NSceneStage.h"
#include "client/data/NBookInfoData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

void NGameBooksManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NGameBooksManager>(this);
}

void NGameBooksManager::Start() {
    NManagerBase::Start();
    SetCurrentStage(NSceneStage::SceneStage_Books);
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user) {
        user->RequestExistedCardList(false);
    }
    if (NCollectionInven* collection = NCollectionInven::sm_Instance.Get()) {
        collection->RequestCollectInfo(false);
    }
    if (user) {
        user->Account1stDone(NAccount1st::Book);
    }
}

void NGameBooksManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Only the current holder clears the reference, so a manager destroyed after a newer one has
    // woken leaves the newer one in place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGameBooksManager::ChangeToDetail() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_BooksDetail);
    }
    LoadToSceneStage();
}

void NGameBooksManager::ChangeToItemCombine() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_ItemCombine);
    }
    LoadToSceneStage();
}

void NGameBooksManager::ChangeToPreSceneStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // The stage popped from the history becomes the current one. Without a session nothing is
        // loaded, while the two methods above call LoadToSceneStage either way.
        session->SetToSceneStage(session->PopSceneStage());
        LoadToSceneStage();
    }
}

// A null page gives nullopt and a missing data manager gives an empty list, so a caller can tell
// the two apart.
std::optional<std::vector<int>> NGameBooksManager::Effective_CardIndex(const NBookInfoData* book_info) {
    if (!book_info) {
        return std::nullopt;
    }
    std::vector<int> indexes;
    const NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return indexes;
    }
    for (const std::vector<int>* list :
         {&book_info->m_King, &book_info->m_Executor, &book_info->m_Epic, &book_info->m_Normal}) {
        const auto rows = data->FindCardGroupList(list, true);
        for (const std::shared_ptr<const NCardData>& row :
             rows.value_or(std::vector<std::shared_ptr<const NCardData>>{})) {
            // The search keeps the first position of an index: shown rows with indexes 5, 7, 5
            // yield 5, 7, even if the second 5 comes from a later group.
            if (row && row->IsShowCard() &&
                std::find(indexes.begin(), indexes.end(), row->m_CardIndex) == indexes.end()) {
                indexes.push_back(row->m_CardIndex);
            }
        }
    }
    return indexes;
}
