#pragma once

#include "client/wire/NetStoryInfo.h"
#include "engine/core/Component.h"

#include <map>
#include <utility>

// The story chapters' progress by chapter and difficulty, as the server reported it.
class NStoryInven : public eng::Component {
    ENG_CLASS(NStoryInven, eng::Component)
public:
    static inline eng::Ref<NStoryInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Holds the newest record of a chapter and difficulty: a later answer replaces the stars of an earlier
    // one, so a chapter fetched again after a clear shows what the server now holds.
    void AddStoryInfoDirty(const NetStoryInfo& info);
    // The held record of a chapter and difficulty; none for a negative chapter or one never fetched.
    const NetStoryInfo* FindStoryInfo(int nChapter, NLevelOfDifficulty difficulty) const;
    // Asks for the record of the player's last story position unless it is held: true when it was asked.
    bool Request_AdventureStoryInfo();
    void Clear() { m_Infos.clear(); }

private:
    std::map<std::pair<std::uint32_t, NLevelOfDifficulty>, NetStoryInfo> m_Infos;
};

ENG_OPERATIONS(NStoryInven)
