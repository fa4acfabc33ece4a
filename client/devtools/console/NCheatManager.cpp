/*
 * Runs console commands and holds the records of those switched on. A typed line goes through
 * TransformationCommand to TryCommand, which runs a local word here by its handler name or sends
 * another to the server as a session task. The RunCommand that takes text serves server replies
 * from a narrower table. The god and devil switches, the speed setting and IsGod all share
 * m_CheatCommands. SyncWithAccount makes or removes the console to match the account, on an object
 * kept across scene loads.
 */
#include "client/devtools/console/NCheatManager.h"

#include "client/data/NConstantsCS.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/text/TextFormat.h"

namespace {

using NCheat::NCheatCommander;
using NCheatCommand = NCheatManager::NCheatCommand;

// The speed as the platform writes a float by default (1.5 stays 1.5).
float ReadSpeed(const NCheatCommand& command) {
    return command.ParamToSingle(0);
}

// The console and its toggles go with the developer's account: at a logout, an account change and before
// every login (whose reply makes it again for a developer).
void RemoveConsole() {
    if (NCheatManager* current = NCheatManager::sm_Instance.Get()) {
        // From here on SyncWithAccount sees no console and may make a new one; the old one's
        // OnDestroy then leaves the new reference alone.
        NCheatManager::sm_Instance.Reset();
        eng::World::Destroy(&current->Owner());
    }
}

const NSessionStores::Join kCheatManagerStore{40, "NCheatManager", &RemoveConsole};

}  // namespace

// The local words' handlers.
struct NCheatLocalWords {
    static void List(NCheatManager&, const NCheatCommand&) {
        std::string text;
        // The line break goes before each word but the first, so the text neither starts nor ends
        // with one.
        for (const auto* words :
             {&NCheatCommander::CheatCommand_Local(), &NCheatCommander::CheatCommand_Net()}) {
            for (const std::string& word : *words) {
                text += text.empty() ? word : "\n" + word;
            }
        }
        if (!text.empty()) {
            NCheatManager::CheatLogChat(text);
        }
    }

    static void ShowCard(NCheatManager&, const NCheatCommand&) {
        // The warning does not stop the listing: the heroes held at the moment are still shown.
        if (NCardTroopInven::DirtyFlag()) {
            NCheatManager::CheatLogChat("영웅 관리자 업데이트가(영웅 입장) 필요함");
        }
        const NTroopDic::CardList heroes = NCardTroopInven::TroopDic().GetDeckCardList();
        if (heroes.empty()) {
            return;
        }
        std::string text = "내 영웅 목록 -\n";
        for (const auto& hero : heroes) {
            if (hero) {
                // {0} carries the text so far, so each pass adds one line, such as "Lv30 +5 name -
                // 1234" with the card's sequence number last.
                text = eng::TextFormat::Format("{0}Lv{1} +{2} {3} - {4}\n", text, hero->Level(),
                                               hero->GetCardEnhance(), hero->GetCardName(), hero->CardSeq());
            }
        }
        NCheatManager::CheatLogChat(text);
    }

    static void ShowItem(NCheatManager&, const NCheatCommand&) {
        const NItemInven& items = NItemInven::Instance();
        if (items.Dirty) {
            NCheatManager::CheatLogChat("아이템 관리자 업데이트가(가방 입장) 필요함");
        }
        if (items.Items().empty()) {
            return;
        }
        std::string text = "내 아이템 목록 -\n";
        for (const auto& item : items.Items()) {
            if (item) {
                text += "+" + std::to_string(item->GetItemEnhance()) + " " + item->GetItemName() + " - " +
                        std::to_string(item->ItemSeq()) + "\n";
            }
        }
        NCheatManager::CheatLogChat(text);
    }

    static void Flip(NCheatManager& manager, const NCheatCommand& command, std::string_view side) {
        auto& held = manager.m_CheatCommands;
        // The held record is itself the switch: IsGod asks only whether the word is present, so
        // erasing the record ends the mode. The side text serves the chat line alone.
        if (auto found = held.find(command.Command()); found != held.end()) {
            held.erase(found);
            NCheatManager::CheatLogChat(std::string(side) + " : 무적모드 제거");
        } else {
            held.insert_or_assign(command.Command(), command);
            NCheatManager::CheatLogChat(std::string(side) + " : 무적모드 시작");
        }
    }

    static void GSpeed(NCheatManager& manager, const NCheatCommand& command) {
        // The record is stored before the toggle runs, because ToggleGSpeed reads the speed from
        // the held record and not from its argument. Outside a battle the toggle does nothing, and
        // the value stays held for RerunToggleCommand.
        manager.m_CheatCommands.insert_or_assign("gspeed", command);
        manager.RunCommand_Toggle(&command);
        NCheatManager::CheatLogChat("가속도 변경 " + command.GetParam(0));
    }

    static void ToggleGSpeed(NCheatManager& manager, const NCheatCommand&) {
        if (!NCheatManager::sm_BattleRunningQuery || !NCheatManager::sm_BattleRunningQuery()) {
            return;
        }
        const NCheatCommand* held = manager.HeldToggle("gspeed");
        const float speed = held ? ReadSpeed(*held) : NConstantsCS::GameSetting::DefAcceleration;
        // A speed of 0 or less leaves the time scale as it is. That covers an unreadable parameter
        // too: "/gspeed abc" reads as 0.
        if (speed > 0) {
            NSession::SetTimeScale(speed);
        }
    }
};

void NCheatManager::SyncWithAccount() {
    if (!NUserInstance::IsCommander()) {
        RemoveConsole();
        return;
    }
    // Repeated calls for a staff account keep the existing console, and with it the held commands.
    if (!sm_Instance.Get()) {
        eng::SceneObject* holder = eng::SceneObject::Create("NCheatManager");
        holder->DontDestroyOnLoad();
        holder->AddComponent<NCheatManager>();
    }
}

void NCheatManager::Awake() {
    sm_Instance = eng::Ref<NCheatManager>(this);
}

void NCheatManager::OnDestroy() {
    // A console that is no longer the registered one must not clear the reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

const std::map<std::string, NCheatManager::Handler, std::less<>>& NCheatManager::Handlers() {
    // Built once, at the first call. The keys are the names that eval() and eval_toggle() make, so
    // a new local word needs an entry of "command_" plus the word, and one of "toggle_" plus the
    // word if it is to be applied again later.
    static const std::map<std::string, Handler, std::less<>> table = [] {
        std::map<std::string, Handler, std::less<>> local = {
            {"command_list", NCheatLocalWords::List},
            {"command_showcard", NCheatLocalWords::ShowCard},
            {"command_showitem", NCheatLocalWords::ShowItem},
            {"command_god",
             [](NCheatManager& m, const NCheatCommand& c) { NCheatLocalWords::Flip(m, c, "아군"); }},
            {"command_devil",
             [](NCheatManager& m, const NCheatCommand& c) { NCheatLocalWords::Flip(m, c, "적군"); }},
            {"command_gspeed", NCheatLocalWords::GSpeed},
            {"toggle_gspeed", NCheatLocalWords::ToggleGSpeed},
        };
        // emplace leaves an existing key alone, so a local handler wins over a reply handler of
        // the same name.
        for (const auto& [name, handler] : ReplyHandlers()) {
            local.emplace(name, handler);
        }
        return local;
    }();
    return table;
}

bool NCheatManager::TransformationCommand(std::string_view input_value) {
    return TryCommand(NCheatCommander::TransformationCommand(input_value));
}

bool NCheatManager::TryCommand(std::optional<NCheatCommand> command) {
    // SnatchCommandParam gets the record before it is run or sent. A false from it ends the
    // attempt with the same answer as a line that holds no command.
    if (!command || !SnatchCommandParam(&*command)) {
        return false;
    }
    if (!command->IsNetCheat()) {
        RunCommand(&*command);
    } else if (NSession* session = NSession::sm_Session()) {
        // The server gets the comma form: a typed "/additem 5 2" goes out as "additem,5,2".
        session->StartTask(session->Process_Cheat(command->transformation()));
    }
    // This is the answer even when there was no session to send through: the text was still a
    // command.
    return true;
}

void NCheatManager::RunCommand(const NCheatCommand* command) {
    if (!NUserInstance::IsCommander() || !command) {
        return;
    }
    // A word without a handler does nothing, and no chat line reports it.
    if (auto found = Handlers().find(command->eval()); found != Handlers().end()) {
        found->second(*this, *command);
    }
}

void NCheatManager::RunCommand(std::string_view transformation) {
    if (transformation.empty()) {
        CheatLogChat("실행 할 수 없습니다.");
        return;
    }
    const std::optional<NCheatCommand> command = NCheatCommand::Parse(transformation);
    if (!command) {
        CheatLogChat("명령 파서 오류!");
        return;
    }
    // A reply names a follow-up only: it never reaches a local word or a toggle.
    if (!NUserInstance::IsCommander()) {
        return;
    }
    if (auto found = ReplyHandlers().find(command->eval()); found != ReplyHandlers().end()) {
        found->second(*this, *command);
    }
}

void NCheatManager::RunCommand_Toggle(const NCheatCommand* command) {
    if (!NUserInstance::IsCommander() || !command) {
        return;
    }
    // Of the local words only "gspeed" has a toggle entry. "god" and "devil" need none, since
    // IsGod looks them up while they are held.
    if (auto found = Handlers().find(command->eval_toggle()); found != Handlers().end()) {
        found->second(*this, *command);
    }
}

// Applies the held settings again. A speed typed outside a battle, which ToggleGSpeed passed over
// then, takes effect when this runs during one.
void NCheatManager::RerunToggleCommand() {
    // A copy: a toggle handler may replace the held records.
    const auto held = m_CheatCommands;
    for (const auto& [word, command] : held) {
        RunCommand_Toggle(&command);
    }
}

void NCheatManager::SetCommand(std::string_view command, bool active) {
    if (active) {
        // The whole text is the key as well as the source of the record, so a bare word is
        // expected: "gspeed,2" would be filed under that full text and not be found as "gspeed".
        // Storing the record runs no handler.
        m_CheatCommands.insert_or_assign(std::string(command), NCheatCommand(command));
    } else if (auto found = m_CheatCommands.find(command); found != m_CheatCommands.end()) {
        m_CheatCommands.erase(found);
    }
}

bool NCheatManager::IsCommandActive(std::string_view command) const {
    return m_CheatCommands.find(command) != m_CheatCommands.end();
}

const NCheatManager::NCheatCommand* NCheatManager::HeldToggle(std::string_view command) const {
    const auto found = m_CheatCommands.find(command);
    // The pointer leads into the map and is valid only until that record is erased.
    return found == m_CheatCommands.end() ? nullptr : &found->second;
}

bool NCheatManager::IsGod(bool isFriendly) const {
    // The account is asked at every call, so a switch still held has no effect for an account that
    // is not staff.
    return NUserInstance::IsCommander() && IsCommandActive(isFriendly ? "god" : "devil");
}

void NCheatManager::CheatLogChat(std::string_view chat, std::string_view nick) {
    auto line = std::make_shared<tsChatData>();
    line->nick_name = std::string(nick);
    line->master_card_index = 1;
    line->chat_type = 0;
    line->chat = std::string(chat);
    line->chat_dt = NSession::ServerNow().ToString("yyyy-MM-dd HH:mm:ss");
    // Without a writer the line is dropped, so handlers may log whether or not a chat window takes
    // the lines.
    if (sm_WriteChat) {
        sm_WriteChat(std::move(line));
    }
}
