/*
 * Holds the steps that package pages share: writing prices, opening the purchase dialog, swapping
 * the product picture, wording the remaining period and building a scrolling row list. The
 * functions keep no state of their own and work on the widgets and records passed in, along with
 * the shop, manager and constants singletons. Write, Show and Enable let a page address widgets
 * that its template may lack.
 */
#include "client/shop/packages/pages/PackagePageParts.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NConstants.h"
#include "client/data/NProductData.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "client/shop/purchase/NPanelProductPurchaseGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace package_parts {

// Moves the label sideways only; its height and depth stay as the template set them.
void PlaceLabelAt(eng::GuiLabel& label, float x) {
    eng::SceneObject& owner = label.Owner();
    eng::Vector3 position = owner.LocalPosition();
    position.x = x;
    owner.SetLocalPosition(position);
}

void ShowPrice(eng::GuiLabel* label, eng::GuiSprite* icon, const NProductData& product, bool priceFormat) {
    const int jewel = product.GetJewelPrice(true);
    // A jewel price below 1 means the product is sold for real money: the jewel icon goes, and the
    // label returns to the middle with the shop's cash price.
    if (jewel < 1) {
        if (icon) {
            icon->Owner().SetActive(false);
        }
        if (label) {
            PlaceLabelAt(*label, 0.0f);
            label->SetText(NShopInven::Instance().GetCashPrice(product.m_ProductIndex));
        }
        return;
    }
    if (icon) {
        icon->Owner().SetActive(true);
    }
    if (label) {
        // Shifts the label right by half the icon's width to make room for it; an icon 40 wide
        // puts the label at x 20.
        PlaceLabelAt(*label, icon ? static_cast<float>(icon->Width()) / 2.0f : 0.0f);
        const std::string money = NUtil::GetMoneyString(jewel, 0);
        label->SetText(priceFormat ? eng::TextFormat::Format(NUtil::Localize("Label_Purchase_Price"), money)
                                   : money);
    }
}

void OpenPurchase(const NProductData* product) {
    if (!product) {
        eng::Log::Error("OnClick_Purchase::m_ProductData is null.");
        return;
    }
    switch (product->m_SellingState) {
        case NSellingState::Selling:
        case NSellingState::ApproachingSoldOut: {
            // The dialog gets its own copy of the product record, so it does not depend on how
            // long the caller's pointer stays valid.
            auto instance =
                std::make_shared<NProductInstance>(std::make_shared<const NProductData>(*product));
            NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
            if (!NSceneShopPackageRootGui::sm_Instance || !manager) {
                return;
            }
            eng::SceneObject* pushed = manager->PushDialog(NPanelProductPurchaseGui::kPath,
                                                           GameLoad::CachingType::Mortality_LoadStep);
            if (auto* dialog = pushed ? pushed->GetComponent<NPanelProductPurchaseGui>() : nullptr) {
                dialog->InitProductPurchaseGui(std::move(instance), true);
            }
            return;
        }
        case NSellingState::Ready:
            NOkMessageBox::OpenNotice("Message_Shop_Ready");
            return;
        case NSellingState::SoldOut:
            NOkMessageBox::OpenNotice("Message_Shop_SoldOut");
            return;
        // Any other selling state ignores the press without a notice.
        default:
            return;
    }
}

void ReplacePicture(const eng::Ref<eng::SceneObject>& container, eng::Ref<eng::SceneObject>& picture,
                    const NProductData& product) {
    // Without a container the current picture is left untouched.
    eng::SceneObject* parent = container.Get();
    if (!parent) {
        return;
    }
    if (eng::SceneObject* old = picture.Get()) {
        eng::World::Destroy(old);
    }
    // Cleared before the new picture is tried, so that with no manager or an empty prefab path the
    // page ends up with no picture instead of a reference to the old one.
    picture.Reset();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (manager && !product.m_ProductPrefabPath.empty()) {
        picture = eng::Ref<eng::SceneObject>(manager->CreateGui(product.m_ProductPrefabPath, parent,
                                                                GameLoad::CachingType::Mortality_LoadStep));
    }
}

// The length comes from the attendance row if it has steps, else from the game constants, and is
// 30 when those are not loaded either.
int StepCount(const NAttendanceData* row) {
    if (row && !row->m_Step.empty()) {
        return static_cast<int>(row->m_Step.size());
    }
    const NConstants* constants = NConstants::sm_Instance.Get();
    return constants ? constants->GetDailyRubyDayMax() : 30;
}

std::string PeriodText(const NetAttendenceInfo& board, int steps) {
    const int day = board.Day;
    // Today counts as remaining until its reward is taken. With 30 steps on day 10, that is 21
    // before taking and 20 after; on day 30 it is 1 before, and after taking the complete text
    // below replaces the number.
    const int left = steps + (board.TodayRewarded ? 0 : 1) - day;
    if (day > steps) {
        return NUtil::Localize("FormatShopDaily_PeriodEnd");
    }
    if (day == steps && board.TodayRewarded) {
        return NUtil::Localize("FormatShopDaily_PeriodComplete");
    }
    return eng::TextFormat::Format(NUtil::Localize("FormatShopDaily_PeriodTime"), left);
}

// Meant to run before a page adds its rows, since rows from an earlier filling would otherwise
// stay in the list.
void StartRows(eng::GuiLabel* policy, NAddScrollViewItem* rows) {
    if (policy) {
        NShopInven::UpdatePolicyGui(policy);
    }
    if (rows) {
        rows->ClearScrollView();
    }
}

NAddScrollViewItem* AddRowList(eng::SceneObject& root, const char* rowPath) {
    eng::SceneObject* list = NMessageBoxSlots::AddChild(root, "RewardList", 0.0f, 140.0f);
    auto* grid = list->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    grid->SetCellHeight(120.0f);
    grid->SetCellWidth(800.0f);
    auto* view = list->AddComponent<eng::GuiScrollView>();
    view->SetMovement(eng::GuiScrollView::Movement::Vertical);
    auto* frame = list->AddComponent<NAddScrollViewItem>();
    frame->mGrid = eng::Ref<eng::GuiGrid>(grid);
    frame->mScrollView = eng::Ref<eng::GuiScrollView>(view);
    // The row template is looked up while the list is being built, so it should be registered
    // under this path by then.
    frame->mChildPrefab = NObjectTemplate::Find(rowPath);
    return frame;
}

// This helper and the two below do nothing when the reference is empty, which spares the pages a
// check at each call.
void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

void Enable(const eng::Ref<eng::GuiButton>& button, bool enabled) {
    if (eng::GuiButton* live = button.Get()) {
        NGuiBase::SwitchButton(*live, enabled);
    }
}

}  // namespace package_parts
