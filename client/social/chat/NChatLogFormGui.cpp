/*
 * Keeps the line through the base and shows its text, passed through ShownText, in one label.
 */
#include "client/social/chat/NChatLogFormGui.h"

#include "engine/gui/GuiLabel.h"

void NChatLogFormGui::UpdateGui(const tsChatData& data) {
    NChatGuiObject::UpdateGui(data);
    if (eng::GuiLabel* label = m_Chat.Get()) {
        label->SetText(ShownText(data, data.chat));
    }
}
