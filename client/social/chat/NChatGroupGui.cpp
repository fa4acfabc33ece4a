/*
 * Keeps the rows of one chat group in step with its lines, either by a full rebuild from the
 * store's list or by placing a single new line. Both paths end in Fill, which anchors a row, puts
 * it last under the target and hands it the line. Rows move between the target and the pool, and
 * NextRow relies on the order Fill leaves behind. A rebuild lays the rows out at once, while
 * single lines only ask for a layout.
 */
#include "client/social/chat/NChatGroupGui.h"

#include "client/gui/NGuiBase.h"
#include "client/social/NChatManager.h"
#include "client/social/chat/NChatGuiObject.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiWidget.h"

#include <string>

using Group = NChatWindowGui::NChatGroup;

eng::SceneObject* NChatGroupGui::Target() const {
    if (const eng::GuiGrid* grid = m_UIGrid.Get()) {
        return &grid->Owner();
    }
    if (const eng::GuiTable* table = m_UITable.Get()) {
        return &table->Owner();
    }
    return nullptr;
}

std::size_t NChatGroupGui::MaxRows() const {
    switch (m_GroupType) {
        case Group::Tip:
            return NChatManager::MAX_TIP_COUNT;
        case Group::Takes:
            return NChatManager::MAX_TAKES_COUNT;
        default:
            return NChatManager::MAX_CHAT_COUNT;
    }
}

// The list comes back by value with shared records, so a rebuild keeps its lines alive even if the
// store drops some meanwhile. Without a store, or for a group with no list of its own, it is
// empty.
std::vector<std::shared_ptr<tsChatData>> NChatGroupGui::StoreList() const {
    const NChatManager* store = NChatManager::sm_Instance.Get();
    if (!store) {
        return {};
    }
    switch (m_GroupType) {
        case Group::Tip:
            return store->Tips();
        case Group::Takes:
            return store->Takes();
        case Group::Chat:
            return store->ChatDatas();
        case Group::Guild:
            return store->GuildChatDatas();
        default:
            return {};
    }
}

void NChatGroupGui::UpdateGui() {
    if (Update_Chat || !NChatManager::sm_Instance || static_cast<std::int32_t>(m_GroupType) > 3) {
        return;
    }
    const std::vector<std::shared_ptr<tsChatData>> list = StoreList();
    eng::SceneObject* target = Target();
    eng::SceneObject* pool = m_UnActiveContainer.Get();
    if (!target || !m_Child || !pool) {
        return;
    }
    // Numbering restarts with the rebuild, so the first row is named "0chat"; null records are
    // skipped and use up no number.
    name_indexing = 0;
    // The rows on display go back to the pool first, so the loop below can take them again instead
    // of making new ones.
    NGuiBase::UnActiveChildAll(pool, target);
    for (const auto& record : list) {
        if (!record) {
            continue;
        }
        if (eng::SceneObject* row = NGuiBase::GetUnActiveChild(pool, m_Child)) {
            Fill(*row, row->GetComponent<NChatGuiObject>(), *target, *record);
        }
    }
    ResetPosition();
}

void NChatGroupGui::Add_Chat(const tsChatData& data) {
    if (Update_Chat) {
        return;
    }
    eng::SceneObject* target = Target();
    eng::SceneObject* row = target ? NextRow(*target) : nullptr;
    NChatGuiObject* form = row ? row->GetComponent<NChatGuiObject>() : nullptr;
    if (!form) {
        return;
    }
    Fill(*row, form, *target, data);
    // Laid out once on the frame's update however many lines arrived in the frame: a busy channel brings
    // dozens a frame.
    if (eng::GuiGrid* grid = m_UIGrid.Get()) {
        grid->SetRepositionNow(true);
    }
    if (eng::GuiTable* table = m_UITable.Get()) {
        table->SetRepositionNow(true);
    }
}

// Child 0 is the oldest row because Fill moves each row it places to the end. At the cap, that row
// is refilled and becomes the newest, so the number of rows stays the same.
eng::SceneObject* NChatGroupGui::NextRow(eng::SceneObject& target) {
    if (target.ChildCount() > 0 && static_cast<std::size_t>(target.ChildCount()) >= MaxRows()) {
        return target.GetChild(0);
    }
    return NGuiBase::GetUnActiveChild(m_UnActiveContainer.Get(), m_Child);
}

void NChatGroupGui::Fill(eng::SceneObject& row, NChatGuiObject* form, eng::SceneObject& target,
                         const tsChatData& data) {
    eng::GuiScrollView* scroll = m_UIScrollView.Get();
    if (eng::GuiWidget* widget = row.GetComponent<eng::GuiWidget>(); widget && scroll) {
        widget->LeftAnchor().target = eng::Ref<eng::SceneObject>(&scroll->Owner());
        widget->RightAnchor().target = eng::Ref<eng::SceneObject>(&scroll->Owner());
        widget->RightAnchor().relative = 1.0f;
        widget->UpdateAnchors();
    }
    // A row recycled at the cap is already under the target and keeps its parent.
    if (row.Parent() != &target) {
        row.SetParent(&target, false);
    }
    row.SetAsLastSibling();
    row.SetName(std::to_string(name_indexing++) + "chat");
    if (form) {
        row.SetActive(true);
        // A reused row may still hold the translation choice made for its previous line. It must
        // be cleared before UpdateGui, because the form reads it while drawing.
        form->IsAutoTrans = false;
        form->UpdateGui(data);
    }
}

void NChatGroupGui::UnActiveAll() {
    NGuiBase::UnActiveChildAll(m_UnActiveContainer.Get(), Target());
}

void NChatGroupGui::ResetPosition() {
    if (eng::GuiGrid* grid = m_UIGrid.Get()) {
        grid->Reposition();
    }
    if (eng::GuiTable* table = m_UITable.Get()) {
        table->Reposition();
    }
}
