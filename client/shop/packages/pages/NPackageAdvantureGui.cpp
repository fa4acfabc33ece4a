/*
 * Fills a shop page for one achievement package, chosen by product index, and lists that package's
 * achievements as rows. Init is the entry point: it registers the page, offers candidate products
 * to UpdateProduct, then scrolls to a row whose reward waits. UpdateProduct drops products whose
 * selling state is None or whose index differs, and for the one left sets up the matching section,
 * its price and the rows. The product it keeps is what OnClick_Buy later passes on for purchase.
 * RegisterTemplate describes how to build the widgets that the other methods write to.
 */
#include "client/shop/packages/pages/NPackageAdvantureGui.h"

#include "client/base/NUtil.h"
#include "client/data/NAchieveData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/packages/pages/NPackageAdvantureConditionGui.h"
#include "client/shop/packages/pages/PackagePageParts.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

// Undoes the registration made in Init, using the same slot and this page, before the base class
// does its own teardown.
void NPackageAdvantureGui::OnDestroy() {
    NSceneShopPackageRootGui::UnregisterPage(&NSceneShopPackageRootGui::PackageAdvantureGui, this);
    NGuiBase::OnDestroy();
}

void NPackageAdvantureGui::Init(int index) {
    NSceneShopPackageRootGui::RegisterPage(&NSceneShopPackageRootGui::PackageAdvantureGui, this);
    m_Index = index;
    NAddScrollViewItem* frame = m_FrameReward.Get();
    // Has to come before the products are offered, because UpdateProduct adds rows and removes
    // none.
    package_parts::StartRows(m_TxPolicy.Get(), frame);
    m_ConditionGuiList.clear();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    // Both loops can pass whole lists, since UpdateProduct ignores products whose index is not
    // m_Index. With m_Index 40, a list of 39, 40 and 41 fills the page from 40 alone.
    for (const auto& product : data->FindProductDataList(NShopPage::ShopPage_Achievement)) {
        UpdateProduct(product);
    }
    for (const auto& product : data->FindProductDataList(NShopPage::ShopPage_Daily)) {
        if (NShopPackageInven::GetAttenceTypeFromProduct(product.get()) ==
            NAttendanceData::NAttendanceType::PackageDay7) {
            UpdateProduct(product);
        }
    }
    // The first row whose achievement is done and not yet taken comes into view.
    m_FocusedRow.Reset();
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    eng::GuiGrid* grid = frame ? frame->mGrid.Get() : nullptr;
    if (grid && achievements) {
        // Walks the grid's children in order, once the rows exist. Inactive children, and children
        // without the row component or achievement data, give a null and are passed over, as are
        // achievements the player has no instance of.
        for (int at = 0; at < grid->Owner().ChildCount(); ++at) {
            eng::SceneObject* item = grid->Owner().GetChild(at);
            auto* row =
                item && item->ActiveSelf() ? item->GetComponent<NPackageAdvantureConditionGui>() : nullptr;
            const NAchieveInven::AchieveInstance* mine =
                row && row->ArchiveData()
                    ? achievements->FindAchieveInstances(row->ArchiveData()->m_AchieveDataIndex)
                    : nullptr;
            if (mine && mine->State() == NAchieveState::Complete) {
                m_FocusedRow = eng::Ref<eng::SceneObject>(item);
                break;
            }
        }
    }
    if (frame) {
        // The list goes back to its start first and the focus is applied after that; in the other
        // order the reset could undo the scroll. UpdateCOC receives null when no row waits.
        frame->ResetPosition();
        frame->UpdateCOC(m_FocusedRow.Get());
    }
}

void NPackageAdvantureGui::UpdateProduct(const std::shared_ptr<const NProductData>& productData) {
    if (!productData || productData->m_SellingState == NSellingState::None ||
        productData->m_ProductIndex != m_Index) {
        return;
    }
    // Kept for OnClick_Buy, which has no argument to tell it the product.
    m_ProductData = productData;
    // Both sections are hidden before one is chosen, so a page set up again for the other kind
    // does not show two.
    package_parts::Show(m_ObjAdvanture, false);
    package_parts::Show(m_ObjLevel, false);
    eng::GuiButton* button = nullptr;
    eng::GuiLabel* price = nullptr;
    eng::GuiSprite* jewel = nullptr;
    // For any other type the three pointers stay null and both sections stay hidden, hence the
    // null tests on button, price and jewel below.
    switch (NShopPackageInven::GetArchiveTypeFromProduct(productData.get())) {
        case NAchieveType::LevelPackage:
            package_parts::Show(m_ObjLevel, true);
            button = m_BtnBuy_Level.Get();
            price = m_TxPrice_Level.Get();
            jewel = m_spJewel_Level.Get();
            package_parts::Write(m_TxLvDesc, NUtil::Localize(productData->m_ProductDesc));
            package_parts::Write(m_TxLvDesc_Detail, NUtil::Localize(productData->m_ProductDetailDesc));
            break;
        case NAchieveType::AdventurePackage:
            package_parts::Show(m_ObjAdvanture, true);
            button = m_BtnBuy_Advanture.Get();
            price = m_TxPrice_Advanture.Get();
            jewel = m_spJewel_Advanture.Get();
            package_parts::Write(m_TxAdvDesc, NUtil::Localize(productData->m_ProductDesc));
            package_parts::Write(m_TxAdvDesc_Detail, NUtil::Localize(productData->m_ProductDetailDesc));
            break;
        default:
            break;
    }
    // A bought package has its button switched off and its label says so in place of a price; the
    // jewel icon is hidden because there is no amount left to mark.
    const bool bought = NShopPackageInven::IsBought(m_Index);
    if (button) {
        NGuiBase::SwitchButton(*button, !bought);
    }
    if (bought) {
        if (price) {
            package_parts::PlaceLabelAt(*price, 0.0f);
            price->SetText(NUtil::Localize("Label_Purchase_Complete"));
        }
        if (jewel) {
            jewel->Owner().SetActive(false);
        }
    } else if (NShopInven::Instance().FindCashProductInfo(m_Index)) {
        // Cash information for the index takes precedence over a jewel price. A product with
        // neither, say no cash entry and a jewel price of 0, leaves the price label and icon as
        // they were.
        package_parts::ShowPrice(price, jewel, *productData, false);
    } else if (productData->GetJewelPrice(true) > 0) {
        package_parts::ShowPrice(price, jewel, *productData, true);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    NAddScrollViewItem* frame = m_FrameReward.Get();
    for (int id : productData->m_AchieveList) {
        const auto row = data ? data->FindAchieveDataMap(id) : nullptr;
        // Tested before AddItemSelf, so an id without achievement data does not leave an empty row
        // behind.
        if (!row || !frame) {
            continue;
        }
        eng::SceneObject* item = frame->AddItemSelf();
        auto* condition = item ? item->GetComponent<NPackageAdvantureConditionGui>() : nullptr;
        if (!condition) {
            continue;
        }
        item->SetActive(true);
        item->SetName("Achieve" + std::to_string(row->m_AchieveDataIndex));
        condition->Init(row);
        condition->SetName(NUtil::Localize(row->m_NameNs));
    }
    package_parts::Write(m_TxName, productData->GetProductNameNS());
    package_parts::ReplacePicture(m_PrefabProductContainer, m_ObjProductIcon, *productData);
}

void NPackageAdvantureGui::OnClick_Buy() {
    // Passes the product last accepted by UpdateProduct, or null if none has been.
    package_parts::OpenPurchase(m_ProductData.get());
}

void NPackageAdvantureGui::RegisterTemplate() {
    NPackageAdvantureConditionGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NPackageAdvantureGui>();
        page->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 260.0f));
        page->m_TxPolicy = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPolicy", -300.0f));
        page->m_PrefabProductContainer =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ProductContainer", -300.0f, 200.0f));
        // Pointers to members let one loop build both sections: each entry names the page fields
        // its widgets are stored in.
        struct Section {
            const char* name;
            eng::Ref<eng::SceneObject> NPackageAdvantureGui::*object;
            eng::Ref<eng::GuiLabel> NPackageAdvantureGui::*desc;
            eng::Ref<eng::GuiLabel> NPackageAdvantureGui::*detail;
            eng::Ref<eng::GuiButton> NPackageAdvantureGui::*button;
            eng::Ref<eng::GuiLabel> NPackageAdvantureGui::*price;
            eng::Ref<eng::GuiSprite> NPackageAdvantureGui::*jewel;
        };
        const Section sections[] = {
            {"Advanture", &NPackageAdvantureGui::m_ObjAdvanture, &NPackageAdvantureGui::m_TxAdvDesc,
             &NPackageAdvantureGui::m_TxAdvDesc_Detail, &NPackageAdvantureGui::m_BtnBuy_Advanture,
             &NPackageAdvantureGui::m_TxPrice_Advanture, &NPackageAdvantureGui::m_spJewel_Advanture},
            {"Level", &NPackageAdvantureGui::m_ObjLevel, &NPackageAdvantureGui::m_TxLvDesc,
             &NPackageAdvantureGui::m_TxLvDesc_Detail, &NPackageAdvantureGui::m_BtnBuy_Level,
             &NPackageAdvantureGui::m_TxPrice_Level, &NPackageAdvantureGui::m_spJewel_Level},
        };
        for (const Section& s : sections) {
            eng::SceneObject* section = NMessageBoxSlots::AddChild(root, s.name, 0.0f, 0.0f);
            page->*s.object = eng::Ref<eng::SceneObject>(section);
            page->*s.desc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*section, "TxDesc", 220.0f));
            page->*s.detail =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*section, "TxDesc_Detail", 190.0f));
            // Both sections' buttons call the same handler, given by name, so renaming OnClick_Buy
            // means changing this string as well. The TxPrice label made here is looked up again
            // by that name just below.
            eng::GuiButton* buy = NMessageBoxSlots::AddButton(*section, "Btn_Buy", 300.0f, -250.0f, page,
                                                              "OnClick_Buy", "TxPrice", "Label_Buy");
            page->*s.button = eng::Ref<eng::GuiButton>(buy);
            page->*s.price = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(buy->Owner(), "TxPrice"));
            eng::SceneObject* icon = NMessageBoxSlots::AddChild(buy->Owner(), "spJewel", -60.0f, 0.0f);
            auto* sprite = icon->AddComponent<eng::GuiSprite>();
            sprite->SetDimensions(40, 40);
            sprite->SetSpriteName("jewel");
            page->*s.jewel = eng::Ref<eng::GuiSprite>(sprite);
        }
        page->m_FrameReward = eng::Ref<NAddScrollViewItem>(
            package_parts::AddRowList(root, NPackageAdvantureConditionGui::kPath));
    });
}
