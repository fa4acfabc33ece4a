/*
 * Swaps the terms in a drop-down list for their localised texts, at Start or when Init is called,
 * then runs the update callbacks.
 */
#include "client/gui/NPopupListLocalize.h"

#include "client/base/NUtil.h"
#include "engine/gui/GuiPopupList.h"

#include <algorithm>

void NPopupListLocalize::Start() {
    if (m_AutoInit) {
        Init();
    }
}

void NPopupListLocalize::Init() {
    mList = eng::Ref<eng::GuiPopupList>(GetComponent<eng::GuiPopupList>());
    eng::GuiPopupList* list = mList.Get();
    if (!list) {
        return;
    }
    // Copied first, because the list is cleared before the lookups are added back.
    std::vector<std::string> terms = list->Items();
    list->ClearItems();
    for (const std::string& term : terms) {
        list->AddItem(NUtil::Localize(term));
    }
    if (!list->Value().empty()) {
        list->SetValue(NUtil::Localize(list->Value()));
    } else if (!list->Items().empty()) {
        // This entry is localised already, so it is not looked up again.
        list->SetValue(list->Items().front());
    }
    // ExecuteAll is reached only if at least one callback is valid.
    if (std::any_of(OnUpdate.begin(), OnUpdate.end(),
                    [](const auto& callback) { return callback.IsValid(); })) {
        eng::GuiCallback::ExecuteAll(OnUpdate);
    }
}
