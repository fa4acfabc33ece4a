/*
 * Fills a scrolling list with one tile per product of the guild's shop page. Start and
 * UpdateGuildShopDlg launch the same coroutine, which waits for the frame's end, rebuilds the
 * tiles in one go and resets the scroll position a frame later.
 */
#include "client/guild/economy/NPanelGuildShopDlg.h"

#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/shop/NShopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NShopProductFrameGui.h"
#include "client/shop/screens/NShopProductGui.h"
#include "engine/core/SceneObject.h"

void NPanelGuildShopDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildShopDlg>(this);
}

void NPanelGuildShopDlg::Start() {
    NGuiBase::Start();
    UpdateGuildShopDlg();
}

void NPanelGuildShopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildShopDlg::UpdateGuildShopDlg() {
    StartTask(CoUpdateGuildShopDlg());
}

eng::Task NPanelGuildShopDlg::CoUpdateGuildShopDlg() {
    co_await eng::EndOfFrame{};
    // Looked up after the wait, since the list may have gone in the meantime. No further wait
    // comes before RepositionGrid, so two fills started together do not mix their tiles.
    NShopProductFrameGui* frame = m_ShopProductFrameGui.Get();
    if (!frame) {
        co_return;
    }
    frame->UnActiveChild();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        co_return;
    }
    // A copy: the table may load or change while the fill waits for frames.
    const std::vector<std::shared_ptr<const NProductData>> products =
        data->FindProductDataList(NShopPage::ShopPage_Guild);
    for (const std::shared_ptr<const NProductData>& row : products) {
        if (!row || row->m_SellingState == NSellingState::None) {
            continue;
        }
        std::shared_ptr<NProductInstance> state = NShopInven::Instance().FindProductInst(row->m_ProductIndex);
        eng::SceneObject* object = frame->AddItem(frame->mChildPrefab, false);
        NShopProductGui* tile = object ? object->GetComponent<NShopProductGui>() : nullptr;
        // The same prefab serves every row, so the loop stops at the first failure; the tiles made
        // so far are still laid out.
        if (!tile) {
            break;
        }
        object->SetActive(true);
        tile->Clear();
        // The shop's own state of the product wins; the bare table row stands in when the shop has
        // none.
        if (state) {
            tile->UpdateProduct(std::move(state));
        } else {
            tile->UpdateProduct(row);
        }
    }
    frame->RepositionGrid();
    co_await eng::EndOfFrame{};
    // The reference is read again because the list may have been destroyed during the wait.
    if ((frame = m_ShopProductFrameGui.Get()) != nullptr) {
        frame->ResetPosition();
    }
}

void NPanelGuildShopDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildShopDlg>();
        eng::SceneObject* list = NMessageBoxSlots::AddChild(root, "ProductList", 0.0f, 0.0f);
        NShopProductFrameGui* frame = NShopProductFrameGui::AddTo(*list);
        dialog->m_ShopProductFrameGui = eng::Ref<NShopProductFrameGui>(frame);
        dialog->m_ScrollWidget = eng::Ref<eng::SceneObject>(list);
    });
}
