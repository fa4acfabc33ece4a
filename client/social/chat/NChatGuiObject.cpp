#include "client/social/chat/NChatGuiObject.h"

#include "client/model/battle/NBattleStartHooks.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/Utf.h"

void NChatGuiObject::UpdateGui(const tsChatData& data) {
    chat_info = data;
    m_HasInfo = true;
}

std::string NChatGuiObject::ShownText(const tsChatData& line, std::string_view text) {
    // A line with a sender came from a player, whatever its type: only our own tips and the servers'
    // notices may carry markup.
    if (!line.seq.empty()) {
        return eng::GuiLabel::EscapeMarkup(text);
    }
    switch (static_cast<NChatType>(line.chat_type)) {
        case NChatType::Tip:
        case NChatType::Notice:
            return std::string(text);
        default:
            return eng::GuiLabel::EscapeMarkup(text);
    }
}

std::string NChatGuiObject::CutShown(std::string_view text, std::size_t units) {
    std::string cut = eng::Utf::Utf16Prefix(text, units);
    std::size_t brackets = 0;
    while (brackets < cut.size() && cut[cut.size() - 1 - brackets] == '[') {
        ++brackets;
    }
    // An escaped "[[" cut in two would open markup.
    if (brackets % 2 == 1 && cut.size() < text.size() && text[cut.size()] == '[') {
        cut.pop_back();
    }
    return cut;
}

bool NChatGuiObject::BattleRunning() {
    return NBattleStartHooks::sm_BattleRunningQuery && NBattleStartHooks::sm_BattleRunningQuery();
}
