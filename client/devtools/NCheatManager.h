#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hooks.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

// The developer console's switches. "god" keeps the player's units alive and "devil" the enemies; they
// change the results a battle reports, so they count only for the staff's accounts (QA and above, as the
// server types the account).
struct tsChatData;

class NCheatManager : public eng::Component {
    ENG_CLASS(NCheatManager, eng::Component)
public:
    static inline eng::Ref<NCheatManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void SetCommand(std::string_view command, bool active);
    bool IsCommandActive(std::string_view command) const;
    // "god" for the player's side (isFriendly), "devil" for the other, on a staff account only.
    bool IsGod(bool isFriendly) const;
    // Whether the console takes the chat text as a command; no chat command exists before the console.
    bool TransformationCommand(std::string_view /*text*/) const { return false; }
    // A line of the console in the chat window: the text from the sender, as the leader hero 1, stamped
    // with the server clock. The chat store files it through the hook.
    void CheatLogChat(std::string_view chat, std::string_view nick) const;
    static inline eng::Hooks<std::shared_ptr<tsChatData>> sm_OnChatLine;

private:
    std::set<std::string, std::less<>> m_ActiveCommands;
};

ENG_OPERATIONS(NCheatManager)
