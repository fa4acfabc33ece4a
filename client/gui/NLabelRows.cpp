/*
 * Builds and reads text rows held as children of a list object, with the hierarchy itself as the
 * sole record of them.
 */
#include "client/gui/NLabelRows.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NLabelRows::Clear(eng::SceneObject* list) {
    NUtil::DestroyChildren(list);
}

eng::SceneObject* NLabelRows::Add(eng::SceneObject* list, std::string_view text) {
    if (!list) {
        return nullptr;
    }
    // The count is read before the row is created: a list of three rows names the next one Row_3.
    eng::SceneObject* row = eng::SceneObject::Create("Row_" + std::to_string(list->ChildCount()), list);
    row->AddComponent<eng::GuiLabel>()->SetText(std::string(text));
    return row;
}

eng::GuiLabel* NLabelRows::Label(const eng::SceneObject& row) {
    return row.GetComponent<eng::GuiLabel>();
}
