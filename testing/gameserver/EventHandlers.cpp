/*
 * Answers the timed-event requests by name: the table maps each request name to a function that
 * decodes the body where it has fields, calls the matching event rule and encodes the outcome. A
 * handler sends either a bare result code or a full reply holding the refreshed event record. The
 * account's progress lives in the rules, which restore it when they refuse, so the handlers keep
 * no state and undo nothing.
 */
#include "testing/gameserver/EventHandlers.h"

#include "client/net/packets/events/WebPacketEventClear.h"
#include "client/net/packets/events/WebPacketEventCoindozer.h"
#include "client/net/packets/events/WebPacketEventThrowDice.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/HandlerSupport.h"

#include <cstdint>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using handler::Answer;
using handler::Code;

std::string EventClear(AccountStore& store, AccountStore::Account& account, const std::string& json) {
    WebPacket::EventClearRecords::Request request;
    // A claim names an event the server runs: a real kind, a number and a step of it.
    if (!handler::Read(json, request) || !IsEventKind(request.eventType) || request.eventNum < 0 ||
        request.clearStep < 0 || !store.Events()) {
        return Code(C::ERROR_EVENT_INFO);
    }
    WebPacket::EventClearRecords::Response reply;
    // The rule fills the reply's record only when it pays, so a refusal must go out as a code and
    // not as this reply.
    const C code =
        store.Events()->Claim(account, store.Drawing(), request, store.ServerNow(), reply.netEventInfo);
    if (code != C::OK) {
        return Code(code);
    }
    return Answer(reply);
}

std::string EventCoindozer(AccountStore& store, AccountStore::Account& account, const std::string& json) {
    WebPacket::EventCoindozerRecords::Request request;
    if (!handler::Read(json, request) || !store.Events()) {
        return Code(C::ERROR_EVENT_INFO);
    }
    WebPacket::EventCoindozerRecords::Response reply;
    // The client reports counts of coins, stars and prizes; the rule tests them against the stored
    // progress before booking them. No draw is made here.
    const C code = store.Events()->Coindozer(account, request, store.ServerNow(), reply.netEventInfo);
    return code == C::OK ? Answer(reply) : Code(code);
}

std::string EventCoindozerRoulette(AccountStore& store, AccountStore::Account& account,
                                   const std::string& json) {
    WebPacket::EventCoindozerRouletteRecords::Request request;
    // The body must decode even though none of its fields reach the rule.
    if (!handler::Read(json, request) || !store.Events()) {
        return Code(C::ERROR_EVENT_INFO);
    }
    WebPacket::EventCoindozerRouletteRecords::Response reply;
    // A spin costs one star and returns two things: the updated record and the result drawn.
    const C code = store.Events()->CoindozerRoulette(account, store.Drawing(), store.ServerNow(),
                                                     reply.netEventInfo, reply.RollingReward);
    return code == C::OK ? Answer(reply) : Code(code);
}

// A dice throw carries no fields: the server throws for the running dice event.
std::string EventThrowDice(AccountStore& store, AccountStore::Account& account, const std::string&) {
    if (!store.Events()) {
        return Code(C::ERROR_EVENT_INFO);
    }
    WebPacket::EventThrowDiceRecords::Response reply;
    // Spends one ticket and moves the piece round the board. From cell 18 of 20, a throw of 5
    // lands on (18 - 1 + 5) % 20 + 1 = 3.
    const C code = store.Events()->ThrowDice(account, store.Drawing(), store.ServerNow(), reply.netEventInfo);
    if (code != C::OK) {
        return Code(code);
    }
    return Answer(reply);
}

// A roulette spin carries no fields: the server spins for the running roulette event.
std::string EventRoulette(AccountStore& store, AccountStore::Account& account, const std::string&) {
    if (!store.Events()) {
        return Code(C::ERROR_EVENT_INFO);
    }
    WebPacket::EventRouletteRecords::Response reply;
    // Spends one ticket. From level 1, a promotion gives level 2, an empty result gives 0 and
    // another element stays at 1. The reward itself is paid by a later EventClear whose step
    // matches the level reached.
    const C code =
        store.Events()->SpinRoulette(account, store.Drawing(), store.ServerNow(), reply.netEventInfo);
    return code == C::OK ? Answer(reply) : Code(code);
}

}  // namespace

const std::map<std::string, EventHandlers::Handler>& EventHandlers::Table() {
    // Built once, on the first call, and shared afterwards, so the returned reference stays valid
    // between requests.
    static const std::map<std::string, Handler> table = {
        {"EventClear", EventClear},
        {"EventCoindozer", EventCoindozer},
        {"EventCoindozerRoulette", EventCoindozerRoulette},
        {"EventThrowDice", EventThrowDice},
        {"EventRoulette", EventRoulette},
    };
    return table;
}

}  // namespace testing_gameserver
