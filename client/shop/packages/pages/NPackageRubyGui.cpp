/*
 * Runs the shop page of one daily package through its two looks, buying it and collecting from it
 * day by day. Init finds the product, shows the section of its kind in the not-bought look, and
 * switches to the get look if the account holds a board for it. That board is shared state: Update
 * asks for refreshes about once a second, and UpdateTime reads the board every frame to keep
 * buttons and day texts in step. Presses on the get button go to the session, and presses on the
 * buy button go to the common purchase helper. RegisterTemplate builds one widget set per kind, in
 * the order GetControlType counts on.
 */
#include "client/shop/packages/pages/NPackageRubyGui.h"

#include "client/base/NUtil.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/packages/pages/PackagePageParts.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

using NAttendanceType = NAttendanceData::NAttendanceType;
using package_parts::Enable;
using package_parts::Show;
using package_parts::Write;

// Null when the product names no board (zero or less), when the data manager is absent or when the
// table has no such row. The positive check also keeps a negative index from turning into a huge
// unsigned key.
std::shared_ptr<const NAttendanceData> RowOf(const NProductData& product) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data && product.m_Attendence > 0
               ? data->FindAttendanceDataMap(static_cast<std::uint32_t>(product.m_Attendence))
               : nullptr;
}

// The first reward of the board's day-7 bonus when it goes to the diamond store.
const NRewardData::NRewardBase* DiamondBonus(const NAttendanceData* row) {
    if (!row) {
        return nullptr;
    }
    const auto bonus = row->m_Bonus.find(NPackageRubyGui::kBonusCount);
    if (bonus == row->m_Bonus.end() || !bonus->second.m_RewardData ||
        bonus->second.m_RewardData->m_Rewards.empty()) {
        return nullptr;
    }
    const NRewardData::NRewardBase* first = bonus->second.m_RewardData->m_Rewards.front().get();
    // A first reward of another kind is not treated as the bonus. ShowReward then keeps showing
    // the ordinary step reward even after seven were taken.
    return first && first->Reposit() == NRewardReposit::DiamondInven ? first : nullptr;
}

std::string GetText(int count) {
    return eng::TextFormat::Format(NUtil::Localize("Event_Package_Get"), NUtil::GetMoneyString(count, 0));
}

// Three rewards taken read as 3/7.
std::string CountText(int taken) {
    return eng::TextFormat::Format("{0}/{1}", NUtil::GetMoneyString(taken, 0), NPackageRubyGui::kBonusCount);
}

// The opposite of InitButton: the buy button goes and the get group comes. The group stays visible
// with enabled false, so the day text can still be read beside a disabled button.
void ShowGetGroup(NPackageRubyControlType& set, bool enabled) {
    if (eng::GuiButton* buy = set.m_BtnBuy.Get()) {
        buy->Owner().SetActive(false);
    }
    Show(set.m_wgBtnGet, true);
    Enable(set.m_BtnGet, enabled);
}

}  // namespace

void NPackageRubyGui::OnDestroy() {
    // Pairs with RegisterPage in Init, so that the screen's page slot does not go on referring to
    // a page being destroyed.
    NSceneShopPackageRootGui::UnregisterPage(&NSceneShopPackageRootGui::PackageRuvyGui, this);
    NGuiBase::OnDestroy();
}

int NPackageRubyGui::StepCount() const {
    // The temporary row lives until the call returns, and the helper keeps only a number from it.
    // Before Init has found a product, null is passed and the helper's default length applies.
    return package_parts::StepCount(m_ProductData ? RowOf(*m_ProductData).get() : nullptr);
}

// The positions must match the order in which RegisterTemplate pushes its sections: ruby 0, gold
// 1, experience and gold 2, attack and defence 3. The pointer goes into the vector, so it must not
// be kept across a change of the list. A list too short for the position gives null, just as an
// unknown kind does.
NPackageRubyControlType* NPackageRubyGui::GetControlType(const NProductData& productData) {
    std::size_t at = 0;
    switch (NShopPackageInven::GetAttenceTypeFromProduct(&productData)) {
        case NAttendanceType::DailyRuby:
            at = 0;
            break;
        case NAttendanceType::DailyGold:
            at = 1;
            break;
        case NAttendanceType::DailyExpGoldBuff:
            at = 2;
            break;
        case NAttendanceType::DailyAdApBuff:
            at = 3;
            break;
        default:
            return nullptr;
    }
    return at < m_ControlTypeList.size() ? &m_ControlTypeList[at] : nullptr;
}

bool NPackageRubyGui::IsRewardDiamon() const {
    // More than 6 means the seventh reward was taken, the same threshold at which ShowReward
    // offers the bonus. Without a board the answer is false.
    return m_NetAttendenceInfo && m_NetAttendenceInfo->GetRewardedCnt > 6;
}

// Also resets the progress bar and the counter, which belong to the page and not to one widget
// set. Init therefore calls this first and lets a held board overwrite the result.
void NPackageRubyGui::InitButton(const NProductData& productData) {
    NPackageRubyControlType* set = GetControlType(productData);
    if (!set) {
        return;
    }
    if (eng::GuiButton* buy = set->m_BtnBuy.Get()) {
        buy->Owner().SetActive(true);
        NGuiBase::SwitchButton(*buy, true);
    }
    Show(set->m_wgBtnGet, false);
    if (eng::GuiSlider* progress = m_slRewardProgress.Get()) {
        progress->SetValue(0.0f);
    }
    Write(m_TxRewardCount, CountText(0));
    package_parts::ShowPrice(set->m_TxPrice.Get(), set->m_spPriceIcon.Get(), productData, true);
}

void NPackageRubyGui::Init(int index) {
    NSceneShopPackageRootGui::RegisterPage(&NSceneShopPackageRootGui::PackageRuvyGui, this);
    m_Index = index;
    NShopInven& shop = NShopInven::Instance();
    if (eng::GuiLabel* policy = m_TxPolicy.Get()) {
        NShopInven::UpdatePolicyGui(policy);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    // Products that are not on sale in any form are skipped even if the index matches. With no
    // match the page keeps what it showed before.
    for (const auto& product : data->FindProductDataList(NShopPage::ShopPage_Daily)) {
        if (!product || product->m_SellingState == NSellingState::None ||
            product->m_ProductIndex != m_Index) {
            continue;
        }
        m_ProductData = product;
        // Dropping the earlier board makes the page start as not bought. Otherwise a second Init
        // for another product could go on showing the first one's progress.
        m_NetAttendenceInfo.reset();
        const NAttendanceType type = NShopPackageInven::GetAttenceTypeFromProduct(product.get());
        Show(m_ObjRuby, type == NAttendanceType::DailyRuby);
        Show(m_ObjGold, type == NAttendanceType::DailyGold);
        Show(m_ObjExpGold, type == NAttendanceType::DailyExpGoldBuff);
        Show(m_ObjAdApBuff, type == NAttendanceType::DailyAdApBuff);
        // May be null for a kind without a widget set, so each use below is guarded while the
        // page-wide labels are still filled.
        NPackageRubyControlType* set = GetControlType(*product);
        Write(m_TxRewardCount, CountText(0));
        if (set) {
            Write(set->m_TxCount, "");
        }
        Write(m_TxRewardDesc, "");
        InitButton(*product);
        if (set) {
            Write(set->m_TxName, product->GetProductNameNS());
            Write(set->m_TxDesc, NUtil::Localize(product->m_ProductDesc));
            Write(set->m_TxDesc_Detail, NUtil::Localize(product->m_ProductDetailDesc));
        }
        const auto row = RowOf(*product);
        if (const NRewardData::NRewardBase* bonus = DiamondBonus(row.get())) {
            Write(m_TxRewardDesc,
                  eng::TextFormat::Format(NUtil::Localize("Product_Desc_Diamond_Bonus"),
                                          bonus->GetCount(NRewardData::NRewardBase::CountType::Min)));
        }
        // Bought: the catalogue holds the purchase and its store record, and the account the board.
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (NShopPackageInven::IsBought(m_Index) && shop.FindCashProductInfo(m_Index) && user &&
            product->m_Attendence > 0) {
            NUserInstance::AttendenceInstance* board =
                user->FindAttendenceByIndex(static_cast<std::uint32_t>(product->m_Attendence));
            // The pointer is shared, not copied, so later changes to the account's board reach
            // UpdateTime without another Init.
            m_NetAttendenceInfo = board ? board->net : nullptr;
        }
        if (m_NetAttendenceInfo) {
            const NetAttendenceInfo& held = *m_NetAttendenceInfo;
            if (set) {
                // Has to follow InitButton, which shows the buy button and hides this group.
                ShowGetGroup(*set, !held.TodayRewarded);
                Write(set->m_TxRemainTime, package_parts::PeriodText(held, StepCount()));
            }
            if (eng::GuiSlider* progress = m_slRewardProgress.Get()) {
                // Three rewards of seven fill about 0.43 of the bar, and a count above seven stays
                // at 1.
                progress->SetValue(
                    std::clamp(static_cast<float>(held.GetRewardedCnt) / kBonusCount, 0.0f, 1.0f));
            }
            Write(m_TxRewardCount, CountText(held.GetRewardedCnt));
            // ShowReward dereferences the attendance row without a check of its own, so it is
            // called only when the row was found.
            if (row) {
                ShowReward(set, held);
            }
        }
        if (set) {
            // All three are hidden first, then either the fixed text or the icon with its amount
            // comes back. Without a session the icon and amount are used. The texts ShowReward
            // wrote stay in the labels whether or not they are visible.
            for (const eng::Component* widget :
                 {static_cast<const eng::Component*>(set->m_SpRewardImage.Get()),
                  static_cast<const eng::Component*>(set->m_TxCount.Get()),
                  static_cast<const eng::Component*>(set->m_TxCountJp.Get())}) {
                if (widget) {
                    widget->Owner().SetActive(false);
                }
            }
            const NSession* session = NSession::Existing();
            const bool fixedText = session && session->m_publisher == NSession::Publisher::Tarn;
            if (eng::GuiLabel* jp = set->m_TxCountJp.Get(); jp && fixedText) {
                jp->Owner().SetActive(true);
            }
            if (!fixedText) {
                if (eng::GuiSprite* image = set->m_SpRewardImage.Get()) {
                    image->Owner().SetActive(true);
                }
                if (eng::GuiLabel* count = set->m_TxCount.Get()) {
                    count->Owner().SetActive(true);
                }
            }
        }
        package_parts::ReplacePicture(m_PrefabProductContainer, m_ObjProductIcon, *product);
    }
}

// Expects m_ProductData to be set and its attendance row to exist; Init checks both. The set may
// be null, in which case nothing is drawn.
void NPackageRubyGui::ShowReward(NPackageRubyControlType* set, const NetAttendenceInfo& board) {
    const auto row = RowOf(*m_ProductData);
    const int steps = StepCount();
    // Once today's reward is taken, the following step is previewed. With 30 steps, Attendence 12
    // shows step 12 before taking and step 13 after; Attendence 30 after taking gives 31, which
    // wraps to step 1.
    int next = static_cast<int>(board.TodayRewarded ? board.Attendence + 1 : board.Attendence);
    if (next > steps) {
        next = 1;
    }
    const auto step = row->m_Step.find(static_cast<std::uint16_t>(next));
    const bool hasReward = step != row->m_Step.end() && step->second.m_RewardData &&
                           !step->second.m_RewardData->m_Rewards.empty();
    if (hasReward && set) {
        const NRewardData::NRewardBase* first = step->second.m_RewardData->m_Rewards.front().get();
        // A null first reward counts as 0 of no kind and so ends in the plain receipt text below.
        const int count = first ? first->GetCount(NRewardData::NRewardBase::CountType::Min) : 0;
        const NRewardReposit reposit = first ? first->Reposit() : NRewardReposit::None;
        if (reposit == NRewardReposit::RubyInven || reposit == NRewardReposit::GoldInven) {
            // From the seventh reward on, the icon is left for the bonus branch below.
            if (eng::GuiSprite* image = set->m_SpRewardImage.Get(); image && board.GetRewardedCnt <= 6) {
                image->SetSpriteName(reposit == NRewardReposit::RubyInven ? "jewel" : "gold");
            }
            Write(set->m_TxCount, GetText(count));
        } else {
            // An amount is written only from 2 upwards: 3 gives the formatted count, while 1 gives
            // the plain receipt label.
            Write(set->m_TxCount, count > 1 ? GetText(count) : NUtil::Localize("Label_Receipt"));
        }
    } else if (!hasReward && set) {
        ShowGetGroup(*set, false);
    }
    // Seven rewards taken: the next press pays the diamond bonus, whatever today's reward says.
    const NRewardData::NRewardBase* bonus = DiamondBonus(row.get());
    // Comes last because it replaces the icon, the text and the button state chosen above.
    if (bonus && board.GetRewardedCnt > 6 && set) {
        if (eng::GuiSprite* image = set->m_SpRewardImage.Get()) {
            image->SetSpriteName("diamond");
        }
        Write(set->m_TxCount, GetText(bonus->GetCount(NRewardData::NRewardBase::CountType::Min)));
        ShowGetGroup(*set, true);
    }
}

void NPackageRubyGui::Update() {
    // The timer starts at 0, so the first frame refreshes at once, and after that about one second
    // passes between refreshes.
    if (m_LastUpdateTime <= 0.0f) {
        m_LastUpdateTime = 1.0f;
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->UpdateChangeLoginTime();
        }
        NShopPackageInven& packages = NShopPackageInven::Instance();
        // The screen is built again by the boards' answer: it reopens on this package.
        if (packages.DirtyDay && m_ProductData) {
            packages.LastTabIndex = m_ProductData->m_ProductIndex;
        }
        packages.ProcessAttendenceUpdate();
    }
    // Unscaled time keeps the refresh running at the same pace when game time is slowed or
    // stopped.
    m_LastUpdateTime -= eng::Time::UnscaledDeltaTime();
    UpdateTime();
}

void NPackageRubyGui::UpdateTime() {
    if (!m_NetAttendenceInfo) {
        return;
    }
    const NetAttendenceInfo& board = *m_NetAttendenceInfo;
    const int steps = StepCount();
    // Every set is updated, not just the one of the shown product; the others sit in sections Init
    // has hidden.
    for (NPackageRubyControlType& set : m_ControlTypeList) {
        // Up to six rewards, the button follows today's flag. From seven on it is left as
        // ShowReward set it, since this flag would otherwise undo the enabled bonus button.
        if (board.GetRewardedCnt <= 6) {
            Enable(set.m_BtnGet, !board.TodayRewarded);
            Write(set.m_TxRemainTime, package_parts::PeriodText(board, steps));
        }
        if (board.Day >= steps) {
            // On the last day the text is written here too, which covers a board with seven
            // rewards that the block above passed over. With 30 steps, day 30 refreshes the text
            // and day 31 disables a button that is still enabled.
            if (board.Day == steps) {
                Write(set.m_TxRemainTime, package_parts::PeriodText(board, steps));
            } else if (eng::GuiButton* get = set.m_BtnGet.Get(); get && get->Enabled()) {
                NGuiBase::SwitchButton(*get, false);
            }
        }
    }
}

void NPackageRubyGui::OnClick_Get() {
    // Checked again at the press, whatever the button looks like. The last day itself still
    // counts: with 30 steps, day 30 passes and day 31 is refused.
    if (!m_NetAttendenceInfo || m_NetAttendenceInfo->TodayRewarded ||
        m_NetAttendenceInfo->Day > StepCount()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        StartTask(session->Process_AttendenceCheck(m_NetAttendenceInfo->AttendenceIndex),
                  "Process_AttendenceCheck");
    }
}

void NPackageRubyGui::OnClick_Buy() {
    package_parts::OpenPurchase(m_ProductData.get());
}

void NPackageRubyGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NPackageRubyGui>();
        page->m_TxRewardDesc =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxRewardDesc", -200.0f));
        page->m_TxRewardCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxRewardCount", -240.0f));
        page->m_TxPolicy = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxPolicy", -290.0f));
        eng::SceneObject* progress = NMessageBoxSlots::AddChild(root, "slRewardProgress", 0.0f, -260.0f);
        progress->AddComponent<eng::GuiSprite>()->SetDimensions(400, 20);
        page->m_slRewardProgress = eng::Ref<eng::GuiSlider>(progress->AddComponent<eng::GuiSlider>());
        page->m_PrefabProductContainer =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ProductContainer", -250.0f, 120.0f));
        // One section per kind, each with its own widget set.
        const char* sections[] = {"Ruby", "Gold", "ExpGold", "AdApBuff"};
        // Paired by position with the names above; a new kind needs an entry in both arrays, in
        // the same order, and a case in GetControlType.
        eng::Ref<eng::SceneObject> NPackageRubyGui::*objects[] = {
            &NPackageRubyGui::m_ObjRuby, &NPackageRubyGui::m_ObjGold, &NPackageRubyGui::m_ObjExpGold,
            &NPackageRubyGui::m_ObjAdApBuff};
        for (std::size_t i = 0; i < std::size(sections); ++i) {
            eng::SceneObject* section = NMessageBoxSlots::AddChild(root, sections[i], 0.0f, 0.0f);
            page->*objects[i] = eng::Ref<eng::SceneObject>(section);
            NPackageRubyControlType set;
            set.m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*section, "TxName", 220.0f));
            set.m_TxDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*section, "TxDesc", 180.0f));
            set.m_TxDesc_Detail =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*section, "TxDesc_Detail", 140.0f));
            set.m_BtnBuy = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
                *section, "Btn_Buy", 200.0f, -120.0f, page, "OnClick_Buy", "TxPrice", "Label_Buy"));
            // The label is created by AddButton, so it can be looked up only after the buy button
            // exists.
            set.m_TxPrice =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(set.m_BtnBuy->Owner(), "TxPrice"));
            eng::SceneObject* icon =
                NMessageBoxSlots::AddChild(set.m_BtnBuy->Owner(), "spPriceIcon", -60.0f, 0.0f);
            auto* jewel = icon->AddComponent<eng::GuiSprite>();
            jewel->SetDimensions(40, 40);
            jewel->SetSpriteName("jewel");
            set.m_spPriceIcon = eng::Ref<eng::GuiSprite>(jewel);
            eng::SceneObject* group = NMessageBoxSlots::AddChild(*section, "GetGroup", 200.0f, -120.0f);
            set.m_wgBtnGet = eng::Ref<eng::SceneObject>(group);
            set.m_BtnGet = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
                *group, "Btn_Get", 0.0f, 0.0f, page, "OnClick_Get", "Label_Receipt"));
            set.m_TxCount =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*group, "TxCount", 0.0f, 50.0f, 300));
            set.m_TxRemainTime = eng::Ref<eng::GuiLabel>(
                NMessageBoxSlots::AddLabelAt(*group, "TxRemainTime", 0.0f, -50.0f, 300));
            eng::SceneObject* image = NMessageBoxSlots::AddChild(*group, "SpRewardImage", -120.0f, 50.0f);
            set.m_SpRewardImage = eng::Ref<eng::GuiSprite>(image->AddComponent<eng::GuiSprite>());
            set.m_TxCountJp =
                eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*group, "TxCountJp", 0.0f, 50.0f, 300));
            set.m_TxCountJp->SetText(NUtil::Localize("Label_Package_Daily_Reward"));
            group->SetActive(false);
            // The list receives a copy, so every widget must be assigned to the set before this
            // line.
            page->m_ControlTypeList.push_back(set);
        }
    });
}
