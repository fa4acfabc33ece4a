// The operations of NNoticeBoardInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/social/NNoticeBoardInven.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/net/platform/NPermissionInterface.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpTransfer.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

#include <algorithm>

// Cuts the session key at its first colon: "a1:b2:c3" gives "a1". Without a session, or with no
// colon in the key, the result is empty, so callers must expect an empty string.
std::string NNoticeBoardInven::PlayerKey() {
    const NSession* session = NSession::Existing();
    const std::string key = session ? session->SessoinKey() : std::string();
    const std::size_t colon = key.find(':');
    return colon == std::string::npos ? std::string() : key.substr(0, colon);
}

// The address comes from the settings and depends on the server selected in the session. An empty
// string means there is no address to use: no session, or a server other than LIVE and TEST.
std::string NNoticeBoardInven::CrossPromotionUrl() {
    const NSession* session = NSession::Existing();
    if (!session) {
        return {};
    }
    switch (session->SLVSelecteServer) {
        case NSession::SLVServerList::LIVE:
            return eng::Settings::Main().GetString(kLiveUrlSetting);
        case NSession::SLVServerList::TEST:
            return eng::Settings::Main().GetString(kTestUrlSetting);
        default:
            return {};
    }
}

// Form fields in the shape of a header list. Values are text, so the number is converted; without
// the constants ssn is sent as "0", and without a session otr_gusn is empty.
eng::HttpHeaders NNoticeBoardInven::CrossPromotionForm() const {
    const NConstants* constants = NConstants::sm_Instance.Get();
    return {{"campIdList", CampIdListText()},
            {"ssn", std::to_string(constants ? constants->SLV_ssn : 0)},
            {"otr_gusn", PlayerKey()},
            {"otr_deviceId", NPermissionInterface::getAdvertisingId()}};
}
