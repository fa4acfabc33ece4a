#pragma once

#include "client/gui/NGuiBase.h"

#include <string>

namespace eng {
class GuiLabel;
}

// One line of the battle log, pushed as a dialog.
class NGameLog : public NGuiBase {
    ENG_CLASS(NGameLog, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NGameLogPreFab.prefab";

    eng::Ref<eng::GuiLabel> m_txLog;

    void SetLog(const std::string& text);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGameLog)
