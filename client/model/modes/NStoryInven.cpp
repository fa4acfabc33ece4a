/*
 * Keeps one story progress record per pair of chapter and difficulty, filled from received records
 * and read back by the same pair.
 */
#include "client/model/modes/NStoryInven.h"

#include "client/model/NUserInstance.h"
#include "client/model/NSessionStores.h"

void NStoryInven::Awake() {
    sm_Instance = eng::Ref<NStoryInven>(this);
}

void NStoryInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NStoryInven::AddStoryInfoDirty(const NetStoryInfo& info) {
    m_Infos.insert_or_assign(std::make_pair(info.chapter_index, info.difficulty), info);
}

const NetStoryInfo* NStoryInven::FindStoryInfo(int nChapter, NLevelOfDifficulty difficulty) const {
    // This check must precede the cast, which would turn -1 into 4294967295.
    if (nChapter < 0) {
        return nullptr;
    }
    auto found = m_Infos.find({static_cast<std::uint32_t>(nChapter), difficulty});
    // The pointer refers into the map: a later record for the same pair overwrites what it shows,
    // and Clear invalidates it.
    return found == m_Infos.end() ? nullptr : &found->second;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kStoryInvenStore{16, "NStoryInven",
                                                   &NSessionStores::ClearInstance<NStoryInven>};
