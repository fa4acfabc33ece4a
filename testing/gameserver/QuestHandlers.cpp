/*
 * Keeps an account's quest records, filed by page and then by quest index, and answers the
 * requests and checks that use them. Talk choices and won clears write to the same record, so a
 * quest can have a record without being done; quest_done tells the difference. The quest a start
 * named is read from questTried, which ties the talk, the reward check and the clear to one
 * battle. RewardChoiceValid only judges a choice, while FileQuestDone files the clear and pays.
 */
#include "testing/gameserver/QuestHandlers.h"

#include "client/model/modes/NQuestInstance.h"
#include "client/net/packets/adventure/WebPacketQuestPage.h"
#include "client/net/packets/adventure/WebPacketQuestTalkSelect.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver::quest_handlers {

using namespace handler;

namespace {

// Searches all pages, since a talk request names a quest but no page. The pointer leads into the
// account's own record, so changes through it are kept; null means no page has one.
NetQuestInfo* FindQuest(ModeState& modes, std::int32_t questIndex) {
    for (auto& [page, quests] : modes.quests) {
        if (auto found = quests.find(questIndex); found != quests.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

// Finds or creates: the subscripts add a missing page or record, while an existing record keeps
// its talk choices and done flag.
NetQuestInfo& FileQuest(ModeState& modes, std::int32_t page, std::int32_t questIndex) {
    NetQuestInfo& quest = modes.quests[page][questIndex];
    quest.quest_index = questIndex;
    return quest;
}

// Looks on one page only and creates nothing, so checking a start leaves no empty records behind
// as FileQuest would.
const NetQuestInfo* QuestOf(const ModeState& modes, std::int32_t page, std::int32_t questIndex) {
    const auto held = modes.quests.find(page);
    if (held == modes.quests.end()) {
        return nullptr;
    }
    const auto quest = held->second.find(questIndex);
    return quest == held->second.end() ? nullptr : &quest->second;
}

// One hero of the group in one of the three troops is enough. Heroes without troop info are passed
// over.
bool CardGroupPlaced(const AccountStore& store, const AccountStore::Account& account, int cardGroup) {
    return std::any_of(account.heroes.begin(), account.heroes.end(), [&](const NetCardInfo& hero) {
        if (!hero.card_troop_info ||
            store.Groups().GroupOf(hero.card_index) != static_cast<std::uint32_t>(cardGroup)) {
            return false;
        }
        return std::any_of(
            hero.card_troop_info->begin(), hero.card_troop_info->end(), [](const NetCardTroopInfo& at) {
                return at.troop_no == NTroopsNo::TroopsNo_1 || at.troop_no == NTroopsNo::TroopsNo_2 ||
                       at.troop_no == NTroopsNo::TroopsNo_3;
            });
    });
}

}  // namespace

WebResultCode QuestStartCode(const AccountStore& store, const AccountStore::Account& account,
                             std::int32_t questIndex, const QuestRule& quest) {
    // Needed quests are looked up on this quest's own page, so a done record on another page does
    // not count, nor does a record that holds only talk choices.
    const auto done = [&](std::int32_t index) {
        const NetQuestInfo* record = QuestOf(account.modes, quest.page, index);
        return record && record->quest_done;
    };
    switch (NQuestInstance::QuestNeedOf(done(questIndex), quest.needQuestList, quest.needCardGroupList, done,
                                        [&](int group) { return CardGroupPlaced(store, account, group); })) {
        case NQuestInstance::Need::Quest:
            return WebResultCode::ERROR_QUEST_STAGE_START_QUEST_NEED_QUEST;
        case NQuestInstance::Need::CardGroup:
            return WebResultCode::ERROR_QUEST_STAGE_START_QUEST_NEED_CARD;
        case NQuestInstance::Need::None:
            break;
    }
    return WebResultCode::OK;
}

namespace {

// Null stands both for no quest tried (0) and for a tried quest the table does not hold. Callers
// must test for it.
const QuestRule* TriedQuest(const AccountStore& store, const AccountStore::Account& account) {
    const auto quest = store.QuestStages().find(account.modes.questTried);
    return account.modes.questTried == 0 || quest == store.QuestStages().end() ? nullptr : &quest->second;
}

}  // namespace

bool RewardChoiceValid(const AccountStore& store, const AccountStore::Account& account,
                       std::int16_t selectedReward) {
    const QuestRule* quest = TriedQuest(store, account);
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // choices 0 to 2 pass and 3 fails; -1 passes even when no quest was tried.
    return selectedReward < 0 ||
           (quest && static_cast<std::size_t>(selectedReward) < quest->selectRewards.size());
}

void FileQuestDone(const AccountStore& store, AccountStore::Account& account, std::int16_t selectedReward,
                   std::vector<NetRewardData>& granted) {
    const QuestRule* quest = TriedQuest(store, account);
    if (!quest) {
        return;
    }
    // On the quest's own page, where the board and the next start look for it.
    NetQuestInfo& record = FileQuest(account.modes, quest->page, account.modes.questTried);
    record.quest_done = true;
    // The range is tested again before indexing. A choice outside it still leaves the quest done,
    // but files no choice and pays nothing.
    if (selectedReward >= 0 && static_cast<std::size_t>(selectedReward) < quest->selectRewards.size()) {
        record.selecte_reward_index = selectedReward;
        RewardGrants::File(store, account, quest->selectRewards[static_cast<std::size_t>(selectedReward)],
                           NRewardWay::Clear, granted);
    }
}

std::string QuestPage(AccountStore&, AccountStore::Account& account, const std::string& json) {
    auto request = Read<WebPacket::QuestPageRecords::Request>(json);
    // Remembered because QuestTalkSelect files a quest without a table row under this page.
    account.modes.lastQuestPage = request.quest_page;
    WebPacket::QuestPageRecords::Response reply;
    // Uses find, not a subscript, so asking for a page without records answers an empty list and
    // adds no page.
    if (auto page = account.modes.quests.find(request.quest_page); page != account.modes.quests.end()) {
        for (const auto& [index, quest] : page->second) {
            reply.quest_info_list.push_back(quest);
        }
    }
    return Answer(reply);
}

std::string QuestTalkSelect(AccountStore& store, AccountStore::Account& account, const std::string& json) {
    // A body that does not read would file a choice of no talk, not the one made, and answer it OK.
    WebPacket::QuestTalkSelectRecords::Request request;
    if (!Read(json, request)) {
        return Code(WebResultCode::ERROR_WRONG_COMMAND);
    }
    ModeState& modes = account.modes;
    // A talk is had in the quest's battle: a key named is that battle's live key and the quest its start's;
    // a talk outside a battle (no key, as the client sends it then) names a quest of the quest table (a
    // stand-in without one files it under the page asked for last).
    const bool inBattle = !request.game_key.empty();
    // The key is judged before the quest, so a stale key gets its own code whatever quest is
    // named.
    if (inBattle && !mode_support::LiveAttempt(account, request.game_key, {"QuestStageStart"})) {
        return Code(WebResultCode::ERROR_QUEST_TALK_GAME_KEY);
    }
    const auto row = store.QuestStages().find(request.quest_index);
    const QuestRule* tried = row == store.QuestStages().end() ? nullptr : &row->second;
    // A quest without a table row is refused in battle, and outside battle too once the table has
    // rows. With an empty table and no key, quest 7 passes and is filed under lastQuestPage. In
    // battle even a known quest is refused unless it is the one tried.
    if ((!tried && (inBattle || !store.QuestStages().empty())) ||
        (inBattle && request.quest_index != modes.questTried)) {
        return Code(WebResultCode::ERROR_QUEST_TALK_QUEST_INDEX);
    }
    // A record already held on some page is reused; the table's page decides only where a new one
    // goes.
    NetQuestInfo* quest = FindQuest(modes, request.quest_index);
    if (!quest) {
        quest = &FileQuest(modes, tried ? tried->page : modes.lastQuestPage, request.quest_index);
    }
    auto& list = quest->quest_select_list;
    auto found = std::find_if(list.begin(), list.end(), [&](const NetQuestSelectElement& element) {
        return element.talk_scene == request.quest_talk_cut && element.talk_step == request.quest_talk_step;
    });
    // Scene and step together identify a choice. Choosing slot 1 and then slot 2 for the same pair
    // leaves one element with slot 2. The iterator is taken again from insert, since growing the
    // list can invalidate the old one, and the 0 put in is overwritten just below.
    if (found == list.end()) {
        found = list.insert(list.end(),
                            NetQuestSelectElement{request.quest_talk_cut, request.quest_talk_step, 0});
    }
    found->talk_index = request.quest_talk_slot;
    return Code(WebResultCode::OK);
}

}  // namespace testing_gameserver::quest_handlers
