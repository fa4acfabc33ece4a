#include "testing/gameserver/LocalPeers.h"

#include "client/data/NSecurityData.h"
#include "client/net/NSLVSystemManager.h"
#include "client/net/NSession.h"
#include "client/net/NetUserInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/platform/Files.h"

#include <filesystem>
#include <optional>

namespace testing_gameserver {

bool LocalPeers::Start(const std::string& samples, const std::string& accountFile) {
    namespace fs = std::filesystem;
    std::optional<NSecurityData> security =
        NSecurityData::LoadFile((fs::path(samples) / "Security/NSecurityData.json").string());
    if (!security) {
        m_Error = "no security data in " + samples;
        return false;
    }
    m_Server = std::make_unique<GameServer>(*security);
    m_Host = std::make_unique<testing_host::ResourceHost>((fs::path(samples) / "packed").string());
    if (!accountFile.empty()) {
        m_Server->SetAccountFile(accountFile);
    }
    // New players start with the sample pack's wealth, so that the first battles can be paid for.
    if (auto text = eng::Files::ReadAll((fs::path(samples) / "GameServer/StartWealth.json").string())) {
        NetUserInfo wealth;
        if (!eng::JsonCodec::Decode(*text, wealth)) {
            m_Error = "the sample start wealth does not read";
            return false;
        }
        m_Server->SetStartWealth(wealth);
    }
    if (!m_Server->Start() || m_Host->BaseUrl().empty()) {
        m_Error = "the stand-in servers did not start";
        return false;
    }
    GameServer::ServiceInfo info;
    info.ext = m_Host->BaseUrl();
    m_Server->SetServiceInfo(info);
    NSLVSystemManager::sm_ServiceHosts[NSession::SLVServerList::TEST] = {m_Server->BaseUrl()};
    return true;
}

}  // namespace testing_gameserver
