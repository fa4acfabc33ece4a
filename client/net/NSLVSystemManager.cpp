/*
 * Chooses a random host for a status query, keeps the reply and passes it to the subscribers.
 * QuerySLV raises m_Querying and OnSLVReceived lowers it, so only one query is open at a time.
 */
#include "client/net/NSLVSystemManager.h"

#include "client/data/NConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

void NSLVSystemManager::Awake() {
    sm_Instance = eng::Ref<NSLVSystemManager>(this);
}

void NSLVSystemManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Handles count upwards, so a removed handle is not given out again.
int NSLVSystemManager::AddDidOnSLVReady(SLVReadyHandler handler) {
    sm_DidOnSLVReady.emplace_back(++sm_NextHandle, std::move(handler));
    return sm_NextHandle;
}

void NSLVSystemManager::RemoveDidOnSLVReady(int handle) {
    std::erase_if(sm_DidOnSLVReady, [handle](const auto& entry) { return entry.first == handle; });
}

bool NSLVSystemManager::QuerySLV() {
    // The test for an empty host list also protects the random index below.
    if (m_Querying || m_Hosts.empty() || !NConstants::sm_Instance) {
        return false;
    }
    const std::string& host =
        m_Hosts[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(m_Hosts.size())))];
    eng::Log::Info("QuerySLV {}", host);
    // The post itself goes out with the request layer; the answer comes back through OnSLVReceived.
    m_Querying = true;
    ++m_QueryCount;
    return true;
}

void NSLVSystemManager::OnSLVReceived(SLV_JSON_Data reply) {
    // Lowered before the handlers run, so a handler can start the next query itself.
    m_Querying = false;
    m_SLV = std::move(reply);
    // A copy: a subscriber may unsubscribe while it hears the answer.
    auto subscribers = sm_DidOnSLVReady;
    // A handler removed during this loop is still called in this round, because the copy holds it.
    for (const auto& [handle, handler] : subscribers) {
        handler(*m_SLV);
    }
}

// Codes are compared as exact text, so "01" or an empty code gives Unknown.
NSLVSystemManager::SLV_Code_State NSLVSystemManager::ConvertCodeState(std::string_view code) {
    if (code == "0") {
        return SLV_Code_State::Ok;
    }
    if (code == "1") {
        return SLV_Code_State::Check;
    }
    if (code == "2") {
        return SLV_Code_State::Market;
    }
    if (code == "3") {
        return SLV_Code_State::DB_Error;
    }
    if (code == "4") {
        return SLV_Code_State::ServerList_Error;
    }
    return SLV_Code_State::Unknown;
}

// A missing reply or one without data gives false; otherwise both version fields must match.
bool NSLVSystemManager::IsReviewServer(const SLV_JSON_Data* reply) {
    return reply && reply->data && reply->data->versionServer == 1 && reply->data->versionStatus == 3;
}
