#include "testing/gameserver/QuestHandlers.h"

#include "client/net/packets/adventure/WebPacketQuestPage.h"
#include "client/net/packets/adventure/WebPacketQuestTalkSelect.h"
#include "testing/gameserver/HandlerSupport.h"

#include <algorithm>

namespace testing_gameserver::quest_handlers {

using namespace handler;

namespace {

NetQuestInfo* FindQuest(ModeState& modes, std::int32_t questIndex) {
    for (auto& [page, quests] : modes.quests) {
        if (auto found = quests.find(questIndex); found != quests.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

NetQuestInfo& FileQuest(ModeState& modes, std::int32_t page, std::int32_t questIndex) {
    NetQuestInfo& quest = modes.quests[page][questIndex];
    quest.quest_index = questIndex;
    return quest;
}

}  // namespace

std::string QuestPage(AccountStore&, AccountStore::Account& account, const std::string& json) {
    auto request = Read<WebPacket::QuestPageRecords::Request>(json);
    account.modes.lastQuestPage = request.quest_page;
    WebPacket::QuestPageRecords::Response reply;
    if (auto page = account.modes.quests.find(request.quest_page); page != account.modes.quests.end()) {
        for (const auto& [index, quest] : page->second) {
            reply.quest_info_list.push_back(quest);
        }
    }
    return Answer(reply);
}

std::string QuestTalkSelect(AccountStore&, AccountStore::Account& account, const std::string& json) {
    auto request = Read<WebPacket::QuestTalkSelectRecords::Request>(json);
    ModeState& modes = account.modes;
    NetQuestInfo* quest = FindQuest(modes, request.quest_index);
    if (!quest) {
        quest = &FileQuest(modes, modes.lastQuestPage, request.quest_index);
    }
    auto& list = quest->quest_select_list;
    auto found = std::find_if(list.begin(), list.end(), [&](const NetQuestSelectElement& element) {
        return element.talk_scene == request.quest_talk_cut && element.talk_step == request.quest_talk_step;
    });
    if (found == list.end()) {
        found = list.insert(list.end(),
                            NetQuestSelectElement{request.quest_talk_cut, request.quest_talk_step, 0});
    }
    found->talk_index = request.quest_talk_slot;
    return Code(WebResultCode::OK);
}

}  // namespace testing_gameserver::quest_handlers
