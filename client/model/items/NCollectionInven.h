#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

struct NCollectData;

// The collection sets whose rewards the account has taken, and whether another set can be taken now.
class NCollectionInven : public eng::Component {
    ENG_CLASS(NCollectionInven, eng::Component)
public:
    static inline eng::Ref<NCollectionInven> sm_Instance;

    // Keys of the sets whose reward was taken; none until the server has sent them.
    std::optional<std::vector<std::uint32_t>> m_TakeList;
    // A set other than a book set can be taken now; as of the last recomputation.
    bool NewReward = false;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the taken sets (none known until the server sends them again) and the reward mark.
    void Clear() {
        m_TakeList.reset();
        NewReward = false;
        m_Dirty = true;
    }
    // Asks the server for the taken sets when they are stale or when forced; true when a request went out.
    // Without a session nothing goes out and the list stays stale; a failed request makes it stale again, so
    // the next call asks once more.
    bool RequestCollectInfo(bool bForce);
    // The taken sets are to be fetched again: from the start and after a clear.
    bool m_Dirty = true;

    bool IsTake(int index) const;
    // How far the set is, 0 to 1; -1 for a taken set, so that it sorts below every untaken one. A set that
    // asks for nothing (no heroes, no job counts, or no rule) is at 0: never complete, and a number the
    // collection dialog's sort can compare.
    static float ProgressValue(const NCollectData* data);
    // Whether the set's reward can be taken now: its heroes are in the hero library (collect sets) or in the
    // selected base troop, with the jobs it asks for (troop sets).
    bool IsPossibleTake(int index) const;
    // Recomputes NewReward over the collect table; unchanged without the table manager.
    void UpdateNewCollection();
    // Taking a set's reward (NCollectionInvenClear.cpp).
    // Adds the key to the taken sets, creating the list when none is known; a key is held once.
    void RecvCollectionClear(std::uint32_t key);
    // Asks the server for the set's reward when it can be taken, its collect row exists and a troop is
    // selected; true when it asked.
    bool Process_CollectionClear(int key);
};

ENG_OPERATIONS(NCollectionInven)
