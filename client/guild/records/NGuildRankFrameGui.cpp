/*
 * Shows one page of the guild ranking and provides static helpers for other lists with the same
 * rows. Start requests the current page; if no request is made, the rows are drawn at once from
 * the store's list. FillRankRows does the drawing for whichever list it is given, and BuildList
 * lays out the scroll view, page label and paging buttons. FitRowWidth is also used by the guild
 * log for its own rows.
 */
#include "client/guild/records/NGuildRankFrameGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/records/NGuildRankObjGui.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"

void NGuildRankFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildRankFrameGui>(this);
}

void NGuildRankFrameGui::Start() {
    NAddScrollViewItem::Start();
    // A step of 0 asks for the ranking without moving to another page.
    ReqRankList(0);
}

void NGuildRankFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildRankFrameGui::ReqRankList(int pageStep) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // False means no request was made, so the stored list is drawn now. A missing store also ends
    // here, and FillRankRows then blanks the page number.
    if (!guilds || !guilds->Request_GuildRankList(pageStep, false, false)) {
        UpdateGuildRankFrameGui();
    }
}

void NGuildRankFrameGui::FitRowWidth(eng::SceneObject& row, eng::GuiScrollView* view) {
    eng::GuiWidget* widget = row.GetComponent<eng::GuiWidget>();
    const eng::GuiPanel* panel = view ? view->Owner().GetComponent<eng::GuiPanel>() : nullptr;
    // Only a view with a rectangle of its own (its clipping) has a width to give.
    if (!widget || !panel || !panel->HasClipping()) {
        return;
    }
    // Anchored to the view's sides once, placed, then let go: the grid places the row from there.
    widget->LeftAnchor() = eng::GuiAnchor{eng::Ref<eng::SceneObject>(&view->Owner()), 0.0f, 0.0f};
    // Relative positions 0.0 and 1.0 with no offset span the view's full width; the top and bottom
    // anchors are left alone.
    widget->RightAnchor() = eng::GuiAnchor{eng::Ref<eng::SceneObject>(&view->Owner()), 1.0f, 0.0f};
    widget->UpdateAnchors();
    // Must follow UpdateAnchors, which applies the width. Anchors left in place would keep tying
    // the row to the view while the grid positions it.
    widget->ClearAnchors();
}

// Redraws the list from the start. The page label may be null for a list that shows no number, and
// fitWidth chooses whether rows are stretched to the view.
void NGuildRankFrameGui::FillRankRows(NAddScrollViewItem& list, eng::GuiLabel* page, bool fitWidth) {
    // Done before the store is checked, so that rows of an earlier page do not remain when there
    // is no store.
    list.UnActiveChild();
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        if (page) {
            page->SetText("");
        }
        return;
    }
    for (const NetGuildInfo& guild : guilds->RankList()) {
        // A sequence number of 0 marks an entry without a guild; it is skipped and leaves no gap,
        // because a row is added only after this check.
        if (guild.guild_seq == 0) {
            continue;
        }
        eng::SceneObject* object = list.AddItem(list.mChildPrefab, false);
        if (auto* row = object ? object->GetComponent<NGuildRankObjGui>() : nullptr) {
            if (fitWidth) {
                FitRowWidth(*object, list.mScrollView.Get());
            }
            // The row redraws from its own copy, so this has to be set before the update call.
            row->m_GuildInfo = guild;
            row->UpdateGuildSRObjGui();
        }
    }
    // Comes after the loop, once all rows are in place.
    list.ResetPosition();
    if (page) {
        page->SetText(std::to_string(guilds->GetRankPage()));
    }
}

void NGuildRankFrameGui::UpdateGuildRankFrameGui() {
    FillRankRows(*this, m_TxPage.Get(), true);
}

// Puts the redraw off to the end of the frame. The component's members are used after the wait, so
// it must still exist then.
eng::Task NGuildRankFrameGui::UpdateGuildRankFrameGuiCo() {
    co_await eng::EndOfFrame{};
    UpdateGuildRankFrameGui();
}

// Shared layout for ranking lists. The created label is written to the caller's page reference,
// and the pager is the component whose PrevPage and NextPage operations the buttons call by name,
// so it need not be the list itself.
void NGuildRankFrameGui::BuildList(eng::SceneObject& root, NAddScrollViewItem& list,
                                   eng::Ref<eng::GuiLabel>& page, eng::Component* pager) {
    NAddScrollViewItem::AddTemplateParts(root, list, 600.0f, 440.0f, 200.0f, 70.0f, 0,
                                         NObjectTemplate::Find(NGuildRankObjGui::kPath));
    page = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxPage", 0.0f, -260.0f, 80));
    NMessageBoxSlots::AddButton(root, "Btn_Prev", -120.0f, -260.0f, pager, "PrevPage", "Label_Prev");
    NMessageBoxSlots::AddButton(root, "Btn_Next", 120.0f, -260.0f, pager, "NextPage", "Label_Next");
}

void NGuildRankFrameGui::RegisterTemplate() {
    // Registered first because BuildList looks up the row's template by path when the frame is
    // built.
    NGuildRankObjGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* frame = root.AddComponent<NGuildRankFrameGui>();
        NMessageBoxSlots::BuildFrame(root, *frame, 640, 600);
        BuildList(root, *frame, frame->m_TxPage, frame);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 280.0f, frame, "OnClick_Close", "Tag_Close");
    });
}
