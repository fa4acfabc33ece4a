/*
 * Handles the Android SDK's answers and holds the parsing, purchase and visit steps that the
 * iPhone side shares. Answers with several values are split and counted before any callback runs.
 * The purchase check and the visit are reached through static function slots, which are tested
 * before use because they can be empty.
 */
#include "client/net/platform/Hubkit_KelvoaManager.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeBridge.h"

#include <charconv>

namespace {

// Accepts a text only when all of it is a number that fits T; otherwise the result is 0. As
// std::uint8_t, "12" gives 12, while "", "12a", "-1" and "300" give 0, so callers can't tell a
// real 0 from a refused text.
template <class T>
T ReadNumber(std::string_view text) {
    T value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

}  // namespace

void Hubkit_KelvoaManager::Awake() {
    sm_Instance = eng::Ref<Hubkit_KelvoaManager>(this);
    Owner().DontDestroyOnLoad();
    eng::Log::Info("Hubkit_KelvoaManager awake");
}

void Hubkit_KelvoaManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so destroying an older instance
    // doesn't remove a newer one that has replaced it in Awake.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::optional<std::vector<std::string>> Hubkit_KelvoaManager::SplitAnswer(std::string_view answer,
                                                                          std::string_view message,
                                                                          std::size_t fields) {
    const std::vector<std::string_view> values = eng::NativeBridge::SplitValues(message);
    if (values.size() < fields) {
        // The values themselves may be credentials: only their count is logged.
        eng::Log::Error("SDK answer {} refused: {} of {} values", answer, values.size(), fields);
        return std::nullopt;
    }
    // Copies the views into owned strings, so the result doesn't depend on how long the message
    // lives. With two fields wanted, "a|b|c" gives "a" and "b".
    return std::vector<std::string>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(fields));
}

void Hubkit_KelvoaManager::onMessage(std::string_view message) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, nullptr, "");
}

void Hubkit_KelvoaManager::onLoginSucceed(std::string_view message) {
    if (auto values = SplitAnswer("onLoginSucceed", message, 2)) {
        Action_onLoginSucceed((*values)[0], (*values)[1]);
    }
}

void Hubkit_KelvoaManager::onLogoutSucceed(std::string_view) {
    Action_onLogoutSucceed();
}

void Hubkit_KelvoaManager::onPaySuccess(std::string_view message) {
    PurchaseSuccess(message);
}

void Hubkit_KelvoaManager::onPayFailed(std::string_view message) {
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    // The whole message is shown unsplit here, whereas the iPhone side expects a text and an order
    // id.
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, nullptr, "");
}

void Hubkit_KelvoaManager::OnFindPlayerInfo(std::string_view message) {
    FindPlayer("OnFindPlayerInfo", message);
}

void Hubkit_KelvoaManager::PurchaseSuccess(std::string_view orderId) {
    // Without an order id there is nothing to check, and without a session the answer is dropped
    // before the touch block opens.
    if (orderId.empty() || !NSession::sm_Session()) {
        return;
    }
    NPopupNoTouchBox::OpenPopupNoTouchBox(true);
    if (sm_StartPurchaseCheck) {
        sm_StartPurchaseCheck(std::string(orderId), 3.0f, false);
    }
}

void Hubkit_KelvoaManager::FindPlayer(std::string_view answer, std::string_view message) {
    auto values = SplitAnswer(answer, message, 2);
    if (!values) {
        return;
    }
    const auto serverType = ReadNumber<std::uint8_t>((*values)[0]);
    NSLVSystemManager* service = NSLVSystemManager::sm_Instance.Get();
    // Falls back to 0 when the service or its m_SLV is missing.
    const std::uint8_t ours = service && service->m_SLV ? service->m_SLV->serverType : 0;
    // A visit needs a player on the same server type. With ours at 2, "2|5001" starts a visit to
    // 5001, while "1|5001" is dropped without a message.
    if (serverType != ours || (*values)[1].empty() || !NSession::sm_Session()) {
        return;
    }
    if (sm_StartVisit) {
        sm_StartVisit(ReadNumber<std::uint64_t>((*values)[1]));
    }
}
