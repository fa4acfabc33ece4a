#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Receives the publisher SDK's answers on Android: each arrives as one text sent to a method of this
// persistent scene object, by name; an answer with several values joins them with "|" in a fixed order. An
// answer with fewer values than its layout is refused with a log; values beyond the layout are ignored.
class Hubkit_KelvoaManager : public eng::Component {
    ENG_CLASS(Hubkit_KelvoaManager, eng::Component)
public:
    static inline eng::Ref<Hubkit_KelvoaManager> sm_Instance;
    static inline std::function<void(const std::string& userId, const std::string& token)>
        Action_onLoginSucceed = [](const std::string&, const std::string&) {};
    static inline std::function<void()> Action_onLogoutSucceed = [] {};
    // The purchase check (order id, seconds to wait, regional store) and the visit to a player (user
    // sequence), which their families set while they exist.
    static inline std::function<void(const std::string& orderId, float wait, bool regional)>
        sm_StartPurchaseCheck;
    static inline std::function<void(std::uint64_t userSeq)> sm_StartVisit;

    void Awake() override;
    void OnDestroy() override;
    void Init() {}

    void onInitSucceed(std::string_view message);
    void onMessage(std::string_view message);
    void onLoginSucceed(std::string_view message);
    void onLogoutSucceed(std::string_view message);
    void onPaySuccess(std::string_view message);
    void onPayFailed(std::string_view message);
    void OnFindPlayerInfo(std::string_view message);

    // The answer's values when it holds at least `fields` of them (the first `fields`); none, and a log
    // naming the answer, when it holds fewer.
    static std::optional<std::vector<std::string>> SplitAnswer(std::string_view answer,
                                                               std::string_view message, std::size_t fields);
    // The purchase check and the visit, shared with the iPhone side.
    static void PurchaseSuccess(std::string_view orderId);
    static void FindPlayer(std::string_view answer, std::string_view message);
};

ENG_OPERATIONS(Hubkit_KelvoaManager, ENG_OP(onInitSucceed), ENG_OP(onMessage), ENG_OP(onLoginSucceed),
               ENG_OP(onLogoutSucceed), ENG_OP(onPaySuccess), ENG_OP(onPayFailed), ENG_OP(OnFindPlayerInfo))
