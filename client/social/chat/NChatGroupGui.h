#pragma once

#include "client/resources/NObjectTemplate.h"
#include "client/social/chat/NChatWindowGui.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiScrollView;
class GuiTable;
class SceneObject;
}  // namespace eng
class NChatGuiObject;

// One group of chat rows, rebuilt from its store list and taking single new rows. Rows not on display wait
// in the pool and are reused before a new one is made.
class NChatGroupGui : public eng::Component {
    ENG_CLASS(NChatGroupGui, eng::Component)
public:
    NChatWindowGui::NChatGroup m_GroupType = NChatWindowGui::NChatGroup::Chat;
    eng::Ref<eng::SceneObject> m_UnActiveContainer;
    eng::Ref<eng::GuiGrid> m_UIGrid;
    eng::Ref<eng::GuiTable> m_UITable;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    std::optional<NObjectTemplate> m_Child;
    std::int32_t name_indexing = 0;
    // Set by a template: the group then neither rebuilds nor takes rows.
    bool Update_Chat = false;

    // Where the rows go: the grid's object, else the table's, else none.
    eng::SceneObject* Target() const;
    // Rows on display at most: as many as the group's store list holds, so a busy channel makes no rows.
    std::size_t MaxRows() const;

    void UpdateGui();
    void Add_Chat(const tsChatData& data);
    void UnActiveAll();
    void ResetPosition();

private:
    std::vector<std::shared_ptr<tsChatData>> StoreList() const;
    // A row for the next line: the oldest on display at the cap, else one from the pool or the template.
    eng::SceneObject* NextRow(eng::SceneObject& target);
    // The row's form is looked up once by the caller (null: the row is placed but not filled).
    void Fill(eng::SceneObject& row, NChatGuiObject* form, eng::SceneObject& target, const tsChatData& data);
};

ENG_OPERATIONS(NChatGroupGui)
