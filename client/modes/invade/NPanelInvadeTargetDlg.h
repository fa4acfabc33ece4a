#pragma once

#include "engine/core/Component.h"

#include <string>

namespace eng {
class GuiGrid;
class GuiScrollView;
}  // namespace eng

// The target dialog of the invasion scene: its start and frame steps have nothing to do.
class NPanelInvadeTargetDlg : public eng::Component {
    ENG_CLASS(NPanelInvadeTargetDlg, eng::Component)
};

ENG_OPERATIONS(NPanelInvadeTargetDlg)

// A list of found opponents: it draws nothing; closing removes its own object.
class NInvadeMatchListDlg : public eng::Component {
    ENG_CLASS(NInvadeMatchListDlg, eng::Component)
public:
    eng::Ref<eng::GuiScrollView> mScrollView;
    eng::Ref<eng::GuiGrid> mGrid;
    std::string mChildPrefabPath;

    void UpdateGui() {}
    void OnClick_Close();
};

ENG_OPERATIONS(NInvadeMatchListDlg, ENG_OP(UpdateGui), ENG_OP(OnClick_Close))
