/*
 * Drives the seven-day event dialog and its day widgets. Start calls Init, which writes the policy
 * text, makes the widgets once and hands over to UpdateGui; that fills the days from the event
 * board and sets the price button. Update separately runs a day check about once a second.
 * OnClick_Buy either goes the purchase road or explains why the package cannot be bought now.
 */
#include "client/shop/packages/sevenday/NPackage7DayDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NEventType.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/shop/packages/sevenday/NPackage7DayGui.h"
#include "client/shop/packages/sevenday/NPackage7DayRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {

// Looked up again at each use rather than kept, so UpdateGui and OnClick_Buy each have to deal
// with a null product.
std::shared_ptr<const NProductData> SevenDayEventProduct() {
    return NShopPackageInven::GetProductDataFromAttenceType(
        NAttendanceData::NAttendanceType::PackageDay7Event);
}

constexpr const char* kDayPath = "bundle/gui/shopPackage/NPackage7DayGui.prefab";

}  // namespace

void NPackage7DayGui::UpdateGui(std::uint32_t AttendanceIndex,
                                const NAttendanceData::NAttendanceStepData& stepData) {
    m_Index = stepData.m_Day;
    m_AttendanceStepData = stepData;
    if (eng::GuiLabel* day = m_TxDay.Get()) {
        day->SetText(eng::TextFormat::Format(NUtil::Localize("Event_Package_Day_Count"), stepData.m_Day));
    }
    // Only the event board fills the free reward; for any other board index the day's number
    // changes and the reward stays as it was.
    if (NPackage7DayRewardGui* reward = m_RewardFree.Get();
        reward && AttendanceIndex == NShopPackageInven::ATTENDENCE_7DAY_EVENT) {
        reward->UpdateGui(AttendanceIndex, &stepData);
    }
}

void NPackage7DayDlg::Awake() {
    sm_Instance = eng::Ref<NPackage7DayDlg>(this);
}

void NPackage7DayDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NPackage7DayDlg::Start() {
    NGuiBase::Start();
    Init();
}

void NPackage7DayDlg::Update() {
    // The counter starts at 0, so the first frame checks at once. With frames of 0.25 s it is set
    // to 1.0 and drops to 0.75 in that same frame, reaches 0 in the fourth, and the fifth checks
    // again. It is set, not added to, so any overshoot is dropped and checks are never closer than
    // a second.
    if (m_LastUpdateTime <= 0.0f) {
        m_LastUpdateTime = 1.0f;
        UpdateDay();
    }
    // Unscaled time keeps the check running while the game's time is slowed or stopped.
    m_LastUpdateTime -= eng::Time::UnscaledDeltaTime();
}

void NPackage7DayDlg::Init() {
    std::string policy = NUtil::Localize("Label_Purchase_7DayEvent_Desc");
    // The policy line is added below the description only where the shop's policy rule asks for
    // it.
    if (NShopInven::IsPolicyGui()) {
        policy += "\n" + NUtil::Localize("Label_Purchase_7DayEvent_Policy");
    }
    if (eng::GuiLabel* label = m_TxPolicy.Get()) {
        label->SetText(policy);
    }
    eng::GuiGrid* grid = m_GridDay.Get();
    // The empty-list condition lets Init run again without making a second set of days; the texts
    // and the board are still refreshed.
    if (grid && m_PackageDayGuiPrefab && m_packageDayList.empty()) {
        for (std::size_t day = 1; day <= kDays; ++day) {
            eng::SceneObject* made = NGuiBase::AddChild(&grid->Owner(), *m_PackageDayGuiPrefab, false);
            auto* widget = made ? made->GetComponent<NPackage7DayGui>() : nullptr;
            if (!widget) {
                continue;
            }
            made->SetActive(true);
            made->SetName("Day" + std::to_string(day));
            m_packageDayList.emplace_back(widget);
        }
        grid->SetRepositionNow(true);
        grid->Reposition();
    }
    UpdateGui();
}

void NPackage7DayDlg::UpdateGui() {
    // The days are filled before the product is looked up, so the board shows even when the
    // product is missing.
    InitAttendance(NShopPackageInven::ATTENDENCE_7DAY_EVENT, false);
    const auto product = SevenDayEventProduct();
    if (!product) {
        return;
    }
    // A bought package returns early, which keeps the price text below from replacing the
    // completed one.
    if (NShopPackageInven::IsBought(product->m_ProductIndex)) {
        if (eng::GuiButton* buy = m_BtnBuy.Get()) {
            NGuiBase::SwitchButton(*buy, false);
        }
        if (eng::GuiLabel* price = m_TxPrice.Get()) {
            price->SetText(NUtil::Localize("Label_Purchase_Complete"));
        }
        return;
    }
    // The first price that is set wins, in the order gold, jewel, medal, honor: with gold 0, jewel
    // 300 and medal 50 the value becomes 300. When none is set, m_CostValue keeps what it held,
    // which is 0 at first.
    if (product->GetGoldPrice(true) >= 1) {
        m_CostValue = product->GetGoldPrice(true);
    } else if (product->GetJewelPrice(true) >= 1) {
        m_CostValue = product->GetJewelPrice(true);
    } else if (product->GetMedalPrice(true) > 0) {
        m_CostValue = product->GetMedalPrice(true);
    } else if (product->GetHonorPrice(true) > 0) {
        m_CostValue = product->GetHonorPrice(true);
    }
    if (eng::GuiLabel* price = m_TxPrice.Get()) {
        price->SetText(eng::TextFormat::Format("{0} {1}", NUtil::GetMoneyString(m_CostValue, 0),
                                               NUtil::Localize("Label_Shop_Buy")));
    }
}

void NPackage7DayDlg::InitAttendance(std::uint32_t AttendanceIndex, bool) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindAttendanceDataMap(AttendanceIndex) : nullptr;
    if (!row) {
        return;
    }
    for (const auto& [key, step] : row->m_Step) {
        // Steps count days from 1 and the list from 0, so day 3 fills entry 2. Day 0 must be
        // skipped because the unsigned subtraction would wrap round, and a day past the widgets
        // made has nowhere to go. A day without a step keeps what it showed.
        const std::size_t day = step.m_Day;
        if (day == 0 || day > m_packageDayList.size()) {
            continue;
        }
        if (NPackage7DayGui* widget = m_packageDayList[day - 1].Get()) {
            widget->UpdateGui(AttendanceIndex, step);
        }
    }
}

void NPackage7DayDlg::UpdateDay() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->UpdateChangeLoginTime();
    }
    NShopPackageInven::Instance().ProcessAttendenceUpdate();
}

void NPackage7DayDlg::SetSelectFx(const eng::Vector3& position) {
    // One marker object serves the whole dialog, so a later call moves it and the earlier place is
    // no longer marked.
    if (eng::SceneObject* fx = m_SelectFx.Get()) {
        fx->SetActive(true);
        fx->SetPosition(position);
    }
}

void NPackage7DayDlg::OnClick_Buy() {
    if (NShopPackageInven::IsEnablePurchase7Day()) {
        const auto product = SevenDayEventProduct();
        NSession* session = NSession::sm_Session();
        // The jewel price is checked against the ruby balance before any task starts. When a
        // condition fails, the method still returns below, without the message box, which is kept
        // for a package that cannot be bought at present.
        if (product && session &&
            NUserInstance::CheckWealthBalance(WealthType::Ruby, product->GetJewelPrice(true), 2)) {
            session->StartTask(session->Process_ShopPurchase(std::make_shared<NProductInstance>(product),
                                                             false, std::nullopt, true),
                               "Process_ShopPurchase");
        }
        return;
    }
    // Why not: no running event, or a stage not cleared yet.
    const NEventInven* events = NEventInven::sm_Instance.Get();
    // A missing event inventory and an event that is not running both end as null and share one
    // message.
    const NetEventInfo* event = events ? events->GetEnableEvent(NEventType::StageClearAttendence) : nullptr;
    std::string text;
    if (!event) {
        text = NUtil::Localize("ERROR_EVENT_INFO");
    } else {
        NDataManager* data = NDataManager::sm_Instance.Get();
        // The event's Data1 is the key of the stage named in the message; without a stage row or a
        // data manager a general error text is shown instead.
        const auto stage = data ? data->FindStageData(event->Data1) : nullptr;
        text = stage ? eng::TextFormat::Format(NUtil::Localize("Event_Stage_NeedCondition"),
                                               stage->GetStageName())
                     : NUtil::Localize("ERROR_EVENT_STEP");
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
}

void NPackage7DayDlg::RegisterTemplate() {
    // The day template comes first because the dialog's builder looks it up by this path.
    NObjectTemplate::Register(kDayPath, "UI", [](eng::SceneObject& root) {
        auto* day = root.AddComponent<NPackage7DayGui>();
        day->m_TxDay = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxDay", 0.0f, 80.0f, 120));
        eng::SceneObject* free = NMessageBoxSlots::AddChild(root, "RewardFree", 0.0f, 0.0f);
        day->m_RewardFree = eng::Ref<NPackage7DayRewardGui>(NPackage7DayRewardGui::Build(*free, 2));
        eng::SceneObject* ruby = NMessageBoxSlots::AddChild(root, "RewardRuby", 0.0f, -120.0f);
        day->m_RewardRuby = eng::Ref<NPackage7DayRewardGui>(NPackage7DayRewardGui::Build(*ruby, 1));
        // The ruby reward starts hidden, and the day's UpdateGui above fills only the free one.
        ruby->SetActive(false);
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPackage7DayDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 560);
        eng::SceneObject* days = NMessageBoxSlots::AddChild(root, "GridDay", -450.0f, 80.0f);
        auto* grid = days->AddComponent<eng::GuiGrid>();
        // Set in one row, seven cells of 150 starting at x -450 put the last at -450 + 6 * 150 =
        // 450, which keeps the days centred in the frame of 1100.
        grid->SetCellWidth(150.0f);
        grid->SetCellHeight(200.0f);
        dialog->m_GridDay = eng::Ref<eng::GuiGrid>(grid);
        dialog->m_PackageDayGuiPrefab = NObjectTemplate::Find(kDayPath);
        dialog->m_TxPolicy = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPolicy", -170.0f));
        dialog->m_BtnBuy = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Buy", 0.0f, -240.0f, dialog, "OnClick_Buy", "TxPrice", "Label_Buy"));
        // AddButton makes this label under the name it was given, so the lookup must follow the
        // button and use the same name.
        dialog->m_TxPrice =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(dialog->m_BtnBuy->Owner(), "TxPrice"));
        eng::SceneObject* fx = NMessageBoxSlots::AddChild(root, "SelectFx", 0.0f, 0.0f);
        fx->AddComponent<eng::GuiSprite>()->SetSpriteName("select");
        // Hidden until SetSelectFx places it.
        fx->SetActive(false);
        dialog->m_SelectFx = eng::Ref<eng::SceneObject>(fx);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 480.0f, 240.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
