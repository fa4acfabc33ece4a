#pragma once

#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The raid screen's information panel on one boss, with a detail tab (the player's standing) and a ranking
// tab. A tab asks the server only while its entry holds nothing for it yet.
class NRaidInfoGui : public eng::Component {
    ENG_CLASS(NRaidInfoGui, eng::Component)
public:
    ENG_ENUM_IN_CLASS(RaidDetailType, std::int32_t, (R_DetailInfo)(R_Rank)(R_None))
    static inline eng::Ref<NRaidInfoGui> sm_Instance;
    // The menu tabs and their panels (index = menu), and the notice shown while no raid is selected.
    std::vector<eng::Ref<eng::GuiToggle>> m_tgRaidTab;
    std::vector<eng::Ref<eng::SceneObject>> m_objInfoList;
    eng::Ref<eng::GuiLabel> m_lbNotice;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the panel on that boss, on its detail tab.
    void OpenRaidDetailInfo(NUpdateRaidBossInfo* raidInfo);
    // Shows the tab for the boss on show: what the entry holds, or a request for it.
    void ChangeMenu(RaidDetailType menu);
    // The menu toggles' handler: the menu of an on toggle.
    void OnChange_RaidMenu(int type);
    void OnChange_MenuDetail() { OnChange_RaidMenu(static_cast<int>(RaidDetailType::R_DetailInfo)); }
    void OnChange_MenuRank() { OnChange_RaidMenu(static_cast<int>(RaidDetailType::R_Rank)); }
    // Open, the attack button is enabled exactly for a selected raid that is not over; closed, disabled.
    void ShowUI(bool isOpen);

    NUpdateRaidBossInfo* RaidInfo() const { return m_RaidInfo.Get(); }
    RaidDetailType Menu() const { return m_RaidDetailMenu; }

private:
    eng::Ref<NUpdateRaidBossInfo> m_RaidInfo;
    // The detail menu until a tab is chosen: the screen's detail tab is the one on when it opens, and a
    // toggle does not announce its starting value.
    RaidDetailType m_RaidDetailMenu = RaidDetailType::R_DetailInfo;
};

ENG_OPERATIONS(NRaidInfoGui, ENG_OP(OnChange_MenuDetail), ENG_OP(OnChange_MenuRank))
