/*
 * Builds a tab and a hidden page for each listed product and keeps the two in maps under the same
 * product index. Control runs through the toggles: UpdateGui rebuilds everything and switches one
 * toggle on, its change handler calls OnToggle_Page, and that shows the page and fills it through
 * InitPage. UpdatePage later refreshes the shown page and the marks without rebuilding. The maps
 * must be emptied before InitProduct runs for a rebuild, since it skips any index it still finds
 * in them.
 */
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"

#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/shop/packages/pages/NPackageAdvantureGui.h"
#include "client/shop/packages/pages/NPackageAttendanceGui.h"
#include "client/shop/packages/pages/NPackageRubyGui.h"
#include "client/shop/packages/screen/NPackageTabGui.h"
#include "client/shop/packages/screen/NShopPackageManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

using NAttendanceType = NAttendanceData::NAttendanceType;

// The package kinds this screen lists of each page.
bool Listed(const NProductData& row, NShopPage page, bool isAttendance) {
    // The kind is read from the product itself, so one shop page can hold products that this
    // screen leaves out.
    const NAttendanceType attendance = NShopPackageInven::GetAttenceTypeFromProduct(&row);
    if (isAttendance) {
        // In this mode the shop page is not looked at: every kind but PackageDay7 passes.
        return attendance != NAttendanceType::PackageDay7;
    }
    if (page == NShopPage::ShopPage_Daily) {
        return attendance == NAttendanceType::DailyRuby || attendance == NAttendanceType::DailyGold ||
               attendance == NAttendanceType::DailyExpGoldBuff ||
               attendance == NAttendanceType::DailyAdApBuff;
    }
    if (page == NShopPage::ShopPage_Achievement) {
        const NAchieveType kind = NShopPackageInven::GetArchiveTypeFromProduct(&row);
        return kind == NAchieveType::AdventurePackage || kind == NAchieveType::LevelPackage;
    }
    // Shop pages other than the daily and the achievement one are not filtered by kind.
    return true;
}

}  // namespace

void NSceneShopPackageRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneShopPackageRootGui>(this);
}

void NSceneShopPackageRootGui::OnDestroy() {
    // Only the registered screen empties the slot; if another one has already taken it in Awake,
    // that one stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneShopPackageRootGui::Start() {
    NSceneRootGuiBase::Start();
    UpdateGui();
}

void NSceneShopPackageRootGui::UpdateGui() {
    NAddScrollViewItem* frame = m_FrameTab.Get();
    if (!frame) {
        return;
    }
    // Old tabs and pages go before new ones are made, so the column and the right frame never hold
    // two sets at once.
    frame->ClearScrollView();
    for (auto& [index, page] : m_PageList) {
        if (eng::SceneObject* live = page.Get()) {
            eng::World::DestroyImmediate(live);
        }
    }
    // These entries would make InitProduct take every product for a duplicate and build nothing.
    m_TabList.clear();
    m_PageList.clear();
    // The order decides the column: achievement tabs are added above daily ones, and a product
    // found under both shop pages gets its tab from the achievement pass.
    InitProduct(NShopPage::ShopPage_Achievement, false);
    InitProduct(NShopPage::ShopPage_Daily, false);
    frame->ResetPosition();
    auto toggleOf = [](const eng::Ref<NPackageTabGui>& tab) {
        return tab.Get() ? tab->m_Toggle.Get() : nullptr;
    };
    // LastTabIndex is looked up as a product index, not as a position in the column. A product
    // that is no longer listed, or whose tab has no toggle, falls through to the loop below.
    const auto last = m_TabList.find(NShopPackageInven::Instance().LastTabIndex);
    if (eng::GuiToggle* toggle = last != m_TabList.end() ? toggleOf(last->second) : nullptr) {
        toggle->Set(true);
        return;
    }
    // The map is sorted by product index, so the fallback is the lowest index with a live toggle,
    // not necessarily the topmost tab. If 305 was added first and 120 after it, 120 is switched
    // on.
    for (const auto& [index, tab] : m_TabList) {
        if (eng::GuiToggle* toggle = toggleOf(tab)) {
            toggle->Set(true);
            return;
        }
    }
}

void NSceneShopPackageRootGui::InitProduct(NShopPage shopPage, bool isAttendance) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NAddScrollViewItem* frame = m_FrameTab.Get();
    if (!data || !frame) {
        return;
    }
    for (const auto& row : data->FindProductDataList(shopPage)) {
        if (!row || row->m_SellingState == NSellingState::None || !Listed(*row, shopPage, isAttendance)) {
            continue;
        }
        const int index = row->m_ProductIndex;
        // A product listed twice is a fault of the table: its first tab stands, the list goes on.
        if (m_TabList.count(index) || m_PageList.count(index)) {
            eng::Log::Warning("NSceneShopPackageRootGui::InitProduct: product {} is listed twice", index);
            continue;
        }
        eng::SceneObject* item = frame->AddItemSelf();
        if (!item) {
            continue;
        }
        item->SetActive(true);
        item->SetName("Tab" + std::to_string(index));
        if (auto* tab = item->GetComponent<NPackageTabGui>()) {
            tab->SetData(row);
            if (eng::GuiToggle* toggle = tab->m_Toggle.Get()) {
                // The handler carries the product index rather than the tab or page, so
                // OnToggle_Page looks both up when it runs and can ignore an index that has left
                // the maps.
                toggle->onChange.emplace_back([this, index] { OnToggle_Page(index); });
            }
            m_TabList[index] = eng::Ref<NPackageTabGui>(tab);
        }
        // The shop page picks the template. A shop page that is neither daily nor achievement
        // leaves this null, and its products get a tab with no page behind it.
        const std::optional<NObjectTemplate>* prefab = nullptr;
        if (shopPage == NShopPage::ShopPage_Daily) {
            prefab = NShopPackageInven::GetAttenceTypeFromProduct(row.get()) == NAttendanceType::PackageDay7
                         ? &m_Package7DayPrefab
                         : &m_PackageRubyPrefab;
        } else if (shopPage == NShopPage::ShopPage_Achievement) {
            prefab = &m_PackageAchievePrefab;
        }
        // Two separate checks: a template was chosen for this shop page, and the chosen optional
        // holds one.
        eng::SceneObject* page = prefab && *prefab && m_FrameRight
                                     ? NGuiBase::AddChild(m_FrameRight.Get(), **prefab, false)
                                     : nullptr;
        if (page) {
            page->SetName("Page" + std::to_string(index));
            // Pages are built hidden; OnToggle_Page is the one place that shows them.
            page->SetActive(false);
        }
        // An empty reference is stored as well. It marks the index as built, and lets
        // OnToggle_Page hide the other pages even when this one could not be made.
        m_PageList[index] = eng::Ref<eng::SceneObject>(page);
    }
}

void NSceneShopPackageRootGui::InitPage(eng::SceneObject& page, int shopIndex, bool initAttendance) {
    // The component found on the page decides what runs, so callers need not know the page's kind.
    // Adventure and ruby pages get Init on each call, while the attendance page gets it only when
    // `initAttendance` is set. Init comes before UpdateGui so that the page draws the product it
    // was just given.
    if (auto* adventure = page.GetComponent<NPackageAdvantureGui>()) {
        adventure->Init(shopIndex);
        adventure->UpdateGui();
    }
    if (auto* ruby = page.GetComponent<NPackageRubyGui>()) {
        ruby->Init(shopIndex);
        ruby->UpdateGui();
    }
    if (auto* attendance = page.GetComponent<NPackageAttendanceGui>()) {
        if (initAttendance) {
            attendance->Init(shopIndex);
        }
        attendance->UpdateGui();
    }
}

void NSceneShopPackageRootGui::OnToggle_Page(int shopIndex) {
    const auto tab = m_TabList.find(shopIndex);
    const auto page = m_PageList.find(shopIndex);
    if (tab == m_TabList.end() || page == m_PageList.end()) {
        return;
    }
    // The change runs for the toggle switched off too.
    const eng::GuiToggle* toggle = tab->second.Get() ? tab->second->m_Toggle.Get() : nullptr;
    // Going from tab 12 to tab 15 can run this for both. The call for 12 stops here because its
    // toggle is off, so 15 ends up as the current index whichever call comes first. A tab without
    // a toggle counts as switched on.
    if (toggle && !toggle->Value()) {
        return;
    }
    // Set before the page is looked at, so the index follows the chosen tab even when its page
    // object is gone.
    m_CurShopIndex = shopIndex;
    for (auto& [index, object] : m_PageList) {
        if (eng::SceneObject* live = object.Get()) {
            live->SetActive(false);
        }
    }
    eng::SceneObject* shown = page->second.Get();
    if (!shown) {
        return;
    }
    shown->SetActive(true);
    // Choosing a tab is the case that initialises the attendance page too; UpdatePage passes
    // false.
    InitPage(*shown, shopIndex, true);
}

void NSceneShopPackageRootGui::UpdatePage() {
    const auto page = m_PageList.find(m_CurShopIndex);
    // With no tab chosen yet the index is 0 and the method ends here, before the marks are
    // refreshed.
    if (m_CurShopIndex == 0 || page == m_PageList.end()) {
        return;
    }
    if (eng::SceneObject* shown = page->second.Get()) {
        // The attendance page is only redrawn here, keeping the state its Init set up when the tab
        // was chosen.
        InitPage(*shown, m_CurShopIndex, false);
    }
    UpdateNewMark();
}

void NSceneShopPackageRootGui::UpdateNewMark() {
    for (auto& [index, tab] : m_TabList) {
        if (NPackageTabGui* live = tab.Get()) {
            live->UpdateGui();
        }
    }
}

void NSceneShopPackageRootGui::OnClick_ChangePreStage() {
    if (NShopPackageManager* manager = NShopPackageManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}

void NSceneShopPackageRootGui::OnClick_Policy() {
    NShopInven::OpenWebPagePolicy();
}

void NSceneShopPackageRootGui::RegisterTemplate() {
    // The tab and page templates are registered ahead of the screen's own, whose builder looks
    // them up with Find.
    NPackageTabGui::RegisterTemplate();
    NPackageRubyGui::RegisterTemplate();
    NPackageAdvantureGui::RegisterTemplate();
    NPackageAttendanceGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneShopPackageRootGui>();
        // Below the top menu's counters, as every screen's back button stands, above the tab column.
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_ChangePreStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Policy", 560.0f, -330.0f, screen, "OnClick_Policy",
                                    "Label_Shop_Policy");
        // The tab column scrolls on the left; the pages stand on the right.
        eng::SceneObject* tabs = NMessageBoxSlots::AddChild(root, "TabList", -480.0f, 210.0f);
        auto* grid = tabs->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        // The tab template's box is 220 by 70, so cells of 240 by 80 leave a gap of 10 between one
        // tab and the next below it.
        grid->SetCellHeight(80.0f);
        grid->SetCellWidth(240.0f);
        auto* view = tabs->AddComponent<eng::GuiScrollView>();
        view->SetMovement(eng::GuiScrollView::Movement::Vertical);
        auto* frame = tabs->AddComponent<NAddScrollViewItem>();
        frame->mGrid = eng::Ref<eng::GuiGrid>(grid);
        frame->mScrollView = eng::Ref<eng::GuiScrollView>(view);
        frame->mChildPrefab = NObjectTemplate::Find(NPackageTabGui::kPath);
        screen->m_FrameTab = eng::Ref<NAddScrollViewItem>(frame);
        screen->m_FrameRight =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "FrameRight", 160.0f, 0.0f));
        screen->m_PackageAchievePrefab = NObjectTemplate::Find(NPackageAdvantureGui::kPath);
        screen->m_PackageRubyPrefab = NObjectTemplate::Find(NPackageRubyGui::kPath);
        screen->m_Package7DayPrefab = NObjectTemplate::Find(NPackageAttendanceGui::kPath);
    });
}
