#pragma once

#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>

// The raid screen's information panel on one boss, with a detail tab (the player's standing) and a ranking
// tab. A tab asks the server only while its entry holds nothing for it yet.
class NRaidInfoGui : public eng::Component {
    ENG_CLASS(NRaidInfoGui, eng::Component)
public:
    ENG_ENUM_IN_CLASS(MenuType, std::int32_t, (Detail)(Rank))
    static inline eng::Ref<NRaidInfoGui> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the panel on that boss, on its detail tab.
    void OpenRaidDetailInfo(const std::shared_ptr<NUpdateRaidBossInfo>& raidInfo);
    // Shows the tab for the boss on show: what the entry holds, or a request for it.
    void ChangeMenu(MenuType menu);
    // Open, the attack button is enabled exactly for a selected raid that is not over; closed, disabled.
    void ShowUI(bool isOpen);

    const std::shared_ptr<NUpdateRaidBossInfo>& RaidInfo() const { return m_RaidInfo; }
    MenuType Menu() const { return m_Menu; }

private:
    std::shared_ptr<NUpdateRaidBossInfo> m_RaidInfo;
    MenuType m_Menu = MenuType::Detail;
};

ENG_OPERATIONS(NRaidInfoGui)
