/*
 * Runs the shop screen, where tabs choose a page and the page's products fill a frame of slots.
 * The chosen page lives in NShopInven::TryShopPage; tab changes and an arriving catalogue both
 * lead to UpdateSceneShopRootGui, which copies that page, asks ShownProducts for the filtered and
 * sorted rows, fills the slots and sets the top menu. Update checks about once a second whether
 * the catalogue must be requested again. DirtyInfoFlag, raised with such a request, tells the next
 * redraw to keep the scroll position.
 */
#include "client/shop/screens/NSceneShopRootGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/purchase/ProductRules.h"
#include "client/shop/screens/NShopManager.h"
#include "client/shop/screens/NShopProductFrameGui.h"
#include "client/shop/screens/NShopProductGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/WebView.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsYes(const std::string& text) {
    // Only a single letter counts: "Y" and "y" pass, while "yes" and an empty text do not. The
    // cast is needed because tolower is undefined for negative char values.
    return text.size() == 1 && std::tolower(static_cast<unsigned char>(text[0])) == 'y';
}

// The order of marks: 1, then 3, then 2, then any other mark, then none.
int MarkRank(int productIndex) {
    // A product without a mark is treated as mark 0 and ranks last. Marks 2, 0, 1, 3 and 7 get
    // ranks 2, 4, 0, 1 and 3, so they are listed as 1, 3, 2, 7, 0.
    const int mark = product_rules::MarkOf(productIndex).value_or(0);
    switch (mark) {
        case 0:
            return 4;
        case 1:
            return 0;
        case 3:
            return 1;
        case 2:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

void NSceneShopRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneShopRootGui>(this);
    m_CommercialLawURL = eng::Platform::Config().Get("shop.commercialLawUrl");
}

void NSceneShopRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NSceneShopRootGui::Start() {
    NGuiBase::Start();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The chance and item tables are for staff accounts (QA and above).
    const bool staff = user && static_cast<int>(user->m_UserType) > 4;
    // With no user the account counts as not staff, and both buttons are hidden.
    for (auto* button : {&m_BtnChanceObj, &m_BtnItemObj}) {
        if (eng::SceneObject* shown = button->Get()) {
            shown->SetActive(staff);
        }
    }
    // Switching the tab on rebuilds the list through its change handler, so this comes before the
    // frame's position is reset.
    UpdateTabPage();
    if (NShopProductFrameGui* frame = m_ShopProductFrameGui.Get()) {
        frame->StartTask(frame->ResetPositionCo(), "ResetPositionCo");
    }
    if (eng::SceneObject* law = m_BtnCommercialLaw.Get()) {
        law->SetActive(true);
    }
}

void NSceneShopRootGui::Update() {
    // The body sets the timer to 1, so it runs at most once per frame. After a frame of 3 seconds
    // the timer stands near -2 and the next frame makes one check, without making up for the
    // missed ones. Unscaled time keeps the check going when game time is slowed or stopped.
    while (m_LastUpdateTime <= 0.0f) {
        m_LastUpdateTime = 1.0f;
        UpdateShopInfo();
    }
    m_LastUpdateTime -= eng::Time::UnscaledDeltaTime();
}

void NSceneShopRootGui::UpdateShopInfo() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->UpdateChangeLoginTime();
    }
    NShopInven& shop = NShopInven::Instance();
    NSession* session = NSession::sm_Session();
    // Only a signed-in session can ask; before the login answer the catalogue comes with the lobby.
    if (shop.DirtyDay && session && !session->SessoinKey().empty()) {
        // Cleared before the request starts, so the check a second later does not send another.
        // While no session is signed in the flag stays up, and the request goes out at the first
        // check after sign-in.
        shop.DirtyDay = false;
        shop.DirtyInfoFlag = true;
        session->StartTask(session->Process_ShopInfo(), "Process_ShopInfo");
    }
}

void NSceneShopRootGui::UpdateTabPage() {
    NShopInven& shop = NShopInven::Instance();
    // With no page asked for, the shop opens on the package page. The choice is written back to
    // the shared state because the redraw reads it from there.
    if (shop.TryShopPage == NShopPage::ShopPage_None) {
        shop.TryShopPage = NShopPage::ShopPage_Package;
    }
    m_ShopPage = shop.TryShopPage;
    const auto page = static_cast<std::size_t>(m_ShopPage);
    eng::GuiToggle* toggle = page < m_ShopButtonList.size() ? m_ShopButtonList[page].Get() : nullptr;
    // A tab that is already on is left alone, and in that case nothing is rebuilt from here.
    if (toggle && !toggle->Value()) {
        toggle->Set(true);  // its change handler rebuilds the list
    }
}

void NSceneShopRootGui::OnChangeToggle_ShopPage(int tabPage) {
    if (tabPage < 0 || static_cast<std::size_t>(tabPage) >= m_ShopButtonList.size()) {
        return;
    }
    // Pages without a tab have an empty reference in the list and stop here. So does a tab that
    // was just switched off, which leaves the redraw to the tab that was switched on.
    const eng::GuiToggle* toggle = m_ShopButtonList[static_cast<std::size_t>(tabPage)].Get();
    if (!toggle || !toggle->Value()) {
        return;
    }
    NShopInven::Instance().TryShopPage = static_cast<NShopPage>(tabPage);
    m_ShopPage = NShopInven::Instance().TryShopPage;
    UpdateSceneShopRootGui();
    NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::None);
}

// Tells whether the player has used up a product's purchase limit. A store record, when there is
// one, decides alone; otherwise the row's own limit does. Purchases are counted in the held
// instance, so a product the catalogue does not hold is not sold out.
bool NSceneShopRootGui::IsSoldOut(const NProductData* row) {
    if (!row) {
        return false;
    }
    const NShopInven& shop = NShopInven::Instance();
    // The shared pointer has to stay in scope, since held points into the instance it keeps alive.
    const std::shared_ptr<NProductInstance> heldInst = shop.FindProductInst(row->m_ProductIndex);
    const NetShopInfo* held = heldInst ? &heldInst->BaseInfo() : nullptr;
    if (const NetCashProductInfo* record = shop.FindCashProductInfo(row->m_ProductIndex)) {
        // With a limit of 3, three purchases leave 0 and the product is sold out, while two leave
        // 1 and it is not. A sell_restrict outside 1 to 4 means the count is not applied at all.
        return held && static_cast<int>(record->sell_restrict_cnt) - held->BuyCount < 1 &&
               record->sell_restrict >= 1 && record->sell_restrict <= 4;
    }
    using T = NProductType;
    const T type = row->m_ProductType;
    // The same arithmetic on the row's own maximum, applied to the four limited types; for other
    // types the purchase count has no effect.
    return held && row->m_maxBuy - held->BuyCount < 1 &&
           (type == T::LimitCountMonth || type == T::LimitCountWeek || type == T::LimitCountDay ||
            type == T::LimitCountAccount);
}

// Negative means p1 comes first. Sold-out state outweighs the mark, and the mark outweighs the
// page slot: an unmarked product in slot 9 that can still be bought comes before a sold-out one
// with mark 1 in slot 1. Sorting needs the result to flip sign when the arguments are swapped, so
// a new criterion must treat both sides alike.
int NSceneShopRootGui::SortProduct(const NProductData& p1, const NProductData& p2) {
    const bool sold1 = IsSoldOut(&p1);
    const bool sold2 = IsSoldOut(&p2);
    if (sold1 != sold2) {
        return sold1 ? 1 : -1;
    }
    const int rank1 = MarkRank(p1.m_ProductIndex);
    const int rank2 = MarkRank(p2.m_ProductIndex);
    if (rank1 != rank2) {
        return rank1 < rank2 ? -1 : 1;
    }
    return p1.m_PageSlot < p2.m_PageSlot ? -1 : p1.m_PageSlot > p2.m_PageSlot ? 1 : 0;
}

std::vector<std::shared_ptr<const NProductData>> NSceneShopRootGui::ShownProducts(NShopPage page) {
    std::vector<std::shared_ptr<const NProductData>> shown;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return shown;
    }
    const NShopInven& shop = NShopInven::Instance();
    // Read once, so that all rows are judged against the same moment.
    const eng::DateTime now = product_rules::Now();
    for (const auto& row : data->FindProductDataList(page)) {
        if (!row || row->m_SellingState == NSellingState::None) {
            continue;
        }
        // The store's switch and show window apply only to products with a store record. Others
        // pass on their selling state alone.
        if (const NetCashProductInfo* record = shop.FindCashProductInfo(row->m_ProductIndex)) {
            if (!IsYes(record->use_yn) || !product_rules::InShowWindow(*record, now)) {
                continue;
            }
        }
        if (row->m_needProduct > 0) {
            // A follow-up shows once its predecessor was bought, in the predecessor's place.
            const std::shared_ptr<NProductInstance> beforeInst = shop.FindProductInst(row->m_needProduct);
            const NetShopInfo* before = beforeInst ? &beforeInst->BaseInfo() : nullptr;
            if (!before || before->BuyCount == 0) {
                continue;
            }
            // Only rows listed so far are searched, so the data must hold a predecessor ahead of
            // its follow-up. In a chain A, B, C with A and B bought, B removes A and then C
            // removes B, which leaves C alone.
            const auto predecessor = std::find_if(shown.begin(), shown.end(), [&row](const auto& listed) {
                return listed->m_ProductIndex == row->m_needProduct;
            });
            if (predecessor != shown.end()) {
                shown.erase(predecessor);
            }
        }
        shown.push_back(row);
    }
    // Products that compare equal keep the order of the data list.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return SortProduct(*a, *b) < 0; });
    return shown;
}

void NSceneShopRootGui::OnShopInfoReceived() {
    const auto page = static_cast<std::size_t>(NShopInven::Instance().TryShopPage);
    eng::GuiToggle* toggle = page < m_ShopButtonList.size() ? m_ShopButtonList[page].Get() : nullptr;
    if (toggle && !toggle->Value()) {
        toggle->Set(true);
    }
    // Needed even though a tab change redraws too: when the page's tab was already on, no change
    // handler runs and the new catalogue would not appear.
    UpdateSceneShopRootGui();
}

void NSceneShopRootGui::UpdateSceneShopRootGui() {
    NShopProductFrameGui* frame = m_ShopProductFrameGui.Get();
    if (!frame) {
        return;
    }
    m_ShopPage = NShopInven::Instance().TryShopPage;
    frame->UnActiveChild();
    NShopInven& shop = NShopInven::Instance();
    for (const auto& row : ShownProducts(m_ShopPage)) {
        eng::SceneObject* slot = frame->AddItemSelf();
        NShopProductGui* widget = slot ? slot->GetComponent<NShopProductGui>() : nullptr;
        // Without a usable slot the filling stops and the remaining products are left out, but the
        // position and the top menu are still brought up to date.
        if (!widget) {
            break;
        }
        // Slots are reused between pages, so the name is set again on each fill to carry the
        // current product's index, and Clear runs before the new product goes in.
        slot->SetName(std::string(kSlotName) + std::to_string(row->m_ProductIndex));
        widget->Clear();
        // A product the catalogue holds shows the catalogue's own instance, which purchases update in place.
        if (std::shared_ptr<NProductInstance> held = shop.FindProductInst(row->m_ProductIndex)) {
            widget->UpdateProduct(std::move(held));
        } else {
            widget->UpdateProduct(row);
        }
    }
    if (shop.DirtyInfoFlag) {
        // A refresh of the same page (a new day, a purchase) keeps the player's place in the list.
        shop.DirtyInfoFlag = false;
        frame->RePosition(true);
        if (eng::GuiScrollView* view = frame->mScrollView.Get()) {
            // Leftover momentum or a running spring would carry the list away from the place just
            // kept.
            view->SetMomentum(eng::Vector3(0.0f));
            view->DisableSpring();
        }
    } else {
        frame->ResetPosition();
    }
    // The top menu of the page, set only when it changes.
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        using M = NManagerBase::NTopMenu;
        // Pages not named here, gold and ruby among them, share the last menu, and so would a
        // newly added page.
        const M type = m_ShopPage == NShopPage::ShopPage_Ticket    ? M::TopMenu_AS_G_R_H
                       : m_ShopPage == NShopPage::ShopPage_Trophy  ? M::TopMenu_R_RS1_RS2_RS3_C
                       : m_ShopPage == NShopPage::ShopPage_Package ? M::TopMenu_AS_R_H_T_DS
                                                                   : M::TopMenu_AS_G_R_D;
        if (manager->m_TopMenu != type) {
            manager->m_TopMenu = type;
            manager->SetTopMenuGui(type);
        }
    }
}

void NSceneShopRootGui::OnClick_ChangePreStage() {
    if (NShopManager* manager = NShopManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}

void NSceneShopRootGui::OnClick_ShowChanceTable() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kChanceTablePath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneShopRootGui::OnClick_ShowItemTable() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kItemTablePath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneShopRootGui::OnClick_CommercialLaw(std::string_view url) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // The address is a setting: only a secure one the web view may open is shown.
    if (url.empty() || !manager || !url.starts_with("https://") || !eng::WebView::IsOpenableAddress(url)) {
        return;
    }
    eng::SceneObject* pushed = manager->PushDialog(NWebPage::kPrefabPath, GameLoad::CachingType::Mortality_LoadStep);
    if (NWebPage* page = pushed ? pushed->GetComponent<NWebPage>() : nullptr) {
        page->SetTITLE(NUtil::Localize("Commercial_Law_Jp"));
        page->SetURL(url, true);
    }
}

void NSceneShopRootGui::RegisterTemplate() {
    NShopProductGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneShopRootGui>();
        // Below the top menu's counters, as every screen's back button stands.
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "OnClick_ChangePreStage",
                                    "Tag_Back");
        // The tabs of the pages the sample shop sells on, each captioned with its page's name.
        screen->m_ShopButtonList.resize(static_cast<std::size_t>(NShopPage::ShopPage_Max));
        const NShopPage pages[] = {NShopPage::ShopPage_Package, NShopPage::ShopPage_Ticket,
                                   NShopPage::ShopPage_Jewel, NShopPage::ShopPage_Gold,
                                   NShopPage::ShopPage_Ruby};
        // The tabs stand 140 apart, at -420, -280, -140, 0 and 140.
        float x = -420.0f;
        for (NShopPage page : pages) {
            const std::string name = eng::EnumToString(page);
            const std::string caption = "Label_" + name;
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "Tab_" + name, x, 260.0f, 7, caption.c_str());
            const int number = static_cast<int>(page);
            // The page number is copied into each handler, so every tab reports its own page. The
            // screen is captured as a plain pointer, which relies on it living as long as the tabs
            // under the same root.
            toggle->onChange.emplace_back([screen, number] { screen->OnChangeToggle_ShopPage(number); });
            screen->m_ShopButtonList[static_cast<std::size_t>(page)] = eng::Ref<eng::GuiToggle>(toggle);
            x += 140.0f;
        }
        // One object holds the slots' grid and scrolls them: the slots stay "ProductList/NShopProductGui...".
        eng::SceneObject* list = NMessageBoxSlots::AddChild(root, "ProductList", 0.0f, 150.0f);
        NShopProductFrameGui* frame = NShopProductFrameGui::AddTo(*list);
        screen->m_ShopProductFrameGui = eng::Ref<NShopProductFrameGui>(frame);
        // The button's scene object is kept rather than the button, because Start shows or hides
        // the whole object.
        screen->m_BtnChanceObj = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_ChanceTable", 400.0f, -300.0f, screen,
                                         "OnClick_ShowChanceTable", "Tag_Chance")
                 ->Owner());
        screen->m_BtnCommercialLaw = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_CommercialLaw", 240.0f, -300.0f, screen,
                                         "OnClick_CommercialLawPage", "Commercial_Law_Jp")
                 ->Owner());
        screen->m_BtnItemObj = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_ItemTable", 560.0f, -300.0f, screen,
                                         "OnClick_ShowItemTable", "Tag_Item")
                 ->Owner());
    });
}
