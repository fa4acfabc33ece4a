/*
 * Runs the chat window: it builds both layouts, decides which groups are on screen and hands new
 * lines to them. The tab choice in sm_SelectChatType and the pair m_bExpand and m_ExpandIndex
 * drive everything, and UpdateChatGroup turns them into shown and hidden groups. A new line enters
 * through Add_Chat, which picks the group by kind, or through Update_AddChat with a group index.
 * Only shown groups take the line; a hidden one is refreshed when ShowGroup brings it back. A tab
 * click changes the choice first, then connects, then redraws tabs and groups.
 */
#include "client/social/chat/NChatWindowGui.h"

#include "client/social/chat/NGameChatGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/social/NetManager.h"
#include "client/social/NChatManager.h"
#include "client/social/chat/NChatGetInfoFormGui.h"
#include "client/social/chat/NChatMessengerFormGui.h"
#include "client/social/chat/NChatGroupGui.h"
#include "client/social/chat/NChatInput.h"
#include "client/social/chat/NGameChatGui.h"
#include "client/social/chat/NPanelChannelWindow.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

void NChatWindowGui::Awake() {
    sm_Instance = eng::Ref<NChatWindowGui>(this);
}

// The saved tab falls back to channel chat when the guild data is loaded but holds no guild. This
// has to come before InitGui and ConnectChat, since both read the choice.
void NChatWindowGui::Start() {
    NGuiBase::Start();
    if (NGuildInven::sm_Instance && !HasGuild()) {
        sm_SelectChatType = 0;
    }
    InitGui();
    ConnectChat();
}

void NChatWindowGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another window may have put itself in sm_Instance in its own Awake, so only the current
    // holder clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NChatWindowGui::HasGuild() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    return guild && guild->ExistGuild();
}

// Gives null for an index outside the array, such as -1 or 4, as well as for an empty slot.
// ShowGroup and IsShown both accept null, so callers pass the result straight on.
NChatGroupGui* NChatWindowGui::At(const Groups& groups, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < groups.size() ? groups[static_cast<std::size_t>(index)].Get()
                                                                         : nullptr;
}

namespace {

// Showing activates the object before UpdateGui fills it, which is how a group catches up on lines
// it missed while hidden. Hiding also calls UnActiveAll on the group.
void ShowGroup(NChatGroupGui* group, bool shown) {
    if (!group) {
        return;
    }
    group->Owner().SetActive(shown);
    if (shown) {
        group->UpdateGui();
    } else {
        group->UnActiveAll();
    }
}

// Tests the whole parent chain, so a group that is active itself still counts as hidden while its
// layout or the window is off.
bool IsShown(const NChatGroupGui* group) {
    return group && group->Owner().ActiveInHierarchy();
}

}  // namespace

// Never returns Guild: a guild line has to go to Update_AddChat with index 3. Any kind without a
// case of its own lands among the tips.
NChatWindowGui::NChatGroup NChatWindowGui::GroupOf(std::uint8_t chat_type) {
    switch (static_cast<NChatType>(chat_type)) {
        case NChatType::Normal:
            return NChatGroup::Chat;
        case NChatType::GainItem:
        case NChatType::GainCard:
            return NChatGroup::Takes;
        default:
            return NChatGroup::Tip;
    }
}

void NChatWindowGui::InitGui() {
    UpdateChatToggle();
    if (eng::GuiInput* input = m_Input.Get()) {
        input->SetCharacterLimit(NConstantsCS::Chat::MAX_CHAT_LENGTH);
        input->SetDefaultText(NUtil::Localize("TagDefaultText"));
    }
    // This turns on all four compact groups, including the channel and guild groups that share one
    // place. UpdateChatGroup below hides one of those two, so it must run after this loop.
    for (const auto& group : m_ShotChatGuis) {
        ShowGroup(group.Get(), true);
    }
    // Must also precede UpdateChatGroup, which in the expanded state switches one of these groups
    // on again.
    for (const auto& group : m_ExpandChatGuis) {
        if (NChatGroupGui* expanded = group.Get()) {
            expanded->Owner().SetActive(false);
        }
    }
    UpdateChatGroup();
    if (eng::GuiToggle* tab = sm_SelectChatType >= 0 && sm_SelectChatType < 2
                                  ? m_ChatTypeToggles[static_cast<std::size_t>(sm_SelectChatType)].Get()
                                  : nullptr) {
        tab->Set(true);
    }
    ChangeChannel();
}

// Opens only the connection the chosen tab needs, and only if it is not up yet, so repeated calls
// do no harm. The other tab's connection is left as it is. Without a guild the guild tab connects
// nothing.
void NChatWindowGui::ConnectChat() {
    NetManager* net = NetManager::sm_Instance.Get();
    if (!net) {
        return;
    }
    if (IsGuildChat()) {
        if (HasGuild() && !net->IsConnect_Guild()) {
            net->Connect_ChatGuild();
        }
    } else if (!net->IsConnect()) {
        net->Connect_ChatCommunity();
    }
}

// Clears both tabs before setting the chosen one, so two are not left lit. A choice other than 0
// or 1 leaves both off.
void NChatWindowGui::UpdateChatToggle() {
    for (const auto& tab : m_ChatTypeToggles) {
        if (eng::GuiToggle* toggle = tab.Get()) {
            toggle->Set(false);
        }
    }
    if (sm_SelectChatType >= 0 && sm_SelectChatType < 2) {
        if (eng::GuiToggle* toggle = m_ChatTypeToggles[static_cast<std::size_t>(sm_SelectChatType)].Get()) {
            toggle->Set(true);
        }
    }
}

// Swaps the channel group (2) and the guild group (3) of one layout to match the tab. With the
// guild tab chosen, 2 is hidden and 3 is shown; otherwise the reverse. Tips and gains are not
// touched.
void NChatWindowGui::Exchange(const Groups& groups) {
    const bool guild = IsGuildChat();
    ShowGroup(At(groups, guild ? 2 : 3), false);
    ShowGroup(At(groups, guild ? 3 : 2), true);
}

void NChatWindowGui::UpdateChatGroup() {
    if (m_bExpand) {
        // Expanded tips (0) or gains (1) do not depend on the tab, so a tab change leaves them on
        // screen. The new choice takes effect once the layout is closed or the chat is expanded.
        if (m_ExpandIndex < 2) {
            return;
        }
        // The index follows the tab: with 2 expanded, a switch to guild chat makes it 3, so it
        // keeps naming the group on screen.
        m_ExpandIndex = IsGuildChat() ? 3 : 2;
        Exchange(m_ExpandChatGuis);
        return;
    }
    Exchange(m_ShotChatGuis);
}

void NChatWindowGui::ChangeChannel() {
    if (eng::GuiLabel* label = m_ChannelLabel.Get()) {
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Format_Channel"), NChatManager::Channel()));
    }
}

// Skips hidden groups, because ShowGroup refreshes them when they appear. The channel label is
// written again as well, since the channel may have changed in the meantime.
void NChatWindowGui::UpdateGui() {
    for (const Groups* groups : {&m_ShotChatGuis, &m_ExpandChatGuis}) {
        for (const auto& group : *groups) {
            if (IsShown(group.Get())) {
                group->UpdateGui();
            }
        }
    }
    ChangeChannel();
}

void NChatWindowGui::Add_Chat(const tsChatData& data) {
    Update_AddChat(static_cast<std::int32_t>(GroupOf(data.chat_type)), data);
}

// The index is an NChatGroup value and means the same group in both layouts. A negative index is
// dropped here, and one past the end finds no group. A line for a hidden group is not queued in
// this window.
void NChatWindowGui::Update_AddChat(std::int32_t target_index, const tsChatData& data) {
    if (target_index < 0) {
        return;
    }
    if (NChatGroupGui* group = At(m_ShotChatGuis, target_index); IsShown(group)) {
        group->Add_Chat(data);
    }
    if (NChatGroupGui* group = At(m_ExpandChatGuis, target_index); IsShown(group)) {
        group->Add_Chat(data);
    }
}

// Expects an NChatGroup value from 0 to 3; any other would leave every large group hidden while
// the compact ones are already gone.
void NChatWindowGui::OnClick_Expand(std::int32_t index) {
    m_bExpand = true;
    m_ExpandIndex = index;
    for (const auto& group : m_ShotChatGuis) {
        ShowGroup(group.Get(), false);
    }
    for (std::size_t i = 0; i < m_ExpandChatGuis.size(); ++i) {
        if (NChatGroupGui* group = m_ExpandChatGuis[i].Get()) {
            group->Owner().SetActive(static_cast<std::int32_t>(i) == index);
            group->UpdateGui();
        }
    }
}

// The flag must be cleared before UpdateChatGroup, which would otherwise swap groups in the large
// layout. All compact groups come on first, then that call hides whichever of channel and guild is
// not chosen.
void NChatWindowGui::OnClick_CloseExpand() {
    m_bExpand = false;
    for (const auto& group : m_ExpandChatGuis) {
        ShowGroup(group.Get(), false);
    }
    for (const auto& group : m_ShotChatGuis) {
        ShowGroup(group.Get(), true);
    }
    UpdateChatGroup();
}

void NChatWindowGui::OnClick_ChangeChannel() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // The template is optional: if it was not found when the window was built, the button does
    // nothing.
    if (manager && m_ChannelChangeDlg) {
        manager->PushDialog(m_ChannelChangeDlg);
    }
}

void NChatWindowGui::OnClick_ChatChannel() {
    if (!IsGuildChat()) {
        return;
    }
    sm_SelectChatType = 0;
    ConnectChat();
    UpdateChatToggle();
    UpdateChatGroup();
}

// Refuses the switch only when guild data is loaded and shows no guild. While that data is absent
// the tab may change, but ConnectChat opens nothing. The tabs and groups are redrawn even after a
// refusal, so they show the choice that still holds.
void NChatWindowGui::OnClick_ChatGuild() {
    if (IsGuildChat()) {
        return;
    }
    if (HasGuild() || !NGuildInven::sm_Instance) {
        sm_SelectChatType = 1;
        ConnectChat();
    }
    UpdateChatToggle();
    UpdateChatGroup();
}

namespace {

// Both tables are indexed by NChatGroup value, so their order must follow the enum, with one entry
// for each group.
constexpr const char* kGroupNames[] = {"Tip", "Takes", "Chat", "Guild"};
// The channel and the guild group share their place: one shows at a time.
constexpr float kShortY[] = {220.0f, 90.0f, -40.0f, -40.0f};

// A group: its rows on a grid under "Rows" and its pool, hidden, under "Pool".
// The large layout shows the players' lines (channel and guild) as balloons, the short one as labelled lines.
NChatGroupGui* AddGroup(eng::SceneObject& layout, std::int32_t index, float y, bool expand) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(layout, kGroupNames[index], 0.0f, y);
    auto* group = object->AddComponent<NChatGroupGui>();
    // The loop index becomes the group's type, which ties the slot in the arrays, the object's
    // name and the kind of lines together.
    group->m_GroupType = static_cast<NChatWindowGui::NChatGroup>(index);
    eng::SceneObject* rows = eng::SceneObject::Create("Rows", object);
    auto* grid = rows->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    grid->SetCellHeight(36.0f);
    group->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
    eng::SceneObject* pool = eng::SceneObject::Create("Pool", object);
    // The pool object is inactive, so rows parked under it are not drawn.
    pool->SetActive(false);
    group->m_UnActiveContainer = eng::Ref<eng::SceneObject>(pool);
    // The row template is chosen once here, so the same group has different rows in each layout:
    // Chat gets balloons when large and labelled lines when compact, while Tip gets labelled lines
    // in both.
    const bool balloons = expand && (group->m_GroupType == NChatWindowGui::NChatGroup::Chat ||
                                     group->m_GroupType == NChatWindowGui::NChatGroup::Guild);
    group->m_Child =
        NObjectTemplate::Find(balloons ? NChatMessengerFormGui::kRowPath : NChatGetInfoFormGui::kRowPath);
    return group;
}

}  // namespace

// Operations are bound by name, so each string given to AddButton must match an operation of its
// target component.
void NChatWindowGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* window = root.AddComponent<NChatWindowGui>();
        // The template opens on the compact layout.
        window->m_bExpand = false;
        NMessageBoxSlots::BuildFrame(root, *window, 700, 640);
        const char* tabs[] = {"Tab_Channel", "Tab_Guild"};
        const char* tabOperations[] = {"OnClick_ChatChannel", "OnClick_ChatGuild"};
        const char* tabTerms[] = {"Label_Chat_Channel", "Label_Chat_Guild"};
        for (std::size_t i = 0; i < 2; ++i) {
            // The tabs stand 170 apart: the first at -260, the second at -260 + 170 = -90.
            auto* button = NMessageBoxSlots::AddButton(root, tabs[i], -260.0f + 170.0f * static_cast<float>(i),
                                                       280.0f, window, tabOperations[i], tabTerms[i]);
            auto* toggle = button->Owner().AddComponent<eng::GuiToggle>();
            // The tab shows the choice; the window decides it.
            toggle->SetIsEnabled(false);
            window->m_ChatTypeToggles[i] = eng::Ref<eng::GuiToggle>(toggle);
        }
        window->m_ChannelLabel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbChannel", 100.0f, 280.0f, 160));
        NMessageBoxSlots::AddButton(root, "Btn_Channel", 260.0f, 280.0f, window, "OnClick_ChangeChannel",
                                    "Label_Chat_ChangeChannel");
        // The battle screen's part of the same window, on the same channel label.
        root.AddComponent<NGameChatGui>()->channel_label = window->m_ChannelLabel;
        window->m_ChannelChangeDlg = NObjectTemplate::Find(NPanelChannelWindow::kPath);
        eng::SceneObject* shortLayout = NMessageBoxSlots::AddChild(root, "Short", 0.0f, 0.0f);
        eng::SceneObject* expandLayout = NMessageBoxSlots::AddChild(root, "Expand", 0.0f, 0.0f);
        // Each group is built twice, once for each layout. The large ones all sit at 220 because
        // only one of them is shown at a time, whereas the compact ones are stacked by kShortY.
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(NChatGroup::Max); ++i) {
            const auto slot = static_cast<std::size_t>(i);
            window->m_ShotChatGuis[slot] = eng::Ref<NChatGroupGui>(AddGroup(*shortLayout, i, kShortY[slot], false));
            window->m_ExpandChatGuis[slot] = eng::Ref<NChatGroupGui>(AddGroup(*expandLayout, i, 220.0f, true));
        }
        NMessageBoxSlots::AddButton(root, "Btn_ExpandTip", 300.0f, 200.0f, window, "OnClick_ExpandTip", "Extend");
        NMessageBoxSlots::AddButton(root, "Btn_ExpandTakes", 300.0f, 80.0f, window, "OnClick_ExpandTakes", "Extend");
        NMessageBoxSlots::AddButton(root, "Btn_ExpandChat", 300.0f, -40.0f, window, "OnClick_ExpandChat", "Extend");
        NMessageBoxSlots::AddButton(root, "Btn_CloseExpand", 300.0f, -160.0f, window, "OnClick_CloseExpand",
                                    "Tag_Close");
        eng::SceneObject* field = NMessageBoxSlots::AddChild(root, "Input", -80.0f, -250.0f);
        auto* area = field->AddComponent<eng::GuiSprite>();
        area->SetDimensions(440, 60);
        area->SetDepth(1);
        area->SetCollider(true);
        auto* input = field->AddComponent<eng::GuiInput>();
        input->SetLabel(NMessageBoxSlots::AddLabelAt(*field, "Text", 0.0f, 0.0f, 420));
        auto* chatInput = field->AddComponent<NChatInput>();
        // Submitting the field and pressing the send button run the same OnSubmit on NChatInput,
        // so both ways of sending behave alike.
        input->onSubmit.emplace_back(chatInput, "OnSubmit");
        window->m_Input = eng::Ref<eng::GuiInput>(input);
        NMessageBoxSlots::AddButton(root, "Btn_Send", 230.0f, -250.0f, chatInput, "OnSubmit", "Label_Chat_Send");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, -310.0f, window, "OnClick_Close", "Tag_Close");
    });
}
