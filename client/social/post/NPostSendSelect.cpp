#include "client/social/post/NPostSendSelect.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NFriendInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/friends/NSceneFriendRootGui.h"
#include "client/social/post/NPostSendMessage.h"
#include "client/social/post/NPostSendSelectRow.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

namespace {

// The players a letter can go to: the game friends, then the search's player when it is not one of them.
std::vector<std::shared_ptr<NFriendInstance>> Recipients() {
    std::vector<std::shared_ptr<NFriendInstance>> players;
    const NFriendInven* friends = NFriendInven::sm_Instance.Get();
    if (!friends) {
        return players;
    }
    players = friends->m_GameFriendDictionary;
    for (const auto& found : friends->m_RecommendFriendDictionary) {
        if (!friends->Find(FriendListType::GameFriend, found->friend_id)) {
            players.push_back(found);
        }
    }
    return players;
}

}  // namespace

void NPostSendSelect::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPostSendSelect>(this);
}

void NPostSendSelect::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPostSendSelect::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::size_t NPostSendSelect::RowCount() const {
    return Recipients().size();
}

void NPostSendSelect::UpdateGui() {
    eng::SceneObject* grid = m_Grid.Get();
    if (!grid) {
        return;
    }
    const std::vector<std::shared_ptr<NFriendInstance>> players = Recipients();
    // Rows are kept: the ones past the list wait hidden.
    while (m_Rows.size() < players.size()) {
        const std::size_t row = m_Rows.size();
        eng::SceneObject* object = NMessageBoxSlots::AddChild(
            *grid, "Receiver[" + std::to_string(row + 1) + "]", 0.0f, -50.0f * static_cast<float>(row));
        m_Rows.emplace_back(NMessageBoxSlots::AddLabelAt(*object, "TxName", -100.0f, 0.0f, 240));
        auto* select = object->AddComponent<NPostSendSelectRow>();
        select->m_Row = row;
        NMessageBoxSlots::AddButton(*object, "Btn_Select", 180.0f, 0.0f, select, "OnClick_Select",
                                    "Label_Select");
    }
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        eng::GuiLabel* label = m_Rows[i].Get();
        if (!label) {
            continue;
        }
        label->Owner().Parent()->SetActive(i < players.size());
        if (i < players.size()) {
            label->SetText(eng::GuiLabel::EscapeMarkup(players[i]->friend_name));
        }
    }
}

void NPostSendSelect::OnClick_FriendSearch() {
    NSceneFriendRootGui::SearchFriend(m_InputSearch ? m_InputSearch->Value() : std::string());
}

void NPostSendSelect::Select(std::size_t row) {
    const std::vector<std::shared_ptr<NFriendInstance>> players = Recipients();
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
    NetFriendInfo receiver;
    receiver.user_seq = players[row]->friend_id;
    receiver.nick_name = players[row]->friend_name;
    composer->UpdateSetPost(receiver);
}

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
    });
}
