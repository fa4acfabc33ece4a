#pragma once

#include "client/devtools/console/NCheatCommander.h"
#include "client/data/WealthType.h"
#include "client/model/social/tsChatData.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The developer console: takes a line typed by a developer account, checks and rewrites its parameters,
// runs a local word or sends a server word as a cheat request, and runs a reply's follow-up. It also keeps the
// console's toggles ("god", "devil", "gspeed") for as long as it lives, which is from the login of a developer
// account to the next account change. Every answer is a chat line from "CommanderBot" on this device only.
class NCheatManager : public eng::Component {
    ENG_CLASS(NCheatManager, eng::Component)
public:
    using NCheatCommand = NCheat::NCheatCommander::NCheatCommand;
    using Handler = std::function<void(NCheatManager&, const NCheatCommand&)>;

    static inline eng::Ref<NCheatManager> sm_Instance;
    static constexpr std::string_view kBotNick = "CommanderBot";
    static constexpr std::string_view kFailText = "Faild Request";

    // Set by the higher rooms: where a console line is shown (the local chat list), whether a battle runs,
    // and the redraws of the screens the follow-ups keep up to date.
    static inline std::function<void(std::shared_ptr<tsChatData>)> sm_WriteChat;
    static inline std::function<bool()> sm_BattleRunningQuery;
    static inline std::function<void()> sm_OnWealthChanged;
    static inline std::function<void()> sm_OnLevelChanged;
    static inline std::function<void()> sm_OnAttendanceChanged;

    // Makes the console on a persistent object when the signed-in account is a developer account, and removes
    // it otherwise (a normal account signed in after a developer).
    static void SyncWithAccount();

    void Awake() override;
    void OnDestroy() override;

    // The chat input's entry: true when the line was taken as a command and must not go out as chat.
    bool TransformationCommand(std::string_view input_value);
    bool TryCommand(std::optional<NCheatCommand> command);
    // The parameter rules; false (with the reason in the chat) when the command is refused.
    static bool SnatchCommandParam(NCheatCommand* command);
    void RunCommand(const NCheatCommand* command);
    // A cheat reply's transformation string.
    void RunCommand(std::string_view transformation);
    void RunCommand_Toggle(const NCheatCommand* command);
    void RerunToggleCommand();
    // "god" for the player's side (isFriendly), "devil" for the others, on a developer account only.
    bool IsGod(bool isFriendly) const;
    // Sets or clears a toggle directly, as its word would.
    void SetCommand(std::string_view command, bool active);
    bool IsCommandActive(std::string_view command) const;
    const NCheatCommand* HeldToggle(std::string_view command) const;

    // One console line in the local chat list, stamped with the server's time; never sent.
    static void CheatLogChat(std::string_view chat, std::string_view nick = kBotNick);

    // The rules, one per word (a refusal text, empty when accepted).
    static std::string Snatch_AddWealth(NCheatCommand& command, WealthType wealthType);
    static std::string Snatch_AccountLevel(NCheatCommand& command);
    static std::string Snatch_GuildGold(NCheatCommand& command);
    static std::string Snatch_GuildLabResearchClear(NCheatCommand& command);
    static std::string Snatch_GuildSkillResearchClear(NCheatCommand& command);
    static std::string Snatch_Upallcard(NCheatCommand& command);
    static std::string Snatch_StageClear(NCheatCommand& command);
    static std::string Snatch_EpicCharge(NCheatCommand& command);
    static std::string Snatch_NextQuiest(NCheatCommand& command);
    static std::string Snatch_AddQuest(NCheatCommand& command);
    static std::string Snatch_CompQuest(NCheatCommand& command);
    static std::string Snatch_InvenClear(NCheatCommand& command);
    static std::string Snatch_HeroExp(NCheatCommand& command);
    static std::string Snatch_GetHeroAll(NCheatCommand& command);
    static std::string Snatch_AddItem(NCheatCommand& command);
    static std::string Snatch_GetItemAll(NCheatCommand& command);
    static std::string Snatch_ResetMail(NCheatCommand& command);
    static std::string Snatch_PostTime(NCheatCommand& command);
    static std::string Snatch_WarPoint(NCheatCommand& command);
    static std::string Snatch_GSpeed(NCheatCommand& command);
    static std::string Snatch_COpen(NCheatCommand& command);
    static std::string Snatch_CReset(NCheatCommand& command);
    static std::string Snatch_MReset(NCheatCommand& command);
    static std::string Snatch_SReset(NCheatCommand& command);
    static std::string Snatch_SD(NCheatCommand& command);
    static std::string Snatch_Swarp(NCheatCommand& command);
    static std::string Snatch_EpicChance(NCheatCommand& command);
    static std::string Snatch_GuildMemberContrib(NCheatCommand& command);
    static std::string Snatch_GuildTax(NCheatCommand& command);

private:
    static const std::map<std::string, Handler, std::less<>>& Handlers();
    static const std::map<std::string, Handler, std::less<>>& ReplyHandlers();

    std::map<std::string, NCheatCommand, std::less<>> m_CheatCommands;

    friend struct NCheatLocalWords;
};

ENG_OPERATIONS(NCheatManager)
