#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

class NAchieveBinggoObjGui;

// The bingo board: one cell per achievement of the event, in board order.
class NEventBingGoDlg : public NGuiBase {
    ENG_CLASS(NEventBingGoDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventBingGoDlg.prefab";
    // The sample board's cells: achievements 9101 to 9109, three rows of three.
    static constexpr int kCells = 9;
    static constexpr int kFirstCell = 9101;

    static inline eng::Ref<NEventBingGoDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    std::vector<eng::Ref<NAchieveBinggoObjGui>> m_BinggoObjs;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui();
    // Redraws every cell; the achievement claim's answer calls it while the board is open.
    void UpdateBinggos();
};

ENG_OPERATIONS(NEventBingGoDlg)
