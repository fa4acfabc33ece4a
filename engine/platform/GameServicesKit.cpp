/*
 * Plays the phone's game services from configuration values alone. A request is noted in
 * m_Requests, its result is worked out at once, and the answer is posted to m_Queue, so listeners
 * run later and not inside the call. A posted answer looks its listener up when it runs, so one
 * set after the request but before delivery still hears it. The connected flag gates the results
 * of loads, scores, gifts and unlocks, and it turns true only when a posted connect answer runs.
 */
#include "engine/platform/GameServicesKit.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformConfig.h"

#include <sstream>

namespace eng {

// Read for the request at hand instead of being stored; "lost" makes callers return before they
// post anything.
std::string GameServicesKit::Fault() const {
    return m_Config->Get("gameServices.fail");
}

// The optional tells "not read yet" from "all accepted": once filled it stays filled, so accepted
// gifts are not read from the configuration again.
std::vector<std::string>& GameServicesKit::PendingGifts() {
    if (!m_PendingGifts) {
        m_PendingGifts = ConfiguredList("gameServices.gifts");
    }
    return *m_PendingGifts;
}

std::vector<std::string> GameServicesKit::ConfiguredList(std::string_view key) const {
    std::vector<std::string> items;
    std::istringstream listed(m_Config->Get(std::string(key)));
    for (std::string item; std::getline(listed, item, ',');) {
        // Empty items are dropped but spaces are kept: "a,,b" gives "a" and "b", while "a, b"
        // gives "a" and " b".
        if (!item.empty()) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

void GameServicesKit::Connect() {
    m_Requests.emplace_back("Connect");
    const std::string fault = Fault();
    if (fault == "lost") {
        return;
    }
    // Other faults, such as "authCode", do not stop the connection. The outcome is fixed here, but
    // m_Connected changes only when the answer runs, so a request made straight after Connect
    // still counts as not connected.
    const bool success = fault != "connect" && !m_Config->Get("gameServices.account").empty();
    m_Queue.Post([this, success] {
        m_Connected = success;
        if (m_OnConnection) {
            m_OnConnection(success, success ? "SUCCESS" : "SIGN_IN_FAILED");
        }
        if (!success) {
            return;
        }
        if (m_OnPlayer) {
            m_OnPlayer(true);
        }
        // Comes after the connection and player listeners, and looks at the gifts at delivery, so
        // those accepted in the meantime are not announced.
        if (!PendingGifts().empty() && m_OnPendingGifts) {
            m_OnPendingGifts();
        }
    });
}

void GameServicesKit::Disconnect() {
    m_Requests.emplace_back("Disconnect");
    // The flag drops at once, while the player listener hears of it later, and only if there was a
    // connection to end.
    const bool was = m_Connected;
    m_Connected = false;
    if (was) {
        m_Queue.Post([this] {
            if (m_OnPlayer) {
                m_OnPlayer(false);
            }
        });
    }
}

// Drops the connection without posting an answer, so unlike after Disconnect the player listener
// is not told.
void GameServicesKit::ClearDefaultAccount() {
    m_Requests.emplace_back("ClearDefaultAccount");
    m_Connected = false;
}

void GameServicesKit::RequestServerAuthCode(std::string_view webClientId) {
    m_Requests.push_back("RequestServerAuthCode " + std::string(webClientId));
    const std::string fault = Fault();
    if (fault == "lost") {
        return;
    }
    // With the "authCode" fault and a configured status of 7 the listener gets 7 and an empty
    // code; without the fault it gets 0 and the token. The connection plays no part.
    const int status = fault == "authCode" ? m_Config->GetInt("gameServices.status", 1) : 0;
    std::string code = status == 0 ? m_Config->Get("gameServices.token") : std::string();
    m_Queue.Post([this, status, code = std::move(code)] {
        if (m_OnAuthCode) {
            m_OnAuthCode(status, code);
        }
    });
}

void GameServicesKit::LoadAchievements() {
    m_Requests.emplace_back("LoadAchievements");
    if (Fault() == "lost") {
        return;
    }
    // Captured by value so the answer reflects the moment of the request: with three listed
    // achievements it is an empty error and 3, or "not connected" and 0, whatever happens before
    // delivery.
    const bool connected = m_Connected;
    const int count = static_cast<int>(ConfiguredList("gameServices.achievements").size());
    m_Queue.Post([this, connected, count] {
        if (m_OnAchievements) {
            m_OnAchievements(connected ? std::string() : std::string("not connected"), connected ? count : 0);
        }
    });
}

void GameServicesKit::SubmitScore(std::string_view leaderboardId, long long score) {
    m_Requests.push_back("SubmitScore " + std::string(leaderboardId) + " " + std::to_string(score));
    // Faults are not consulted here, so an answer is posted even under "lost". The score itself
    // goes only into the request record.
    const bool success = m_Connected && !leaderboardId.empty();
    m_Queue.Post([this, success, id = std::string(leaderboardId)] {
        if (m_OnScore) {
            m_OnScore(success, id);
        }
    });
}

void GameServicesKit::LoadScores(std::string_view leaderboardId) {
    m_Requests.push_back("LoadScores " + std::string(leaderboardId));
    if (Fault() == "lost") {
        return;
    }
    // The count is 0 either way, so the error text is what tells a failed load from an empty one.
    const bool connected = m_Connected;
    m_Queue.Post([this, connected] {
        if (m_OnScoresLoaded) {
            m_OnScoresLoaded(connected ? std::string() : std::string("not connected"), 0);
        }
    });
}

void GameServicesKit::SendGift(std::string_view playerId) {
    m_Requests.push_back("SendGift " + std::string(playerId));
    // The connection is tested first: an empty player while disconnected gives "NOT_CONNECTED",
    // not "INVALID_RECIPIENT".
    std::string result = !m_Connected ? "NOT_CONNECTED" : playerId.empty() ? "INVALID_RECIPIENT" : "SUCCESS";
    m_Queue.Post([this, result = std::move(result)] {
        if (m_OnGift) {
            m_OnGift(result);
        }
    });
}

void GameServicesKit::ShowRequestAcceptDialog() {
    m_Requests.emplace_back("ShowRequestAcceptDialog");
    std::vector<std::string> accepted = std::move(PendingGifts());
    // A moved-from vector has no guaranteed content; clearing it makes the list surely empty for
    // the next accept or connect.
    PendingGifts().clear();
    if (accepted.empty()) {
        return;
    }
    m_Queue.Post([this, accepted = std::move(accepted)] {
        if (m_OnRequests) {
            m_OnRequests(accepted);
        }
    });
}

void GameServicesKit::ShowPopup(std::string_view title, std::string_view message) {
    m_Requests.push_back("Popup " + std::string(title) + ": " + std::string(message));
    // No platform draws it here: the log is where a tester sees it.
    Log::Info("platform popup: {}: {}", title, message);
}

void GameServicesKit::ShowDialog(std::string_view title, std::string_view message, DialogListener answer) {
    m_Requests.push_back("Dialog " + std::string(title) + ": " + std::string(message));
    Log::Info("platform dialog: {}: {}", title, message);
    const bool yes = m_Config->Get("gameServices.dialogAnswer") != "no";
    // The listener travels inside the posted answer instead of a member, so several dialogs can
    // wait at once, each with its own.
    m_Queue.Post([answer = std::move(answer), yes] {
        if (answer) {
            answer(yes);
        }
    });
}

void GameServicesKit::ShowAchievements() {
    m_Requests.emplace_back("ShowAchievements");
}

// Answers directly from the configured list, without needing a connection; the identifier must
// match exactly.
bool GameServicesKit::HasAchievement(std::string_view id) {
    m_Requests.push_back("HasAchievement " + std::string(id));
    if (id.empty()) {
        return false;
    }
    for (const std::string& known : ConfiguredList("gameServices.achievements")) {
        if (known == id) {
            return true;
        }
    }
    return false;
}

bool GameServicesKit::IsAchievementUnlocked(std::string_view id) {
    m_Requests.push_back("IsAchievementUnlocked " + std::string(id));
    return m_Unlocked.contains(id);
}

void GameServicesKit::UnlockAchievement(std::string_view id) {
    m_Requests.push_back("UnlockAchievement " + std::string(id));
    // This call records a "HasAchievement" request after the unlock's own, so one unlock leaves
    // two entries. A known achievement is kept as unlocked even when disconnected, though the
    // listener is then told false.
    const bool known = HasAchievement(id);
    if (known) {
        m_Unlocked.emplace(id);
    }
    m_Queue.Post([this, success = known && m_Connected, name = std::string(id)] {
        if (m_OnAchievementUpdated) {
            m_OnAchievementUpdated(success, name);
        }
    });
}

}  // namespace eng
