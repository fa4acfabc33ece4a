/*
 * Shows chat lines as rows of labels under one grid object. UpdateGui rebuilds the grid from the
 * chat store's lists and hands each line to AddChatLine, which caps the number of rows and reuses
 * the oldest. ChatLineText settles a row's wording and which parts have their markup escaped.
 */
#include "client/social/NChatWindowGui.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/social/NChatManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

// The name of a gained hero or item; the id itself when the table has no such row.
std::string GainName(const tsChatData& line) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Undoes the cast to a signed index made when the gain line was built: id 4000000000 arrives
    // as -294967296 and becomes 4000000000 again.
    const auto id = static_cast<std::uint32_t>(line.index);
    if (data && line.chat_type == static_cast<std::uint8_t>(NChatType::GainCard)) {
        if (const auto card = data->FindCardData(id)) {
            return card->GetCardNameNS();
        }
    } else if (data) {
        if (const auto item = data->FindItemData(id)) {
            return item->GetItemNameNS();
        }
    }
    return std::to_string(id);
}

}  // namespace

void NChatWindowGui::Awake() {
    sm_Instance = eng::Ref<NChatWindowGui>(this);
}

void NChatWindowGui::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NChatWindowGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NChatWindowGui::ChatLineText(const tsChatData& line) {
    switch (static_cast<NChatType>(line.chat_type)) {
        case NChatType::Tip:
        case NChatType::Notice:
            // Made by this client, with its own colour markup.
            return line.chat;
        case NChatType::GainItem:
        case NChatType::GainCard:
            // Nickname, way and name are escaped so that markup typed into them shows as plain
            // text. With no table row for the id, a line reads like "Mia [ShopTen] 1203".
            return eng::TextFormat::Format("{0} [{1}] {2}", eng::GuiLabel::EscapeMarkup(line.nick_name),
                                           eng::GuiLabel::EscapeMarkup(line.chat),
                                           eng::GuiLabel::EscapeMarkup(GainName(line)));
        default:
            return eng::TextFormat::Format("{0}: {1}", eng::GuiLabel::EscapeMarkup(line.nick_name),
                                           eng::GuiLabel::EscapeMarkup(line.chat));
    }
}

void NChatWindowGui::UpdateGui() {
    eng::SceneObject* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    while (grid->ChildCount() > 0) {
        // The loop ends only because the child is gone at once; with a deferred destroy ChildCount
        // would not drop and the loop would not finish.
        eng::World::DestroyImmediate(grid->GetChild(0));
    }
    const NChatManager* store = NChatManager::sm_Instance.Get();
    if (!store) {
        return;
    }
    // The rows come out grouped by list, not by time: channel chat first, then gains, then tips
    // and notices. Guild chat is not among them.
    for (const auto& list : {store->ChatDatas(), store->Takes(), store->Tips()}) {
        for (const auto& line : list) {
            AddChatLine(*line);
        }
    }
}

void NChatWindowGui::AddChatLine(const tsChatData& line) {
    eng::SceneObject* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    // Brings an overfull grid down to exactly kMaxRows, which is the count the reuse step below
    // tests for.
    while (static_cast<std::size_t>(grid->ChildCount()) > kMaxRows) {
        eng::World::DestroyImmediate(grid->GetChild(0));
    }
    // At the cap the oldest row becomes the newest: a busy channel makes no objects.
    if (static_cast<std::size_t>(grid->ChildCount()) == kMaxRows) {
        eng::SceneObject* oldest = grid->GetChild(0);
        // A child without a label cannot be reused, so it is destroyed and a new row takes its
        // place, which leaves the count at the cap.
        if (auto* label = oldest->GetComponent<eng::GuiLabel>()) {
            oldest->SetAsLastSibling();
            label->SetText(ChatLineText(line));
            return;
        }
        eng::World::DestroyImmediate(oldest);
    }
    NMessageBoxSlots::AddLabel(*grid, "Line", 0.0f)->SetText(ChatLineText(line));
}

void NChatWindowGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* window = root.AddComponent<NChatWindowGui>();
        NMessageBoxSlots::BuildFrame(root, *window, 600, 500);
        // UpdateGui and AddChatLine do nothing until m_Grid is set, and they treat each child of
        // this object as a row, so nothing else should be placed under it.
        window->m_Grid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Lines", &root));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f, window, "OnClick_Close", "Tag_Close");
    });
}
