/*
 * Stores chapter progress by chapter and difficulty, and is emptied at session reset.
 */
#include "client/modes/NStoryInven.h"

#include "client/net/NSessionStores.h"

void NStoryInven::Awake() {
    sm_Instance = eng::Ref<NStoryInven>(this);
}

void NStoryInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NStoryInven::AddStoryInfoDirty(const NetStoryInfo& info) {
    // An existing key makes emplace do nothing, so a newer record for the same pair counts only
    // after Clear.
    m_Infos.emplace(std::make_pair(info.chapter_index, info.difficulty), info);
}

// The pointer stays valid while records are added, until Clear.
const NetStoryInfo* NStoryInven::FindStoryInfo(std::uint32_t chapter, NLevelOfDifficulty difficulty) const {
    auto found = m_Infos.find({chapter, difficulty});
    return found == m_Infos.end() ? nullptr : &found->second;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{16, "NStoryInven",
                                                &NSessionStores::ClearInstance<NStoryInven>};
