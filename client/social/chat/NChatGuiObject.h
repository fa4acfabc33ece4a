#pragma once

#include "client/model/social/tsChatData.h"
#include "engine/core/Component.h"

#include <cstddef>
#include <string>
#include <string_view>

// The base of the chat row forms: the line a row shows and whether others' lines show translated.
class NChatGuiObject : public eng::Component {
    ENG_CLASS(NChatGuiObject, eng::Component)
public:
    tsChatData chat_info;
    bool IsAutoTrans = false;
    // Whether chat_info holds a line (a pooled row that was never filled holds none).
    bool m_HasInfo = false;

    // Fills the row; the base keeps the line.
    virtual void UpdateGui(const tsChatData& data);

    // What a row shows of a text of the line: what players wrote is shown as written, never read as label
    // markup; the client's own tips and the operators' notices keep their colours.
    static std::string ShownText(const tsChatData& line, std::string_view text);
    // The text's first `units` characters (as the platform counts them), never leaving half of an escaped
    // "[[" at the end.
    static std::string CutShown(std::string_view text, std::size_t units);
    // A battle is running: the chat screens then open no info dialog and change no scene.
    static bool BattleRunning();
};

ENG_OPERATIONS(NChatGuiObject)
