/*
 * Builds the campaign popup and its rows. RegisterTemplate sets up both templates; a started page
 * then copies each entry of the notice board's list into a new row, which loads its own banner.
 * The list is read once, so later changes on the board do not reach an open page.
 */
#include "client/social/web/NEventPromotionWebpage.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NNoticeBoardInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/web/NDownloadTexture.h"
#include "client/social/web/NEventPromotionObj.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTexture.h"

void NEventPromotionWebpage::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NEventPromotionWebpage>(this);
}

void NEventPromotionWebpage::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // The page is gone: a later caller must not reach it through the static.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEventPromotionWebpage::Start() {
    NAddScrollViewItem::Start();
    const NNoticeBoardInven* board = NNoticeBoardInven::sm_Instance.Get();
    if (!board) {
        return;
    }
    for (const NNoticeBoardInven::PROMOTION_DATA_JSON_DATA& entry : board->GetPromotionAttendlist()) {
        NEventPromotionObj* row = AddItemSelf<NEventPromotionObj>();
        // The fields have to be in place before the row's own Start, which reads the image
        // address. A row that could not be made is passed over.
        if (row && row->m_promotionData) {
            row->m_promotionData->campid = entry.campid;
            row->m_promotionData->content = entry.content;
            row->m_promotionData->frontViewOrder = entry.frontViewOrder;
            row->m_promotionData->frontImageUrl = entry.frontImageUrl;
        }
    }
    ResetPosition();
}

void NEventPromotionWebpage::RegisterTemplate() {
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NEventPromotionObj>();
        auto* banner = root.AddComponent<eng::GuiTexture>();
        banner->SetDimensions(600, 160);
        banner->SetCollider(true);
        row->m_texture = eng::Ref<NDownloadTexture>(root.AddComponent<NDownloadTexture>());
        // The handler is given by name, so the string must match the operation the row class
        // lists.
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(row, "OnClick_SendEvent");
    });
    NObjectTemplate::Register(NNoticeBoardInven::kPromotionPagePath, "GuiPopup", [](eng::SceneObject& root) {
        auto* page = root.AddComponent<NEventPromotionWebpage>();
        NMessageBoxSlots::BuildFrame(root, *page, 700, 600);
        eng::SceneObject* view = eng::SceneObject::Create("Scroll", &root);
        page->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
        // Banners are 160 high, so cells of 170 leave a gap of 10 between rows.
        grid->SetCellHeight(170.0f);
        page->mGrid = eng::Ref<eng::GuiGrid>(grid);
        // The row template is looked up while a page is being built, so kRowPath must be
        // registered by then, as it is just above.
        page->mChildPrefab = NObjectTemplate::Find(kRowPath);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 270.0f, page, "OnClick_Close", "Label_Close");
    });
}
