/*
 * Walks the package store's open stack from the front and shows a widget for the first entry that
 * can be shown. The start and each move to another offer go through RestartOpen, which replaces a
 * running Open task. A close or a purchase arrives in UpdateGui_ByCrmStack, which retries, redraws
 * or erases the front entry. The stack is the store's own, used by reference, and the offer on
 * show stays at its front until it is closed. With nothing left to show, the dialog closes.
 */
#include "client/shop/packages/NPackageDlg.h"

#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/resources/AssetLoader.h"
#include "client/shop/packages/NPackageCrmGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <functional>

void NPackageDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPackageDlg>(this);
}

void NPackageDlg::Start() {
    NGuiBase::Start();
    RestartOpen(false);
}

void NPackageDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog may have registered itself in the meantime; its reference must survive the
    // end of this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPackageDlg::OnClick_Close() {
    UpdateGui_ByCrmStack(true);
}

void NPackageDlg::RestartOpen(bool fromClose) {
    // Stopping comes first because both tasks share the name. Two Open tasks side by side would
    // each work on the same stack and could each add a widget.
    StopTask("Open");
    StartTask(Open(fromClose), "Open");
}

eng::Task NPackageDlg::Open(bool fromClose) {
    NShopPackageInven& store = NShopPackageInven::Instance();
    std::vector<NShopPackageInven::NCRMInstance>& stack = store.OpenDataStack();
    // Without a parent no widget can be made, so the waiting offers are dropped and the code falls
    // through to the close.
    if (!m_CmdParent) {
        stack.clear();
    } else {
        // The stack is first read after the frame has ended, so entries added or removed earlier
        // in that frame are counted.
        co_await eng::EndOfFrame{};
        while (!stack.empty()) {
            // A copy, not a reference: it keeps the offer alive across the load below, and the
            // later comparison stays sound even if the entry is erased meanwhile.
            const std::shared_ptr<const NCRMProductData> offer = stack.front().data;
            std::shared_ptr<const NCRMProductData::NCRMProductDetail> detail;
            std::shared_ptr<NProductInstance> product;
            if (offer) {
                detail = store.GetDetail(offer.get(), -1);
                if (detail) {
                    const auto& details = offer->m_Details;
                    // The position of the chosen entry in the offer's list: the third entry gives
                    // step 2. An entry not found there would give the list's size.
                    stack.front().step =
                        static_cast<int>(std::find(details.begin(), details.end(), detail) - details.begin());
                    product = NShopPackageInven::FindProduct(detail->m_ProductId);
                }
            }
            if (!offer || !detail || !product || detail->m_GuiPath.empty()) {
                stack.erase(stack.begin());
                continue;
            }
            std::shared_ptr<const NObjectTemplate> loaded;
            if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
                // Writes into this coroutine's own variable, which lives on across the await. If
                // no template is delivered, loaded stays null and the offer is dropped further
                // down.
                std::function<void(std::shared_ptr<const NObjectTemplate>)> keep =
                    [&loaded](std::shared_ptr<const NObjectTemplate> found) { loaded = std::move(found); };
                co_await loader->Load_Asset<NObjectTemplate>(detail->m_GuiPath, keep, false, true,
                                                             GameLoad::CachingType::Mortality_LoadStep);
            }
            // The stack may have been worked on while the template loaded.
            if (stack.empty() || stack.front().data != offer) {
                // Nothing is erased here, since the front now belongs to a different offer. The
                // loop starts over with that one, or ends if the stack is empty.
                continue;
            }
            eng::SceneObject* parent = m_CmdParent.Get();
            eng::SceneObject* made = loaded && parent ? NGuiBase::AddChild(parent, *loaded, false) : nullptr;
            NPackageCrmGui* widget = made ? made->GetComponent<NPackageCrmGui>() : nullptr;
            if (widget) {
                // The old widget goes only once its successor exists, so an offer whose template
                // fails does not blank the dialog while the next one is tried.
                if (NPackageCrmGui* current = m_CurrentCrm.Get()) {
                    // Its clean-up writes the marks of the offer it showed.
                    eng::World::Destroy(&current->Owner());
                }
                m_CurrentCrm = eng::Ref<NPackageCrmGui>(widget);
                widget->SetCRMProductData(offer);
                widget->SetCRMProductDetail(detail);
                widget->SetProductInst(product);
                // The entry stays on the stack while it is shown; UpdateGui_ByCrmStack erases it
                // later.
                co_return;
            }
            if (made) {
                eng::World::Destroy(made);
            }
            stack.erase(stack.begin());
        }
    }
    if (fromClose) {
        NGuiBase::OnClick_Close();
    } else {
        OnNotify_Close();
    }
}

void NPackageDlg::UpdateGui_ByCrmStack(bool from_close) {
    std::vector<NShopPackageInven::NCRMInstance>& stack = NShopPackageInven::Instance().OpenDataStack();
    if (!NDataManager::sm_Instance || stack.empty()) {
        NGuiBase::OnClick_Close();
        return;
    }
    // Refers into the vector and is invalid after the erase below, so whatever is needed from the
    // entry is read before that.
    const NShopPackageInven::NCRMInstance& first = stack.front();
    const bool closesOnPurchase = first.data && first.data->m_PurchaseClose;
    if (const NCRMProductData::NCRMProductDetail* detail = first.Detail();
        detail && detail->m_ProductId > 0 && NShopPackageInven::IsDetailSoldOut(*detail)) {
        // Another entry of the same offer, or the offer is dropped.
        RestartOpen(from_close);
        return;
    }
    // A purchase of an offer without m_PurchaseClose ends here with a redraw. With m_PurchaseClose
    // set it goes on like a close, and a real close passes in either case.
    if (!closesOnPurchase && !from_close) {
        UpdateGui();
        return;
    }
    stack.erase(stack.begin());
    // With two offers waiting, closing the first leaves one and Open shows it; closing that one
    // empties the stack and the dialog closes.
    if (!stack.empty()) {
        RestartOpen(from_close);
        return;
    }
    NGuiBase::OnClick_Close();
}

void NPackageDlg::OnForceClose() {
    if (NPackageCrmGui* current = m_CurrentCrm.Get()) {
        // Has to be set before the close, because the widget reads it in its clean-up to decide
        // about the marks.
        current->SetForceClose(true);
    }
    OnNotify_Close();
}

void NPackageDlg::UpdateGui() {
    if (NPackageCrmGui* current = m_CurrentCrm.Get()) {
        // A virtual call: the limited-time widget refreshes its existing rows here too, without
        // rebuilding them.
        current->UpdateGui();
    }
}

void NPackageDlg::OnClick_Policy() {
    if (NShopInven::IsPolicyGui()) {
        NShopInven::OpenWebPagePolicy();
    }
}

void NPackageDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPackageDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        dialog->m_CmdParent =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "CmdParent", 0.0f, 0.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 400.0f, 260.0f, dialog, "OnClick_Close", "Tag_Close");
        NMessageBoxSlots::AddButton(root, "Btn_Policy", -360.0f, -260.0f, dialog, "OnClick_Policy",
                                    "Label_Shop_Policy");
    });
}
