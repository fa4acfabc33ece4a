#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/wire/NetHallOfFameInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {
class SceneObject;
}

// The hall of fame of one chosen season. It asks for the season itself when reloaded with a season
// selected, and draws the answer's rows on its next frame.
class NPanelChallengeSeasonRankGui : public NGuiBase {
    ENG_CLASS(NPanelChallengeSeasonRankGui, NGuiBase)
public:
    static inline eng::Ref<NPanelChallengeSeasonRankGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_RankList;
    std::uint32_t m_SelectSeason = 0;
    bool m_Reload = false;
    // The season's players, best rank first.
    std::vector<NetHallOfFameInfo> m_RankInfos;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Shows that season: the request goes out on the next frame.
    void Reload(std::uint32_t season);
    // The answer's rows replace the list, sorted by rank; drawn on the next frame.
    void Set(const std::vector<std::optional<NetHallOfFameInfo>>& rows);

private:
    void Redraw();
    bool m_Redraw = false;
};

ENG_OPERATIONS(NPanelChallengeSeasonRankGui)
