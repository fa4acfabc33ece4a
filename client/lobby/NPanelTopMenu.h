#pragma once

#include "client/gui/NManagerBase.h"
#include "client/data/NShopPage.h"
#include "client/gui/NGuiBase.h"
#include "client/data/WealthType.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiTable;
}
class NTopMenuWealthInfo;
class NUserInstance;

// The wealth-counter strip at the top of most screens. The layout value picks, through a fixed table of
// masks, which counters it places into its rows, and names the currency the account keeps charged while
// the screen shows.
class NPanelTopMenu : public NGuiBase {
    ENG_CLASS(NPanelTopMenu, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPanelTopMenu.prefab";
    static constexpr const char* kQuickMenuPath = "bundle/gui/etc/NQuickMenuDlg.prefab";

    // The counters as bit flags; WT_Max as a mask means every counter.
    enum class TopeMenuWealthType : std::int32_t {
        WT_None = 0,
        WT_Crystal = 1 << 0,
        WT_Dagger = 1 << 1,
        WT_Gcrystal = 1 << 2,
        WT_Flag = 1 << 3,
        WT_LightKey = 1 << 4,
        WT_Skull = 1 << 5,
        WT_Gold = 1 << 6,
        WT_Ruby = 1 << 7,
        WT_Honor = 1 << 8,
        WT_Dia = 1 << 9,
        WT_Stone = 1 << 10,
        WT_DragonScale = 1 << 11,
        WT_DragonScale2 = 1 << 12,
        WT_DragonScale3 = 1 << 13,
        WT_RedKey = 1 << 14,
        WT_GuildGold = 1 << 15,
        WT_Seal = 1 << 16,
        WT_Trophy = 1 << 17,
        WT_Chat = 1 << 18,
        WT_Quick = 1 << 19,
        WT_Max = 2147483647,
    };
    static constexpr std::size_t kMaskCount = 24;

    // Made under the GUI camera of the current manager, not pushed; nothing without a manager or template.
    static NPanelTopMenu* OpenTopMenu(NManagerBase::NTopMenu topMenu);

    // The top menu shown now, if any.
    static inline eng::Ref<NPanelTopMenu> sm_Instance;

    // The currency shown first, which the account keeps charged; the template gives its first value.
    WealthType MainWealthType = WealthType::None;

    eng::Ref<eng::SceneObject> m_UnActiveRoot;
    eng::Ref<NTopMenuWealthInfo> m_Crystal, m_Dagger, m_Gcrystal, m_LightKey, m_Skull, m_Gold, m_Ruby,
        m_Honor, m_Dia, m_Flag, m_Stone, m_DragonScale, m_DragonScale2, m_DragonScale3, m_RedKey, m_Chat,
        m_GuildGold, m_GuildSeal, m_Trohpy, m_QuickMenu;
    int m_LindeCnt = 7;
    std::vector<eng::Ref<eng::GuiTable>> m_uiTableList;
    int m_TableIndex = 0;
    int m_MenuCnt = 0;

    NManagerBase::NTopMenu MenuType() const { return m_menuType; }
    // Stores the layout and takes its main currency (rows marked unchanged keep the previous one); the
    // counters are placed again only by Refresh.
    void SetMenuType(NManagerBase::NTopMenu menuType);

    // The mask of a layout value; 0 for a value without an entry.
    static std::int32_t MaskOf(NManagerBase::NTopMenu menuType);
    // The text of a counter with a value text, or none for the counters their widgets draw themselves.
    static std::optional<std::string> TextOf(const NUserInstance& user, TopeMenuWealthType counter);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CloseTopMenu();
    void Refresh();
    void UpdateTopMenuGui();
    void ClearWealth();
    void AddWealth(NTopMenuWealthInfo* info);
    // Writes the value texts of the counters, shown or not.
    void UpdatePanelTopMenu();
    // Refreshes the timed counters that are shown.
    virtual void UpdateWealtInfo();

    void OnClick_ChangeToShopTicket();
    void OnClick_ChangeToShopJewel();
    void OnClick_ChangeToShopGold();
    void OnClick_QuickMenu();
    void OnPress_CheckRuby();

    static void RegisterTemplate();

private:
    void ChangeToShop(NShopPage page);

    NManagerBase::NTopMenu m_menuType = NManagerBase::NTopMenu::TopMenu_None;
};

ENG_OPERATIONS(NPanelTopMenu, ENG_OP(Refresh), ENG_OP(UpdatePanelTopMenu), ENG_OP(UpdateWealtInfo),
               ENG_OP(OnClick_ChangeToShopTicket), ENG_OP(OnClick_ChangeToShopJewel),
               ENG_OP(OnClick_ChangeToShopGold), ENG_OP(OnClick_QuickMenu), ENG_OP(OnPress_CheckRuby),
               ENG_OP(CloseTopMenu))
