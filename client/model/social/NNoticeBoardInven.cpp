/*
 * Fills the notice board's campaign lists from the service's JSON answers. A lobby answer extends
 * the promotion list and then triggers the cross-promotion post, whose answer names the ids to
 * copy from that list to the attend list. The three waiting tasks run the same course: check a
 * failure counter, await the transfer, decode the reply, hand the record to a callback. The
 * counters are members because they must outlive a single task; only the cross-promotion task
 * sends its request again by itself.
 */
#include "client/model/social/NNoticeBoardInven.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBoxV4.h"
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

namespace {

// The service reads a form; the header names the body it gets (a JSON type on a form body is refused by
// strict servers).
constexpr const char* kFormType = "application/x-www-form-urlencoded";

float TimeOut() {
    const NConstants* constants = NConstants::sm_Instance.Get();
    return constants ? constants->SLV_TimeOUT : 3.0f;
}

// Compares the id alone, so an entry with the same id but other text or image counts as held.
bool HoldsCampaign(const std::vector<NNoticeBoardInven::PROMOTION_DATA_JSON_DATA>& list,
                   std::int32_t campid) {
    return std::any_of(list.begin(), list.end(),
                       [campid](const auto& entry) { return entry.campid == campid; });
}

// Awaits a request until done or timed out; the transfer's error, "Timed out", or empty on success.
eng::Task AwaitReply(std::shared_ptr<eng::HttpTransfer> www, std::string& error) {
    // `error` refers to a string in the awaiting task's frame, which stays alive while that task
    // is suspended on this one.
    float waited = 0.0f;
    const float limit = TimeOut();
    while (www && !www->IsDone() && waited < limit) {
        // Unscaled time also runs while the game's time scale is 0, so a paused game still reaches
        // the limit.
        waited += eng::Time::UnscaledDeltaTime();
        co_await eng::EndOfFrame{};
    }
    // The outcome is read from the transfer, not from the clock: one that finishes in the frame in
    // which the limit is reached still counts as answered.
    if (!www) {
        error = "No request";
    } else if (!www->IsDone()) {
        www->Cancel();
        error = "Timed out";
    } else {
        error = www->Error();
    }
}

}  // namespace

void NNoticeBoardInven::Awake() {
    sm_Instance = eng::Ref<NNoticeBoardInven>(this);
}

void NNoticeBoardInven::OnDestroy() {
    // If another instance has registered since, destroying this one must not unregister it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NNoticeBoardInven::CampIdListText() const {
    std::string ids;
    for (const PROMOTION_DATA_JSON_DATA& entry : m_Promotionlist) {
        // The comma goes before each id but the first; an empty list ends up as "[]".
        ids += (ids.empty() ? "" : ",") + std::to_string(entry.campid);
    }
    return "[" + ids + "]";
}

// Merges a lobby answer into what is held: a known campaign keeps its first entry and none is
// removed. A non-zero code or missing data changes neither list nor stamp, yet the hook at the end
// still runs.
void NNoticeBoardInven::OnBaseInfoReady(const LOBBYINFO_JSON_DATA& LobbyInfo) {
    if (LobbyInfo.code == 0 && LobbyInfo.data) {
        // 0 is also the record's default, so it must not overwrite a stamp already known.
        if (LobbyInfo.data->latest_stamp > 0) {
            m_Latest_stamp = LobbyInfo.data->latest_stamp;
        }
        if (LobbyInfo.data->front_data && !LobbyInfo.data->front_data->empty()) {
            // A campaign announced again is held once, and the list is bounded.
            for (const PROMOTION_DATA_JSON_DATA& entry : *LobbyInfo.data->front_data) {
                if (m_Promotionlist.size() >= kMaxCampaigns) {
                    eng::Log::Warning("NNoticeBoardInven: more than {} campaigns, the rest left out",
                                      kMaxCampaigns);
                    break;
                }
                if (!HoldsCampaign(m_Promotionlist, entry.campid)) {
                    m_Promotionlist.push_back(entry);
                }
            }
            // Must follow the loop: OnCrossPromotionReady can match ids only against campaigns
            // already in the promotion list.
            QueryCrossPromotionAttend();
        } else {
            eng::Log::Info("LobbyInfo.data.front_data is null");
        }
    }
    NSessionHooks::OnNewMarksChanged.Run();
}

void NNoticeBoardInven::QueryCrossPromotionAttend() {
    eng::Log::Info("QueryCrossPromotionAttend");
    // The member keeps its entries between calls, so without the clear each retry would add
    // another Content-Type.
    Headers.clear();
    Headers.emplace_back("Content-Type", kFormType);
    eng::HttpRequest request;
    request.method = "POST";
    request.url = CrossPromotionUrl();
    request.headers = Headers;
    request.body = eng::HttpForm::Encode(CrossPromotionForm());
    request.maxBytes = kMaxReplyBytes;
    std::shared_ptr<eng::HttpTransfer> www = eng::Http::Client().Send(request);
    StartTask(WaitForCrossPromotion(
                  std::move(www),
                  [this](const CROSSPROMOTION_JSON_DATA& answer) { OnCrossPromotionReady(answer); }),
              "WaitForCrossPromotion");
}

// Counts of 0, 1 and 2 let the caller go on; 3 opens the message box. The reset to 0 gives the
// next request a fresh run of attempts.
bool NNoticeBoardInven::GiveUpAfterFailures(int& tryCount) {
    if (tryCount <= 2) {
        return false;
    }
    NOkMessageBoxV4::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                    NUtil::Localize("Message_System_Check_Network_Connect"), nullptr, "");
    tryCount = 0;
    return true;
}

eng::Task NNoticeBoardInven::WaitForCrossPromotion(
    std::shared_ptr<eng::HttpTransfer> www,
    std::function<void(const CROSSPROMOTION_JSON_DATA&)> OnCrossPromotionReady) {
    if (GiveUpAfterFailures(m_TryCountCrossPromotion)) {
        co_return;
    }
    std::string error;
    co_await AwaitReply(www, error);
    if (!error.empty()) {
        eng::Log::Info("WaitForCrossPromotion: {}", error);
        // Counted before sending again, because the new task begins by reading this counter; that
        // check is what ends the chain of retries.
        ++m_TryCountCrossPromotion;
        QueryCrossPromotionAttend();
        co_return;
    }
    CROSSPROMOTION_JSON_DATA answer;
    if (const eng::CodecResult parsed = eng::JsonCodec::Decode(www->Reply(), answer); !parsed) {
        eng::Log::Warning("WaitForCrossPromotion: the answer is not the cross-promotion record");
        co_return;
    }
    // An answered request ends the run of failures: a later failure starts counting afresh.
    m_TryCountCrossPromotion = 0;
    // This is the callback parameter, which hides the method of the same name.
    OnCrossPromotionReady(answer);
}

// A failure is only counted here, and nothing is sent again. An unreadable reply leaves the
// counter as it is; only a decoded one sets it back to 0.
eng::Task NNoticeBoardInven::WaitForEventAchievement(
    std::shared_ptr<eng::HttpTransfer> www,
    std::function<void(const MISSION_JSON_DATA&)> OnEventAchievementReady) {
    if (GiveUpAfterFailures(m_TryCountEventAchievement)) {
        co_return;
    }
    std::string error;
    co_await AwaitReply(www, error);
    if (!error.empty()) {
        eng::Log::Info("WaitForEventAchievement: {}", error);
        ++m_TryCountEventAchievement;
        co_return;
    }
    MISSION_JSON_DATA answer;
    if (!eng::JsonCodec::Decode(www->Reply(), answer)) {
        eng::Log::Warning("WaitForEventAchievement: the answer is not the mission record");
        co_return;
    }
    m_TryCountEventAchievement = 0;
    OnEventAchievementReady(answer);
}

eng::Task NNoticeBoardInven::WaitForBaseInfo(
    std::shared_ptr<eng::HttpTransfer> www, std::function<void(const LOBBYINFO_JSON_DATA&)> OnBaseInfoReady) {
    if (GiveUpAfterFailures(m_TryCountBaseInfo)) {
        co_return;
    }
    std::string error;
    co_await AwaitReply(www, error);
    if (!error.empty()) {
        eng::Log::Info("WaitForBaseInfo: {}", error);
        ++m_TryCountBaseInfo;
        co_return;
    }
    LOBBYINFO_JSON_DATA answer;
    if (!eng::JsonCodec::Decode(www->Reply(), answer)) {
        eng::Log::Warning("WaitForBaseInfo: the answer is not the lobby information record");
        co_return;
    }
    m_TryCountBaseInfo = 0;
    OnBaseInfoReady(answer);
}

// Adds the intersection of the answer and the promotion list to the attend list. With campaigns
// 12, 7 and 30 held, the answer 7, 99, 7 adds 7 once and ignores 99. The page is pushed for each
// answer with code 0, even when it names no campaign.
void NNoticeBoardInven::OnCrossPromotionReady(const CROSSPROMOTION_JSON_DATA& crossPromotionInfo) {
    if (crossPromotionInfo.code != 0) {
        return;
    }
    NConfigManager::SetEvent_Mission_Code_1(true);
    eng::Log::Info("CrossPromotion : {}", crossPromotionInfo.message);
    if (crossPromotionInfo.data) {
        for (std::int32_t id : *crossPromotionInfo.data) {
            // Each campaign once: a second answer naming it again adds nothing.
            if (HoldsCampaign(m_PromotionAttendlist, id)) {
                continue;
            }
            const auto found =
                std::find_if(m_Promotionlist.begin(), m_Promotionlist.end(),
                             [id](const PROMOTION_DATA_JSON_DATA& entry) { return entry.campid == id; });
            if (found != m_Promotionlist.end()) {
                m_PromotionAttendlist.push_back(*found);
            }
        }
    }
    if (sm_PushPromotionPage) {
        sm_PushPromotionPage();
    }
}

void NNoticeBoardInven::OnEventAchievementReady(const MISSION_JSON_DATA& LobbyInfo) {
    if (LobbyInfo.code != 0) {
        return;
    }
    NConfigManager::SetEvent_Mission_Code_1(true);
    eng::Log::Info("EventAchievement : {}", LobbyInfo.message);
}
