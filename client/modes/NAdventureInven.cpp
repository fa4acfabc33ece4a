/*
 * Keeps the star rewards taken and a charge value for each pair of chapter and difficulty. Setting
 * a value creates the chapter's entry when needed; the getters only search, so asking about an
 * unknown chapter gives false or 0 and adds nothing.
 */
#include "client/modes/NAdventureInven.h"

#include "client/net/NSessionStores.h"

void NAdventureInven::Awake() {
    sm_Instance = eng::Ref<NAdventureInven>(this);
}

void NAdventureInven::OnDestroy() {
    // Another instance may have taken the slot since, so only its current holder empties it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAdventureInven::SetStarRewardState(int chapter, NLevelOfDifficulty lod, int rewardNum, bool taken) {
    // Checked before the map is touched, so a bad number leaves no empty chapter behind.
    if (rewardNum < 1 || rewardNum > 5) {
        return;
    }
    m_Chapters[{chapter, lod}].starRewards[static_cast<std::size_t>(rewardNum - 1)] = taken;
}

bool NAdventureInven::GetStarRewardState(int chapter, NLevelOfDifficulty lod, int rewardNum) const {
    auto found = m_Chapters.find({chapter, lod});
    if (found == m_Chapters.end() || rewardNum < 1 || rewardNum > 5) {
        return false;
    }
    return found->second.starRewards[static_cast<std::size_t>(rewardNum - 1)];
}

int NAdventureInven::GetEpicSpawnCharge(int chapter, NLevelOfDifficulty lod) const {
    auto found = m_Chapters.find({chapter, lod});
    return found == m_Chapters.end() ? 0 : found->second.charge;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{28, "NAdventureInven",
                                                &NSessionStores::ClearInstance<NAdventureInven>};
