/*
 * Reacts to result codes in two stages: a table gives single codes their own message box, and the
 * remaining failures get a general text passed to the current session. Failure hooks run ahead of
 * both.
 */
#include "client/net/session/WebResultCodeHandler.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/net/session/NSession.h"

#include <string>

const std::map<WebResultCode, std::function<void()>>& WebResultCodeHandler::LookupTable() {
    // Built on the first call and shared afterwards. The texts are localized inside the callback,
    // when it runs, not when the table is built.
    static const std::map<WebResultCode, std::function<void()>> table = {
        {WebResultCode::ERROR_NICK_REDIS_REGIST,
         [] {
             NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Main_IDChkErr_Name"),
                                           NUtil::Localize("ERROR_NICK_REDIS_REGIST"), nullptr, "");
         }},
    };
    return table;
}

void WebResultCodeHandler::ReleaseStartGuard() {
    sm_OnRequestFailed.Run();
}

WebResultCode WebResultCodeHandler::Execute(WebResultCode resultCode) {
    if (resultCode != WebResultCode::OK) {
        ReleaseStartGuard();
    }
    const auto& table = LookupTable();
    if (auto entry = table.find(resultCode); entry != table.end()) {
        entry->second();
        return resultCode;
    }
    if (resultCode != WebResultCode::OK) {
        NPopupNoTouchBox::ClosePopupNoTouchBox();
        OnNotify_SendPacketError(resultCode);
    }
    return resultCode;
}

void WebResultCodeHandler::OnNotify_SendPacketError(WebResultCode resultCode, Origin origin) {
    if (resultCode == WebResultCode::OK) {
        return;
    }
    const auto code = static_cast<std::int32_t>(resultCode);
    // A code of value 12 whose name localizes to "Busy" gives "Busy", a line break and "(12)".
    std::string message =
        NUtil::Localize(eng::EnumToString(resultCode)) + "\r\n(" + std::to_string(code) + ")";
    // Without a current session the message is dropped.
    if (NSession* session = NSession::sm_Session()) {
        session->OnNotify_SendPacketError(resultCode, message, origin == Origin::UnreadableReply);
    }
}
