#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/wire/NetHallOfFameInfo.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// The hall of fame of one past season, asked for once as the panel opens (and again when a row's season
// button names another season), drawn in pooled ranking rows on the frame after the answer.
class NPanelChallengeSeasonRankGui : public NGuiBase {
    ENG_CLASS(NPanelChallengeSeasonRankGui, NGuiBase)
public:
    static inline eng::Ref<NPanelChallengeSeasonRankGui> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/challenge/NPanelChallengeSeasonRankGui.prefab";
    // The season to show, set by the opener before it pushes the panel and kept after it closes.
    static inline std::uint32_t sm_Season = 0;
    static std::uint32_t Season() { return sm_Season; }
    static void SetSeason(std::uint32_t season) { sm_Season = season; }

    eng::Ref<eng::GuiLabel> m_lbTitle;
    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    // One row (an NChallengeRankObjGui).
    std::optional<NObjectTemplate> m_Child;
    // The season still has to be asked for.
    bool m_Dirty = true;
    // An answer came and has to be drawn.
    bool m_NeedUpdate = false;
    // The season's players, best rank first.
    std::vector<std::shared_ptr<NPvpHofRankInfo>> m_SeasonHof;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Shows that season: the request goes out on the next frame.
    void Reload(std::uint32_t season);
    // The answer's rows replace the list, sorted by rank (empty entries dropped first); drawn next frame.
    void Set(const std::vector<std::optional<NetHallOfFameInfo>>& rows);
    // The title, then one pooled row per player.
    void UpdateGui();
};

ENG_OPERATIONS(NPanelChallengeSeasonRankGui)
