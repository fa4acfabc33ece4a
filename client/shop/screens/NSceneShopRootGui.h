#pragma once

#include "client/data/NShopPage.h"
#include "client/gui/NGuiBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NShopProductFrameGui;
struct NProductData;

namespace eng {
class GuiToggle;
}  // namespace eng

// The shop scene's root screen: the page tabs, the list of the chosen page's product slots (on sale, shown,
// follow-ups once their predecessor was bought, sorted unsold first, then by mark and slot), the top menu
// of the page, and a check for a new server day once a second.
class NSceneShopRootGui : public NGuiBase {
    ENG_CLASS(NSceneShopRootGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NSceneShopRootGui.prefab";
    static constexpr const char* kSlotName = "NShopProductGui";
    static inline eng::Ref<NSceneShopRootGui> sm_Instance;

    // The page whose tab the screen shows.
    NShopPage m_ShopPage = NShopPage::ShopPage_None;
    // The page toggles by page value (missing pages have none).
    std::vector<eng::Ref<eng::GuiToggle>> m_ShopButtonList;
    // The list of product slots (pooled in its grid) and its scroll view.
    eng::Ref<NShopProductFrameGui> m_ShopProductFrameGui;
    eng::Ref<eng::SceneObject> m_BtnChanceObj, m_BtnItemObj, m_BtnCommercialLaw;
    // The commercial-law page's address (the setting "shop.commercialLawUrl"); only an https address the web
    // view may open is opened.
    std::string m_CommercialLawURL;
    // Seconds to the next day check.
    float m_LastUpdateTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Switches on the tab of the shop's page to try (the package page when none is chosen); an already
    // selected tab rebuilds nothing.
    void UpdateTabPage();
    void OnChangeToggle_ShopPage(int tabPage);
    // Lists the page tried (`NShopInven::TryShopPage`).
    void UpdateSceneShopRootGui();
    // A catalogue answer: the tab of the page tried is switched on when it is off (an out-of-range page
    // leaves the tabs alone), then the list is rebuilt.
    void OnShopInfoReceived();
    // The new-day check: a new server date refreshes the catalogue, keeping the list's place.
    void UpdateShopInfo();
    static bool IsSoldOut(const NProductData* row);
    // Negative puts p1 first: unsold first, then mark 1, 3, 2, other marks, unmarked, then page slot.
    static int SortProduct(const NProductData& p1, const NProductData& p2);
    // The rows the page lists, in order.
    static std::vector<std::shared_ptr<const NProductData>> ShownProducts(NShopPage page);
    void OnClick_ChangePreStage();
    void OnClick_ShowChanceTable();
    // Pushes the item table dialog on the current manager.
    void OnClick_ShowItemTable();
    // The commercial-law page in the web page dialog, with its back button.
    void OnClick_CommercialLaw(std::string_view url);
    // The button's binding: the screen's own address.
    void OnClick_CommercialLawPage() { OnClick_CommercialLaw(m_CommercialLawURL); }
    static constexpr const char* kItemTablePath = "bundle/gui/etc/NPanelItemTableDlg.prefab";
    static constexpr const char* kChanceTablePath = "bundle/gui/etc/NPanelChanceTableDlg";

    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneShopRootGui, ENG_OP(UpdateTabPage), ENG_OP(OnClick_ChangePreStage),
               ENG_OP(OnClick_ShowChanceTable), ENG_OP(OnClick_ShowItemTable), ENG_OP(OnClick_CommercialLawPage))
