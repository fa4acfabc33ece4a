#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/social/tsChatData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class GuiInput;
class GuiLabel;
class GuiToggle;
}  // namespace eng
class NChatGroupGui;

// The chat window: the store's lines in four groups (tips, gains, channel chat, guild chat), in a compact
// layout or one group expanded, and the input that writes to the channel or the guild.
class NChatWindowGui : public NGuiBase {
    ENG_CLASS(NChatWindowGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/chat/NChatWindowV3PreFab.prefab";

    enum class NChatGroup : std::int32_t { Tip = 0, Takes = 1, Chat = 2, Guild = 3, Max = 4 };
    using Groups = std::array<eng::Ref<NChatGroupGui>, static_cast<std::size_t>(NChatGroup::Max)>;

    // 0 channel chat, 1 guild chat; kept for the whole run, so a reopened window shows the last choice.
    static inline std::int32_t sm_SelectChatType = 0;
    static inline eng::Ref<NChatWindowGui> sm_Instance;

    eng::Ref<eng::GuiInput> m_Input;
    std::optional<NObjectTemplate> m_ChannelChangeDlg;
    eng::Ref<eng::GuiLabel> m_ChannelLabel;
    Groups m_ShotChatGuis;
    Groups m_ExpandChatGuis;
    std::array<eng::Ref<eng::GuiToggle>, 2> m_ChatTypeToggles;
    bool m_bExpand = true;
    std::int32_t m_ExpandIndex = 2;

    static bool IsGuildChat() { return sm_SelectChatType == 1; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitGui();
    void ConnectChat();
    void UpdateChatToggle();
    void UpdateChatGroup();
    void ChangeChannel();
    // Every group of both layouts rebuilt from the store (the battle screen's reopening).
    void UpdateGui();
    // A new line of any kind but guild chat: the group of its kind takes it.
    void Add_Chat(const tsChatData& data);
    // A new row in group `target_index` of both layouts, where that group is shown.
    void Update_AddChat(std::int32_t target_index, const tsChatData& data);
    void OnClick_Expand(std::int32_t index);
    void OnClick_ExpandTip() { OnClick_Expand(0); }
    void OnClick_ExpandTakes() { OnClick_Expand(1); }
    void OnClick_ExpandChat() { OnClick_Expand(IsGuildChat() ? 3 : 2); }
    void OnClick_CloseExpand();
    void OnClick_ChangeChannel();
    void OnClick_ChatChannel();
    void OnClick_ChatGuild();

    // The group the kind of a line goes to.
    static NChatGroup GroupOf(std::uint8_t chat_type);

    static void RegisterTemplate();

private:
    static NChatGroupGui* At(const Groups& groups, std::int32_t index);
    static bool HasGuild();
    void Exchange(const Groups& groups);
};

ENG_OPERATIONS(NChatWindowGui, ENG_OP(UpdateGui), ENG_OP(OnClick_ExpandTip), ENG_OP(OnClick_ExpandTakes),
               ENG_OP(OnClick_ExpandChat), ENG_OP(OnClick_CloseExpand), ENG_OP(OnClick_ChangeChannel),
               ENG_OP(OnClick_ChatChannel), ENG_OP(OnClick_ChatGuild))
