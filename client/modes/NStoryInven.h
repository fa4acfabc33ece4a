#pragma once

#include "client/net/NetStoryInfo.h"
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

    // Keeps the first record received for a chapter and difficulty.
    void AddStoryInfoDirty(const NetStoryInfo& info);
    const NetStoryInfo* FindStoryInfo(std::uint32_t chapter, NLevelOfDifficulty difficulty) const;
    void Clear() { m_Infos.clear(); }

private:
    std::map<std::pair<std::uint32_t, NLevelOfDifficulty>, NetStoryInfo> m_Infos;
};

ENG_OPERATIONS(NStoryInven)
