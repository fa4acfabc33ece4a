/*
 * Keeps a plain list of text rows under a scene object: Add appends a child carrying a label,
 * Label finds that label again, and Clear empties the list.
 */
#include "client/modes/challenge/NChallengeRows.h"

#include "client/app/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NChallengeRows::Clear(eng::SceneObject* list) {
    NUtil::DestroyChildren(list);
}

eng::SceneObject* NChallengeRows::Add(eng::SceneObject* list, std::string_view text) {
    if (!list) {
        return nullptr;
    }
    // Numbered by the child count before the row joins, so an empty list starts with Row_0.
    eng::SceneObject* row = eng::SceneObject::Create("Row_" + std::to_string(list->ChildCount()), list);
    row->AddComponent<eng::GuiLabel>()->SetText(std::string(text));
    return row;
}

eng::GuiLabel* NChallengeRows::Label(const eng::SceneObject& row) {
    return row.GetComponent<eng::GuiLabel>();
}
