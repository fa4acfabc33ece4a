#pragma once

#include "client/gui/NGuiBase.h"
#include "client/data/NAdvStageDepth.h"

#include <vector>

namespace eng {
class GuiLabel;
}

// The dialog of one adventure world: its name and one button per chapter, the player's current chapter
// marked; a chapter button moves the map there at the hardest difficulty the world allows.
class NAdventureWorldMapDlg : public NGuiBase {
    ENG_CLASS(NAdventureWorldMapDlg, NGuiBase)
public:
    static inline eng::Ref<NAdventureWorldMapDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxWorldName;
    std::vector<eng::Ref<eng::GuiLabel>> m_ChapterNameList;
    std::vector<eng::Ref<eng::SceneObject>> m_ChapterFocusList;
    NAdvStageDepth m_SelectWorld = NAdvStageDepth::World1;

    void Start() override;
    void OnDestroy() override;

    void OnClick_MoveChapter(int chapter);
    // How many difficulties in a row from Easy the world is cleared at (0 to 4).
    static int ClearedDifficultiesInRow(NAdvStageDepth world);

    // One dialog per world, with its chapter buttons.
    static void RegisterTemplates();
};

ENG_OPERATIONS(NAdventureWorldMapDlg, ENG_OP(OnClick_MoveChapter))
