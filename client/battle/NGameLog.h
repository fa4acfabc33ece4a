#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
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
    // The frame the line was opened in; -1 until it is shown.
    std::int64_t m_OpenFrame = -1;

    void SetLog(const std::string& text);
    // Removes the toast; its template's fade calls it at the end.
    void DestroySelf();
    // Whether this line was opened in the current frame with that text.
    bool ShowsThisFrame(const std::string& text) const;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGameLog, ENG_OP(DestroySelf))
