#pragma once

#include "client/net/packets/events/WebPacketEventClear.h"
#include "client/net/packets/events/WebPacketEventCoindozer.h"
#include "client/wire/NetEventInfo.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/EventRow.h"
#include "testing/gameserver/ModeState.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

class Draws;

// The timed events the stand-in runs, and its judge of their reward claims. Each event is a record of the
// sample file whose dates are whole days around the server's today; the account's progress (the twenty
// progress values and the reset time) is kept per event and sent back in every record. A claim is paid only
// when its step is due by the record's rule, once, with the materials owned; its reward goes to the post
// box. A refused claim changes nothing.
class EventRules {
public:
    using Row = EventRow;

    // The events of a sample file ({"events":[...]}) with the reward rows of the tables folder; none when a
    // file does not read. A missing events file runs no event.
    static std::optional<EventRules> Read(const std::string& eventsFile, const std::string& tablesFolder,
                                          std::string& error);

    void Add(Row row) { m_Rows.push_back(std::move(row)); }
    void SetRewards(std::map<std::uint32_t, std::vector<StageReward>> rewards) {
        m_Rewards = std::move(rewards);
    }

    // The account's records as the server sends them now; a new server day starts the day's play counting
    // and clears the daily progress first.
    std::vector<NetEventInfo> Records(AccountStore::Account& account, const eng::DateTime& now) const;
    // Whether an event of the kind runs now.
    bool IsRunning(NEventType type, const eng::DateTime& now) const {
        return FindRunningKind(type, now) != nullptr;
    }
    // Judges and pays a claim; on success answered holds the event's new record.
    WebResultCode Claim(AccountStore::Account& account, Draws& draws,
                        const WebPacket::EventClearRecords::Request& request, const eng::DateTime& now,
                        NetEventInfo& answered) const;

    // The coin pusher's sync: the coins spent must be held; the stars scored must fit under their cap and
    // come of scored normal coins (five a star, of the coins spent and those still in play: the day's
    // start-up coins and the Seven showers are free); each prize coin scored must fit under its cap and be
    // one the slot dropped. The counts are taken as claimed only then.
    WebResultCode Coindozer(AccountStore::Account& account,
                            const WebPacket::EventCoindozerRecords::Request& request,
                            const eng::DateTime& now, NetEventInfo& answered) const;
    // One spin of the coin pusher's slot: a star a spin, the result drawn by the record's weights; a gold
    // bar, ruby or box result drops its prize coin, a Seven its shower of free normal coins.
    WebResultCode CoindozerRoulette(AccountStore::Account& account, Draws& draws, const eng::DateTime& now,
                                    NetEventInfo& answered, NRollingReward& result) const;

    // One throw of the running dice event: a ticket spent, a seeded number of 1 to 6, the piece moved that
    // many cells round the board (wrapping past the last cell). No ticket is ERROR_EVENT_DICE_COUNT and
    // changes nothing.
    WebResultCode ThrowDice(AccountStore::Account& account, Draws& draws, const eng::DateTime& now,
                            NetEventInfo& answered) const;
    // One spin of the running roulette event: a ticket spent and the outcome drawn by the level's chances
    // (promote Data3/Data5/Data8, another element Data4/Data7/Data10 for levels 0 and 1, 2, 3; nothing the
    // rest). A promotion climbs a level, another element keeps it, nothing drops back to level 0; the level
    // reached is the step a take names. No ticket is ERROR_EVENT_ROULETTE_COUMT, a spin at the highest
    // level (as many as the record has rewards) ERROR_EVENT_ROULETTE_MAX_LEVEL; either changes nothing.
    WebResultCode SpinRoulette(AccountStore::Account& account, Draws& draws, const eng::DateTime& now,
                               NetEventInfo& answered) const;

    // A store purchase of a product in the running step-package event's chain (the chain of the record's
    // product, `chainOf`): only the package after the last one bought (UserData1) may be bought, each once;
    // ERROR_EVENT_STEP otherwise. With apply, the purchase is registered and answered holds the new record;
    // a product in no running chain is no step and answers nothing.
    WebResultCode StepPurchase(AccountStore::Account& account, std::uint32_t productId,
                               const std::function<std::vector<std::uint32_t>(std::uint32_t)>& chainOf,
                               const eng::DateTime& now, bool apply,
                               std::vector<NetEventInfo>& answered) const;

    // The product's repurchase discount for the account in percent (the player's own when set), while the
    // running repurchase event of the product has its window open: from the account's last full-price
    // purchase of it, Data4 minutes long. None otherwise.
    std::optional<std::int32_t> RepurchaseDiscount(AccountStore::Account& account, std::uint32_t productId,
                                                   const eng::DateTime& now) const;
    // A purchase of the product under its running repurchase event: a full-price one opens the window now, a
    // discounted one closes it. The event's new record, none without such an event.
    std::optional<NetEventInfo> NoteRepurchase(AccountStore::Account& account, std::uint32_t productId,
                                               bool discounted, const eng::DateTime& now) const;

    // A store purchase paid with real money: its price is added to the running purchase-total event's total
    // (UserData1, in yen), which the page's thresholds are reached by. The event's new record, none without
    // such an event or without a price.
    std::optional<NetEventInfo> NoteStoreSpending(AccountStore::Account& account, double price,
                                                  const eng::DateTime& now) const;
    // The rubies a store purchase brought are added to the running charge-bonus event's count (UserData1),
    // which its thresholds are reached by. The event's new record, none without such an event or rubies.
    std::optional<NetEventInfo> NoteRubyCharge(AccountStore::Account& account, std::int64_t rubies,
                                               const eng::DateTime& now) const;

    // A summon bought in the summon shop counts one more summon (UserData1) for each running summon-count
    // event (the limited summon and the appointed charm), whose reward a claim takes once the count reaches
    // the record's goal (Data2). The events' new records.
    std::vector<NetEventInfo> NoteSummon(AccountStore::Account& account, const eng::DateTime& now) const;

private:
    // The first running record of the kind, whatever its number.
    const Row* FindRunningKind(NEventType type, const eng::DateTime& now) const;
    const Row* FindRunning(NEventType type, std::uint32_t number, const eng::DateTime& now) const;
    NetEventInfo RecordOf(const Row& row, AccountStore::Account& account, const eng::DateTime& now) const;
    bool HasReward(std::int32_t rewardId) const;
    // The roulette's level rewards in level order: the record's reward ids (Data11 to Data14) that exist.
    std::vector<std::int32_t> RouletteRewards(const NetEventInfo& info) const;
    void Post(AccountStore::Account& account, Draws& draws, std::int32_t rewardId) const;

    std::vector<Row> m_Rows;
    std::map<std::uint32_t, std::vector<StageReward>> m_Rewards;
};

}  // namespace testing_gameserver
