// The operations of NSession that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/app/NApplication.h"
#include "client/app/NLogoManager.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/gui/NRewardNotice.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/session/CoSendOperation.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NetSender.h"
#include "client/resources/AssetLoader.h"
#include "client/wire/RoomDefine.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"

#include <algorithm>

namespace {

// Shows text under the common notify title. The action is the name of a session method for the
// player's OK to run, such as GoToLogo, so renaming such a method means changing the strings in
// the calls below. An empty action passes no target, which leaves the box nothing to call on the
// session.
void NotifyBox(NSession* session, std::string_view text, std::string_view action) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text,
                                  action.empty() ? nullptr : session, action);
}

}  // namespace

// Turns a failed request into one reaction, chosen by the result code. The text in err is shown
// for the two full-inventory codes and for codes with no case of their own; the other boxes and
// notices use localized texts. keepSessionKey matters for the two version codes and nowhere else.
void NSession::OnNotify_SendPacketError(WebResultCode resultCode, std::string_view err, bool keepSessionKey) {
    using C = WebResultCode;
    // The enumerator's text is the localization key, so a code shown through this helper needs an
    // entry under that text, and renaming the enumerator moves the key.
    auto key = [](C code) { return NUtil::Localize(eng::EnumToString(code)); };
    switch (resultCode) {
        // These codes end the session under one shared text, that of ERROR_SESSION_KEY_EXPIRE,
        // whichever of them arrived. The key is dropped before the box opens, so it is already
        // gone while the player reads.
        case C::RET_COMMAND_RELOGIN:
        case C::ERROR_REDIS_UPDATE:
        case C::ERROR_REDIS_UPDATE_USER_INFO:
        case C::ERROR_REDIS_UPDATE_SESSION_INFO:
        case C::ERROR_SESSION_KEY_EXPIRE:
        case C::ERROR_ENHANCE_INVALID_CARD:
        case C::ERROR_ENHANCE_MATERIAL_CARD_SEQ_NONE:
        case C::ERROR_ITEM_ENHANCE_POINT_DB_BASE_ITEM:
            m_SessoinKey.clear();
            NotifyBox(this, key(C::ERROR_SESSION_KEY_EXPIRE), "GoToLogo");
            return;
        case C::ERROR_SESSION_KEY_FAIL:
        case C::ERROR_SESSION_KEY_FAIL2:
            m_SessoinKey.clear();
            // The comparison relies on the order of the stage enumerators: a stage numbered above
            // the title goes back to the logo, while the title itself still counts as not passed
            // and takes the other branch.
            if (static_cast<int>(CurrentStage()) > static_cast<int>(NSceneStage::SceneStage_Title)) {
                NotifyBox(this, key(resultCode), "GoToLogo");
            } else {
                // Before the title is passed there is nothing to go back to: the player's OK ends the game.
                NotifyBox(this, key(resultCode), "ApplicationQuit");
            }
            return;
        case C::ERROR_CLIENT_VERSION:
        case C::ERROR_BUNDLE_VERSION:
            // With keepSessionKey the key outlives the opening of this box, but not the player's
            // OK, since GoToLogo clears it.
            if (!keepSessionKey) {
                m_SessoinKey.clear();
            }
            NotifyBox(this, key(resultCode), "GoToLogo");
            return;
        case C::ERROR_PLATFORM_ACCESS_TOKEN:
            // The credential was refused: the player signs in afresh from the title's buttons.
            NotifyBox(this, key(resultCode), "");
            // Clear comes before UpdateAuthLoginBtn, so the buttons are refreshed after the login
            // manager has been cleared. The session key is left alone in this case.
            if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
                login->Clear();
            }
            if (NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get()) {
                title->UpdateAuthLoginBtn();
            }
            return;
        case C::ERROR_PVP_INFO_SEASON_ID:
        case C::ERROR_GUILD_SEQ:
        case C::ERROR_GUILD_INFO_EDIT_GUILD_SEQ:
        case C::ERROR_GUILD_TARGET_NOT_MEMBER:
        case C::ERROR_GUILD_JOIN_REQ_ACCEPT_USER_CANCEL:
            NotifyBox(this,
                      key(resultCode == C::ERROR_GUILD_INFO_EDIT_GUILD_SEQ ? C::ERROR_GUILD_SEQ : resultCode),
                      "");
            return;
        // These codes share the text of the last one, so the first three need no entry of their
        // own for this box.
        case C::ERROR_GUILD_CREATE_GUILD_SEQ:
        case C::ERROR_GUILD_CREATE_ALREADY_GUILD:
        case C::ERROR_GUILD_JOIN_PUBLIC_GUILD_SEQ_NOT_ZERO:
        case C::ERROR_GUILD_JOIN_REQ_ALREADY_GUILD_SEQ:
            NotifyBox(this, key(C::ERROR_GUILD_JOIN_REQ_ALREADY_GUILD_SEQ), "");
            return;
        case C::PacketBuildException:
            NotifyBox(this, NUtil::Localize("Message_System_Failed_Req_Packet"), "");
            return;
        case C::ERROR_NOT_ENOUGH_ITEM_INVENTORY:
        case C::ERROR_NOT_ENOUGH_CARD_INVENTORY: {
            const char* action =
                resultCode == C::ERROR_NOT_ENOUGH_ITEM_INVENTORY ? "GoToItemInven" : "GoToCardInven";
            NMessageBoxYesNo::OpenMessageBoxYesNo(err, NMessageBoxSlots::MakeRecord(this, action),
                                                  std::nullopt);
            return;
        }
        case C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME:
            NNotice::OpenNotice(key(resultCode));
            return;
        // The gift was taken before: the summon shop does not ask again.
        case C::ERROR_BIRTHDAY_REWARD:
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->m_IsGetBirthdayReward = true;
            }
            return;
        // Reactions that only change stores of other screens; without those stores nothing happens.
        case C::ERROR_INVADE_TARGET_SEASON_NOT_JOIN:
        case C::ERROR_PVP_START_SEASON_JOIN:
        case C::ERROR_INVADE_ATTACKED:
            return;
        // The war moved on: its state is asked again, without a word.
        case C::ERROR_GUILD_WAR_GAME_STATE:
            if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
                guilds->Request_GuildWarInfo(true);
            }
            return;
        // Codes the player is never told about.
        case C::ERROR_LEAVE_ACCOUNT:
        case C::ERROR_ACCOUNT_LINK_ALREADY_OTHER:
        case C::ERROR_SHOP_CONSUME_PRODUCT:
        case C::ERROR_SHOP_OVERLAP_RECEIPT:
        case C::ERROR_SHOP_NOT_RECEIVE_HUBKIT_PAY_NOTIFY:
        case C::ERROR_ATTENDENCE_IS_NONE:
            return;
        default:
            // A code without a case lands here and shows err as it came. A new code that should
            // stay silent, or use a localized text, needs its own case above.
            NotifyBox(this, err, "ToLobbyInGameError");
            return;
    }
}

void NSession::ApplicationQuit() {
    // The engine's quit is the fallback when no application object exists, so OK in the error box
    // still ends the game.
    if (NApplication* application = NApplication::sm_Instance.Get()) {
        application->ApplicationQuit();
    } else {
        eng::Application::Quit();
    }
}

// Drops the session and heads back to the logo scene. The flags and the target stage are set
// before LoadToSceneStage is called, so the load starts with them in place; with no base manager
// they are recorded but no load starts.
void NSession::GoToLogo() {
    m_SessoinKey.clear();
    NLogoManager::sm_ClearAll = true;
    // NTitleManager::Start asks the session whether its key expired, repeats the SLV query if so,
    // and then resets the mark.
    m_bSessionKeyExpire = true;
    SetToSceneStage(NSceneStage::SceneStage_Logo);
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}
