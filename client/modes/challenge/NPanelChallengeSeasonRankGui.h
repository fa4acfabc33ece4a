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
    static constexpr const char* kPath = "bundle/gui/challenge/NPanelChallengeSeasonRankGui.prefab";
    // The season to show, set by the opener before it pushes the panel and kept after it closes; a panel
    // that opens asks for it once.
    static inline std::uint32_t sm_Season = 0;
    static std::uint32_t Season() { return sm_Season; }
    static void SetSeason(std::uint32_t season) { sm_Season = season; }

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
