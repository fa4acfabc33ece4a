#pragma once

#include "client/social/chat/NChatGuiObject.h"

namespace eng {
class GuiLabel;
}

// The plain chat row: the line's text alone.
class NChatLogFormGui : public NChatGuiObject {
    ENG_CLASS(NChatLogFormGui, NChatGuiObject)
public:
    eng::Ref<eng::GuiLabel> m_Chat;

    void UpdateGui(const tsChatData& data) override;
};

ENG_OPERATIONS(NChatLogFormGui)
