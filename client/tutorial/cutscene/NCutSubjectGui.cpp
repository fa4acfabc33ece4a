/*
 * Writes the running cut-scene's localized subject into the label at the spawn; when the director,
 * row, subject or label is missing, the label stays as it was.
 */
#include "client/tutorial/cutscene/NCutSubjectGui.h"

#include "client/base/NUtil.h"
#include "client/data/NCutSceneData.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "engine/gui/GuiLabel.h"

void NCutSubjectGui::OnSpawnGui(NPlayer* /*nPlayer*/, float /*duration*/, float /*smoothDestroyTime*/) {
    const NCutSceneDirector* director = NCutSceneDirector::sm_Instance.Get();
    const NCutSceneData* row = director ? director->CutSceneData() : nullptr;
    eng::GuiLabel* label = m_Subject.Get();
    if (row && !row->m_Subject.empty() && label) {
        label->SetText(NUtil::Localize(row->m_Subject));
    }
}
