/*
 * Binds the entry to one mission and step, and lets its shortcut run once that step is reached.
 */
#include "client/social/achievements/NAdventureSchoolObjGui.h"

#include "client/social/achievements/NAdventureSchoolDlgGui.h"

void NAdventureSchoolObjGui::Show(int id, std::uint16_t step) {
    SetUnit(id);
    m_DataKey = id;
    m_Step = step;
    UpdateGui();
}

void NAdventureSchoolObjGui::OnClick_ShortCut() {
    const NAchieveInven::AchieveInstance* unit = Unit();
    // With the entry at step 3, a mission at step 2 stops here; one at 3 or 4 goes on.
    if (!unit || unit->Step() < m_Step) {
        return;
    }
    if (NAdventureSchoolDlgGui* dialog = NAdventureSchoolDlgGui::sm_Instance.Get()) {
        dialog->OnClick_Close();
    }
    NAchieveObjectGui::OnClick_ShortCut();
}
