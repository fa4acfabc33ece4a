#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

// The data-table digest panel the options dialog opens for staff accounts: on its first frame each of its
// labels shows the digest of one loaded data table, in the check list's order, as far as both reach.
class NPanelMd5Gui : public NGuiBase {
    ENG_CLASS(NPanelMd5Gui, NGuiBase)
public:
    std::vector<eng::Ref<eng::GuiLabel>> m_TxMD5List;

    // Its template under the options dialog's digest path, with this many labels.
    static constexpr int kLabels = 48;
    static void RegisterTemplate();

    void Start() override;
};

ENG_OPERATIONS(NPanelMd5Gui)
