/*
 * Runs the page of the seven-day ruby package: a list of daily rows, a buy button with its price,
 * and a day check about once a second. Init builds the rows through InitGui and then calls
 * UpdateGui, which can run again later to refresh the buy section and the rows' claim states
 * without rebuilding them. Update counts down and hands over to UpdateDay, which passes the work
 * to the user and shop models. OnClick_Buy looks the product up anew and sends the purchase once
 * the stage and ruby checks pass.
 */
#include "client/shop/packages/pages/NPackageAttendanceGui.h"

#include "client/app/NApplication.h"
#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/data/NProductData.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/packages/pages/NPackageAttendanceConditionGui.h"
#include "client/shop/packages/pages/PackagePageParts.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

namespace {

using NAttendanceType = NAttendanceData::NAttendanceType;

// The lookup goes by attendance type and not by the page's index; UpdateProduct compares the index
// afterwards.
std::shared_ptr<const NProductData> SevenDayRubyProduct() {
    return NShopPackageInven::GetProductDataFromAttenceType(NAttendanceType::PackageDay7);
}

}  // namespace

void NPackageAttendanceGui::OnDestroy() {
    NSceneShopPackageRootGui::UnregisterPage(&NSceneShopPackageRootGui::PackageAttendanceGui, this);
    NGuiBase::OnDestroy();
}

void NPackageAttendanceGui::Init(int index) {
    NSceneShopPackageRootGui::RegisterPage(&NSceneShopPackageRootGui::PackageAttendanceGui, this);
    m_Index = index;
    NAddScrollViewItem* frame = m_FrameReward.Get();
    package_parts::StartRows(m_TxPolicy.Get(), frame);
    // InitGui appends to this list, so a second Init without the clear would keep entries for the
    // earlier rows.
    m_ConditionGuiList.clear();
    if (NDataManager::sm_Instance) {
        InitGui(SevenDayRubyProduct());
    }
    // Comes after InitGui, so that the refresh also reaches the rows just made.
    UpdateGui();
    if (frame) {
        frame->ResetPosition();
    }
}

void NPackageAttendanceGui::InitGui(const std::shared_ptr<const NProductData>& productData) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Without a board definition no steps are listed, but the name and picture further down depend
    // on productData alone and are still written.
    const auto row = data ? data->FindAttendanceDataMap(NShopPackageInven::ATTENDENCE_7DAY_RUBY) : nullptr;
    NAddScrollViewItem* frame = m_FrameReward.Get();
    if (row && frame) {
        for (const auto& [day, step] : row->m_Step) {
            eng::SceneObject* item = frame->AddItemSelf();
            auto* condition = item ? item->GetComponent<NPackageAttendanceConditionGui>() : nullptr;
            if (!condition) {
                continue;
            }
            item->SetActive(true);
            item->SetName("Day" + std::to_string(step.m_Day));
            // Rows are kept so that UpdateGui can refresh them; a step whose item lacks the row
            // component is left out of the list.
            m_ConditionGuiList.emplace_back(condition);
            condition->UpdateGui(NShopPackageInven::ATTENDENCE_7DAY_RUBY, step, productData);
        }
    }
    if (productData) {
        package_parts::Write(m_TxName, productData->GetProductNameNS());
        package_parts::ReplacePicture(m_PrefabProductContainer, m_ObjProductIcon, *productData);
    }
}

void NPackageAttendanceGui::UpdateGui() {
    if (NDataManager::sm_Instance) {
        if (const auto product = SevenDayRubyProduct()) {
            UpdateProduct(product);
        }
    }
    for (const eng::Ref<NPackageAttendanceConditionGui>& row : m_ConditionGuiList) {
        // A row that no longer exists yields null here and is passed over.
        if (NPackageAttendanceConditionGui* live = row.Get()) {
            live->UpdateGui();
        }
    }
}

void NPackageAttendanceGui::UpdateProduct(const std::shared_ptr<const NProductData>& productData) {
    if (!productData || productData->m_SellingState == NSellingState::None ||
        productData->m_ProductIndex != m_Index) {
        return;
    }
    m_ProductData = productData;
    // Hidden until the type check below passes, so a product of another attendance type shows its
    // texts but no buy section.
    package_parts::Show(m_Obj7Day, false);
    package_parts::Write(m_TxDesc, NUtil::Localize(productData->m_ProductDesc));
    package_parts::Write(m_TxDesc_Detail, NUtil::Localize(productData->m_ProductDetailDesc));
    if (NShopPackageInven::GetAttenceTypeFromProduct(productData.get()) != NAttendanceType::PackageDay7) {
        return;
    }
    package_parts::Show(m_Obj7Day, true);
    eng::GuiLabel* price = m_TxPrice_7Day.Get();
    const NShopInven& shop = NShopInven::Instance();
    // A product with cash information is treated as either bought or not. The jewel path after it
    // counts purchases against m_maxBuy, and a value below 1 there means that no count is printed.
    if (shop.FindCashProductInfo(m_Index)) {
        const bool bought = NShopPackageInven::IsBought(m_Index);
        package_parts::Enable(m_BtnBuy_7Day, !bought);
        if (bought) {
            package_parts::Write(m_TxPrice_7Day, NUtil::Localize("Label_Purchase_Complete"));
        } else {
            package_parts::ShowPrice(price, m_spPriceIcon_7Day.Get(), *productData, true);
        }
        return;
    }
    const int bought = NShopPackageInven::BuyCount(m_Index);
    const int maxBuy = productData->m_maxBuy;
    // With m_maxBuy 3 and three purchases the label gets the counted text with 3 and 3; with
    // m_maxBuy 0 it gets the plain one.
    if (!NShopPackageInven::IsEnableBuyAttendence7DayRuby(m_Index)) {
        package_parts::Enable(m_BtnBuy_7Day, false);
        package_parts::Write(
            m_TxPrice_7Day, maxBuy > 0 ? eng::TextFormat::Format(
                                             NUtil::Localize("Label_Purchase_Complete_Count"), bought, maxBuy)
                                       : NUtil::Localize("Label_Purchase_Complete"));
        return;
    }
    package_parts::Enable(m_BtnBuy_7Day, true);
    const int jewel = productData->GetJewelPrice(true);
    std::string text;
    // Korean puts a money string into localized formats, while other languages print the number
    // itself. With 1 of 3 bought, the latter ends in "(1/3)".
    if (NApplication::GetLanguageCode() == LanguageCode::ko) {
        const std::string money = NUtil::GetMoneyString(jewel, 0);
        text = maxBuy < 1 ? eng::TextFormat::Format(NUtil::Localize("Label_Purchase_Price"), money)
                          : eng::TextFormat::Format(NUtil::Localize("Label_Purchase_Price_Count"), money,
                                                    bought, maxBuy);
    } else {
        const std::string number = NEncoder::FloatToStr(static_cast<float>(jewel));
        text = maxBuy < 1 ? number : eng::TextFormat::Format("{0} ({1}/{2})", number, bought, maxBuy);
    }
    package_parts::Write(m_TxPrice_7Day, text);
}

void NPackageAttendanceGui::Update() {
    // The timer starts at 0, so the first frame checks at once. With frames of 0.25 s the value
    // runs 0.75, 0.5, 0.25, 0 and the fifth frame checks again. Because it is set to 1 and not
    // raised by 1, a frame of 3 s leads to one check and not three.
    if (m_LastUpdateTime <= 0.0f) {
        m_LastUpdateTime = 1.0f;
        UpdateDay();
    }
    m_LastUpdateTime -= eng::Time::UnscaledDeltaTime();
}

void NPackageAttendanceGui::UpdateDay() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        // The login time is brought up to date before the attendance update, which runs even when
        // there is no user.
        user->UpdateChangeLoginTime();
    }
    NShopPackageInven::Instance().ProcessAttendenceUpdate();
}

void NPackageAttendanceGui::OnClick_Buy() {
    // Used when the data manager or its policy data is absent; otherwise the policy's value
    // replaces it.
    int need = 13;
    if (NDataManager* data = NDataManager::sm_Instance.Get(); data && data->PolicyData()) {
        need = data->PolicyData()->m_NeedStage7DayPackage;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A negative requirement waives the check, even without a user. With 13, a highest cleared
    // index of 12 is refused and 13 passes. The cast makes this a signed 64-bit comparison.
    const bool farEnough =
        need < 0 ||
        (user && static_cast<std::int64_t>(user->BaseInfo().highest_clear_advstage_index) >= need);
    if (!farEnough) {
        NOkMessageBox::OpenNotice("Message_Event_Stage23_NeedCondition");
        return;
    }
    const auto product = SevenDayRubyProduct();
    NSession* session = NSession::sm_Session();
    // The ruby balance is tested before anything is sent, so a failed check makes no request.
    if (product && session &&
        NUserInstance::CheckWealthBalance(WealthType::Ruby, product->GetJewelPrice(true), 2)) {
        session->StartTask(session->Process_ShopPurchase(std::make_shared<NProductInstance>(product), false,
                                                         std::nullopt, true),
                           "Process_ShopPurchase");
    }
}

void NPackageAttendanceGui::RegisterTemplate() {
    NPackageAttendanceConditionGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NPackageAttendanceGui>();
        page->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 260.0f));
        page->m_TxDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxDesc", 220.0f));
        page->m_TxDesc_Detail =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxDesc_Detail", 190.0f));
        page->m_TxPolicy = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPolicy", -300.0f));
        page->m_PrefabProductContainer =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ProductContainer", -300.0f, 200.0f));
        eng::SceneObject* section = NMessageBoxSlots::AddChild(root, "Obj7Day", 0.0f, 0.0f);
        page->m_Obj7Day = eng::Ref<eng::SceneObject>(section);
        page->m_BtnBuy_7Day = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            *section, "Btn_Buy", 300.0f, -250.0f, page, "OnClick_Buy", "TxPrice", "Label_Buy"));
        // The label and the icon below hang from the button's object, so m_BtnBuy_7Day has to be
        // set first.
        page->m_TxPrice_7Day =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(page->m_BtnBuy_7Day->Owner(), "TxPrice"));
        eng::SceneObject* icon =
            NMessageBoxSlots::AddChild(page->m_BtnBuy_7Day->Owner(), "spPriceIcon", -60.0f, 0.0f);
        auto* jewel = icon->AddComponent<eng::GuiSprite>();
        jewel->SetDimensions(40, 40);
        jewel->SetSpriteName("jewel");
        page->m_spPriceIcon_7Day = eng::Ref<eng::GuiSprite>(jewel);
        // The step rows scroll between the texts and the buy button.
        page->m_FrameReward = eng::Ref<NAddScrollViewItem>(
            package_parts::AddRowList(root, NPackageAttendanceConditionGui::kPath));
    });
}
