/*
 * Builds the template of one option line, with its table, labels and arrow wired into the
 * component's fields, and later fills such a line through those fields from two texts and a flag.
 */
#include "client/guild/economy/lab/NGuildTechOptionGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"

void NGuildTechOptionGui::UpdateGui(const std::string& current, const std::string& next, bool bNextFlag) {
    NMessageBoxSlots::WriteLabel(m_Current, current);
    // The arrow needs both the flag and a next text: with next "12" and the flag off, "12" still
    // shows but without an arrow; with an empty next, arrow and label are both hidden.
    NGuildScreenParts::Show(m_Arrow, bNextFlag && !next.empty());
    if (eng::GuiLabel* label = m_Next.Get()) {
        label->Owner().SetActive(!next.empty());
        label->SetText(next);
    }
    // Comes last, because showing or hiding the arrow and the next label changes what the table
    // has to lay out.
    if (eng::GuiTable* table = m_UITable.Get()) {
        table->Reposition();
    }
}

void NGuildTechOptionGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* line = root.AddComponent<NGuildTechOptionGui>();
        line->m_UITable = eng::Ref<eng::GuiTable>(root.AddComponent<eng::GuiTable>());
        line->m_Current =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxCurrent", -120.0f, 0.0f, 240));
        eng::SceneObject* arrow = NMessageBoxSlots::AddChild(root, "Arrow", 20.0f, 0.0f);
        arrow->AddComponent<eng::GuiSprite>()->SetSpriteName("arrow_next");
        line->m_Arrow = eng::Ref<eng::SceneObject>(arrow);
        line->m_Next =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxNext", 120.0f, 0.0f, 200));
    });
}
