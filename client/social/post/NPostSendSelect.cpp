/*
 * Lists the players a letter can go to, friends or guild members, and opens the composer for the
 * selected one. The list is not stored: counting, drawing and selecting each rebuild it from the
 * friend or guild model for the current m_Group, so a row is known just by its index. The group
 * buttons change m_Group and then call UpdateGuiFrame, which requests the guild's members if they
 * are missing and redraws through UpdateGui. Row objects are shared by both groups.
 */
#include "client/social/post/NPostSendSelect.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/social/NFriendInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/friends/NSceneFriendRootGui.h"
#include "client/social/post/NPostSendMessage.h"
#include "client/social/post/NPostSendSelectRow.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

namespace {

// A row of the selection: the player a letter would go to.
struct Recipient {
    // Text, because friends carry their id as text; a guild member's number is turned into text to
    // match.
    std::string userSeq;
    std::string nickName;
    // Filled for guild members; friends and the searched player leave it 0.
    std::uint32_t masterCardIndex = 0;
};

// The players a letter can go to: the game friends, then the search's player when it is not one of them.
std::vector<Recipient> FriendRecipients() {
    std::vector<Recipient> players;
    const NFriendInven* friends = NFriendInven::sm_Instance.Get();
    if (!friends) {
        return players;
    }
    for (const auto& entry : friends->m_GameFriendDictionary) {
        players.push_back({entry->friend_id, entry->friend_name, 0});
    }
    // Friends come first and the lookup keeps a found friend from being listed twice: friends A
    // and B with B and C found give A, B, C.
    for (const auto& found : friends->m_RecommendFriendDictionary) {
        if (!friends->Find(FriendListType::GameFriend, found->friend_id)) {
            players.push_back({found->friend_id, found->friend_name, 0});
        }
    }
    return players;
}

// The own guild's other members, in the member list's order; the player is known by the user number.
std::vector<Recipient> GuildRecipients() {
    std::vector<Recipient> players;
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (!own) {
        return players;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without the user model this is 0, which leaves out nobody who has a real number. With own
    // number 12, members 11, 12 and 13 become "11" and "13".
    const std::uint64_t self = user ? user->UserSeq() : 0;
    for (const NetGuildMemberInfo& member : own->m_MemberList) {
        if (member.user_seq != self) {
            players.push_back(
                {std::to_string(member.user_seq), member.user_nickname, member.master_card_index});
        }
    }
    return players;
}

// Whatever is not the guild group is served from the friends.
std::vector<Recipient> Recipients(NPostSendSelect::Group group) {
    return group == NPostSendSelect::Group::Guild ? GuildRecipients() : FriendRecipients();
}

}  // namespace

void NPostSendSelect::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPostSendSelect>(this);
}

// Draws the first list, so the dialog is filled before any group button is pressed.
void NPostSendSelect::Start() {
    NGuiBase::Start();
    UpdateGuiFrame();
}

void NPostSendSelect::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Counts the players, not m_Rows, which may also hold hidden rows left from a longer list.
std::size_t NPostSendSelect::RowCount() const {
    return Recipients(m_Group).size();
}

void NPostSendSelect::UpdateGuiFrame() {
    if (m_Group == Group::Guild) {
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
        NSession* session = NSession::Existing();
        // Asked for only while the list is empty, so redraws after the members have arrived send
        // nothing. Until then the redraw below shows no guild rows.
        if (own && own->m_MemberList.empty() && session) {
            // The member list's answer redraws the dialog again.
            session->StartTask(session->Process_GuildMemberList(own->BaseInfo().guild_seq));
        }
    }
    UpdateGui();
}

void NPostSendSelect::OnClick_FriendGroup() {
    m_Group = Group::Friend;
    UpdateGuiFrame();
}

void NPostSendSelect::OnClick_GuildGroup() {
    // The group has to change before UpdateGuiFrame, which reads it to decide what to request and
    // what to list.
    m_Group = Group::Guild;
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    // Each press asks for the guild's info anew; UpdateGuiFrame may add the member list request to
    // it.
    if (NSession* session = NSession::Existing(); own && session) {
        session->StartTask(session->Process_GuildInfo(own->BaseInfo().guild_seq, false));
    }
    UpdateGuiFrame();
}

void NPostSendSelect::UpdateGui() {
    eng::SceneObject* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    const std::vector<Recipient> players = Recipients(m_Group);
    // Rows are kept: the ones past the list wait hidden.
    while (m_Rows.size() < players.size()) {
        // Taken before the label is added, so it is the new row's index from 0: the third row is
        // "Receiver[3]" at y = -100 and carries m_Row 2.
        const std::size_t row = m_Rows.size();
        eng::SceneObject* object = NMessageBoxSlots::AddChild(
            *grid, "Receiver[" + std::to_string(row + 1) + "]", 0.0f, -50.0f * static_cast<float>(row));
        m_Rows.emplace_back(NMessageBoxSlots::AddLabelAt(*object, "TxName", -100.0f, 0.0f, 240));
        auto* select = object->AddComponent<NPostSendSelectRow>();
        // The index can stay fixed because rows are never reordered, just refilled or hidden. It
        // fits what Select expects.
        select->m_Row = row;
        NMessageBoxSlots::AddButton(*object, "Btn_Select", 180.0f, 0.0f, select, "OnClick_Select",
                                    "Label_Select");
    }
    // Runs over the rows, not the players, so leftovers get hidden: eight rows with five players
    // show 0 to 4 and hide 5 to 7.
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        eng::GuiLabel* label = m_Rows[i].Get();
        if (!label) {
            continue;
        }
        // The label sits on a child of the row object, so switching its parent takes the select
        // button along. Rows in use are switched on again, as a shorter list may have hidden them.
        label->Owner().Parent()->SetActive(i < players.size());
        if (i < players.size()) {
            label->SetText(eng::GuiLabel::EscapeMarkup(players[i].nickName));
        }
    }
}

// Starts the search without redrawing the list; a missing field searches for an empty text.
void NPostSendSelect::OnClick_FriendSearch() {
    NSceneFriendRootGui::SearchFriend(m_InputSearch ? m_InputSearch->Value() : std::string());
}

void NPostSendSelect::Select(std::size_t row) {
    // The list is built afresh and may be shorter than when the rows were drawn, hence the range
    // check. The index means whoever is in that place now.
    const std::vector<Recipient> players = Recipients(m_Group);
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (row >= players.size() || !manager) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NPostSendMessage::kPath, GameLoad::CachingType::Mortality_LoadStep);
    NPostSendMessage* composer = object ? object->GetComponent<NPostSendMessage>() : nullptr;
    if (!composer) {
        return;
    }
    // The receiver can be set only after the push, which is what creates the composer. Just these
    // three fields are filled, the others keep their defaults.
    NetFriendInfo receiver;
    receiver.user_seq = players[row].userSeq;
    receiver.nick_name = players[row].nickName;
    receiver.master_card_index = players[row].masterCardIndex;
    composer->UpdateSetPost(receiver);
}

// The grid is left without rows, as their number is known only once the models are read; UpdateGui
// adds them.
void NPostSendSelect::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPostSendSelect>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 560);
        dialog->m_Grid =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ReceiverGrid", 0.0f, 150.0f));
        eng::SceneObject* search = NMessageBoxSlots::AddChild(root, "InputSearch", -80.0f, 230.0f);
        auto* area = search->AddComponent<eng::GuiSprite>();
        area->SetDimensions(300, 60);
        area->SetCollider(true);
        dialog->m_InputSearch = eng::Ref<eng::GuiInput>(search->AddComponent<eng::GuiInput>());
        NMessageBoxSlots::AddButton(root, "Btn_Search", 160.0f, 230.0f, dialog, "OnClick_FriendSearch",
                                    "Label_Search");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -230.0f, dialog, "OnClick_Close", "Tag_Close");
        NMessageBoxSlots::AddButton(root, "Btn_FriendGroup", -250.0f, 230.0f, dialog, "OnClick_FriendGroup",
                                    "Label_Post_Friend");
        NMessageBoxSlots::AddButton(root, "Btn_GuildGroup", -250.0f, 170.0f, dialog, "OnClick_GuildGroup",
                                    "Label_Post_Guild");
    });
}
