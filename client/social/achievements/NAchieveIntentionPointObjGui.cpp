/*
 * Registers the row template of the appoint-target page: the base's row and detail parts, plus the
 * cleared mark that the base redraw shows once the drawn step is rewarded.
 */
#include "client/social/achievements/NAchieveIntentionPointObjGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NAchieveIntentionPointObjGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NAchieveIntentionPointObjGui>();
        NAchieveObjectGui::BuildRow(root, *row);
        NAchieveObjectGui::BuildDetail(root, *row);
        row->m_Clear = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Clear", 260.0f, 0.0f));
    });
}
