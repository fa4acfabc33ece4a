// The operations of NSession that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/base/NConfigManager.h"
#include "client/app/NTitleManager.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/wire/NAccount1st.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "client/wire/NetLobbyInfo.h"
#include "engine/text/EnumTable.h"
#include "engine/core/Log.h"

#include <algorithm>

bool NSession::ResetByServerData(const NetLobbyInfo& lobbyInfo) {
    // Everything is judged before anything is written, so a refused snapshot leaves the models as they were.
    std::optional<eng::DateTime> serverTime =
        eng::DateTime::ParseExact(lobbyInfo.ServerTime, "yyyyMMddHHmmss");
    if (!lobbyInfo.LobbyTroopInfo) {
        eng::Log::Error("ResetByServerData: the snapshot has no troop record");
        return false;
    }
    if (lobbyInfo.ServerTime.size() != 14 || !serverTime) {
        eng::Log::Error("ResetByServerData: unreadable server time \"{}\"", lobbyInfo.ServerTime);
        return false;
    }
    if (std::min({lobbyInfo.UserExp, lobbyInfo.Diamond, lobbyInfo.Gold, lobbyInfo.Ruby, lobbyInfo.Crystal}) <
        0) {
        eng::Log::Error("ResetByServerData: negative experience or balance");
        return false;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        eng::Log::Error("ResetByServerData: no player model");
        return false;
    }

    m_SessoinKey = lobbyInfo.SessionKey;
    SetServerTimeNow(*serverTime);

    NUserInfo& info = user->BaseInfo();
    info.nick_name = lobbyInfo.NickName;
    info.user_exp = static_cast<std::uint32_t>(lobbyInfo.UserExp);
    info.diamond = static_cast<std::uint32_t>(lobbyInfo.Diamond);
    info.gold = static_cast<std::uint32_t>(lobbyInfo.Gold);
    info.ruby = static_cast<std::uint32_t>(lobbyInfo.Ruby);
    info.crystal = static_cast<std::uint32_t>(lobbyInfo.Crystal);

    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // The leader hero, only when the snapshot names one (sequence and table id both set); its record is the
    // snapshot's own entry when the list holds it.
    if (lobbyInfo.MasterCardSeq != 0 && lobbyInfo.MasterCardIndex != 0) {
        auto listed =
            std::find_if(lobbyInfo.LobbyCardList.begin(), lobbyInfo.LobbyCardList.end(),
                         [&](const NetCardInfo& card) { return card.card_seq == lobbyInfo.MasterCardSeq; });
        NetCardInfo master(lobbyInfo.MasterCardIndex);
        master.card_seq = lobbyInfo.MasterCardSeq;
        heroes.PlacementCard(listed != lobbyInfo.LobbyCardList.end() ? *listed : master);
        user->MasterCardInst = heroes.FindCardInst(lobbyInfo.MasterCardSeq);
    }

    const NetTroopsDisposition& snapshotTroops = *lobbyInfo.LobbyTroopInfo;
    NetTroopsDisposition troops;
    troops.formation_1 = snapshotTroops.formation_1;
    troops.fmt_32_level = snapshotTroops.fmt_32_level;
    troops.fmt_23_level = snapshotTroops.fmt_23_level;
    troops.fmt_41_level = snapshotTroops.fmt_41_level;
    troops.fmt_14_level = snapshotTroops.fmt_14_level;
    user->SetCampTypeLevel(NFormationType::FormationType_32, static_cast<std::uint16_t>(troops.fmt_32_level));
    user->SetCampTypeLevel(NFormationType::FormationType_23, static_cast<std::uint16_t>(troops.fmt_23_level));
    user->SetCampTypeLevel(NFormationType::FormationType_41, static_cast<std::uint16_t>(troops.fmt_41_level));
    user->SetCampTypeLevel(NFormationType::FormationType_14, static_cast<std::uint16_t>(troops.fmt_14_level));

    NCardTroopInven::Organized(troops);
    heroes.PlacementCard(lobbyInfo);

    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        if (info.nick_name.empty()) {
            title->ChangeEnterRegist();
        } else {
            title->EnterLobby();
        }
    }
    return true;
}
