// The castle and pool asks of the guild store that the castle, gate and lending screens read.
#include "client/data/NConstantsCS.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

namespace {

// The two limits are compared differently: at exactly 30 seconds the card list is due again, since
// its test is >=, while the formation ask still returns early, since its test is <=.
constexpr double kSendTroopsSeconds = 30.0;
constexpr double kFormationSeconds = 30.0;

// The result is negative when the stamp lies ahead of server time, which the callers treat as a
// window that has not run out.
double SecondsSince(eng::DateTime last) {
    return (NSession::ServerNow() - last).TotalSeconds();
}

}  // namespace

// An ask is due when it is forced, when RefreshSecond() has run out since the last one, or when
// the dirty flag was already raised.
bool NGuildInven::RefreshCastleInfo(bool bForce) {
    const eng::DateTime now = NSession::ServerNow();
    if (bForce || (now - LastCastleInfo).TotalSeconds() >= RefreshSecond()) {
        m_Dirty_GuildCastleInfo = true;
    }
    if (!m_Dirty_GuildCastleInfo) {
        return false;
    }
    // Stamp and flag are settled before the task starts, so another call within the interval
    // returns false unless it is forced or the flag is raised again.
    LastCastleInfo = now;
    m_Dirty_GuildCastleInfo = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildCastleInfo(m_GuildSeq), "Process_GuildCastleInfo");
    }
    return true;
}

// Unlike RefreshCastleInfo this starts no task. True tells the caller that the ask is due, and the
// same call has already spent the flag and restarted the delay, so it cannot be used just to look.
bool NGuildInven::Request_GuildWarInfo(bool force) {
    const eng::DateTime now = NSession::ServerNow();
    if (force ||
        (now - LastWarInfoTime).TotalSeconds() >= NConstantsCS::GuildWarDefine::GUILD_STATE_WAR_DELAYTIME) {
        m_Dirty_GuildWarInfo = true;
    }
    if (!m_Dirty_GuildWarInfo) {
        return false;
    }
    LastWarInfoTime = now;
    m_Dirty_GuildWarInfo = false;
    return true;
}

bool NGuildInven::Request_GuildCardList(bool bForce) {
    if (bForce || SecondsSince(LastSendTroopTime) >= kSendTroopsSeconds) {
        m_Dirty_GuildSendTroopsList = true;
    }
    // The guild test comes before the stamp and flag are touched: with no guild the flag stays
    // raised, and the first call after m_GuildSeq is set returns true at once.
    if (m_GuildSeq == 0 || !m_Dirty_GuildSendTroopsList) {
        return false;
    }
    LastSendTroopTime = NSession::ServerNow();
    // Lowering this flag also lets RefreshTroopDicByInOut work again, as it returns early while
    // the flag is up.
    m_Dirty_GuildSendTroopsList = false;
    return true;
}

bool NGuildInven::Request_GuildWarSimpleInfo(NGuildGate gate) {
    // The range test relies on the gate enumerators running in order from GateDoor to GateRoom.
    return gate >= NGuildGate::GateDoor && gate <= NGuildGate::GateRoom && m_GuildSeq != 0;
}

void NGuildInven::Request_MyGuildTroopFormationInfo(bool bForce) {
    if (!bForce && SecondsSince(LastGateTroopInfoTime) <= kFormationSeconds &&
        !m_Dirty_MyGuildTroopFormationInfo) {
        return;
    }
    LastGateTroopInfoTime = NSession::ServerNow();
}

void NGuildInven::Push_GuildSendTroopsList(const NetGuildCardInfo& info) {
    // The first entry for a card_seq wins: a repeated one neither adds a second hero nor updates
    // the held one.
    if (Find_CardInst_InSendTroops(info.card_seq)) {
        return;
    }
    NCardInfo card(info.card_index);
    card.user_seq = info.user_seq;
    card.card_seq = info.card_seq;
    card.card_exp = info.card_exp;
    card.costume_index = info.costume;
    card.card_enhance_point = info.card_enhance_point;
    card.card_transcendence = info.card_transcendence;
    card.card_heir_level = info.card_heir_level;
    // Slot position 0 stands for a hero that is lent but not placed, so its card gets no gate
    // position.
    if (info.troop_slot_pos != 0) {
        card.SetDeckSlotPos(TroopType::Troop_GuildGate, info.troop_num, info.troop_slot_pos);
    }
    auto hero = std::make_shared<NCardInstance>(std::move(card));
    hero->Owner_NickName = info.nick_name;
    hero->DirtyFlag = true;
    _SendTroops.push_back(std::move(hero));
}

NTroopDic::CardPtr NGuildInven::Find_CardInst_InSendTroops(std::uint64_t seq) const {
    // Empty pointers in the pool are skipped. The returned pointer shares the pool's own hero, so
    // changes made through it show in the pool.
    const auto found = std::ranges::find_if(
        _SendTroops, [seq](const NTroopDic::CardPtr& hero) { return hero && hero->Card_Seq() == seq; });
    return found != _SendTroops.end() ? *found : nullptr;
}

void NGuildInven::RefreshTroopDicByInOut(const std::vector<NetGuildTroopInfo>& guild_troop_list) {
    NGuildInstance* own = MyGuildInst();
    NGuildCastleInstance* castle = own ? own->GuildCastleInst.get() : nullptr;
    // A stale pool holds heroes the next card list replaces: that list places them again.
    if (!castle || m_Dirty_GuildSendTroopsList) {
        return;
    }
    // The placement is rebuilt in two passes: gates 1 to 4 are emptied first, then the list is
    // placed. A hero that the list leaves out therefore ends up at no gate.
    for (int gate = 1; gate <= 4; ++gate) {
        const auto troop = static_cast<NTroopsNo>(gate);
        const NTroopDic::CardList placed =
            castle->TroopDic.GetDeckCardArray(TroopType::Troop_GuildGate, gate);
        if (placed.empty()) {
            continue;
        }
        for (const NTroopDic::CardPtr& hero : placed) {
            hero->BaseInfo().RemoveCardTroopInfo(TroopType::Troop_GuildGate);
        }
        castle->TroopDic.ClearTroops(troop);
        castle->RemoveTroopSimple(troop);
    }
    for (const NetGuildTroopInfo& entry : guild_troop_list) {
        const NTroopDic::CardPtr hero = Find_CardInst_InSendTroops(entry.card_seq);
        // A gate or slot outside the castle's is no placement this client can show.
        if (!hero || static_cast<int>(entry.troop_num) < 1 || static_cast<int>(entry.troop_num) > 4 ||
            entry.troop_slot_pos < 1 || entry.troop_slot_pos > 5) {
            continue;
        }
        // TroopJoin is handed no gate or slot, so the old position must be gone and the new one
        // set on the hero's card before the call.
        castle->TroopDic.Withdraw(hero.get());
        hero->BaseInfo().RemoveCardTroopInfo(TroopType::Troop_GuildGate);
        hero->BaseInfo().SetDeckSlotPos(TroopType::Troop_GuildGate, entry.troop_num, entry.troop_slot_pos);
        castle->TroopDic.TroopJoin(hero);
        castle->UpdateTroopSimple(entry.troop_num, entry.troop_slot_pos, static_cast<int>(hero->CardIndex()),
                                  entry.card_seq);
    }
}
