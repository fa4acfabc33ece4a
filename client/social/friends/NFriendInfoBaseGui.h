#pragma once

#include "client/model/social/FriendListType.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>

namespace eng {
class GuiLabel;
}  // namespace eng

struct NFriendInstance;

// One row of a friend list: the player's name and introduction (other players' text, shown as plain text,
// never as markup), the honour state of a friend, and the buttons of the row's relation: honour and delete
// for a friend, accept and reject for a request received, cancel for one sent, invite for a recommendation.
class NFriendInfoBaseGui : public eng::Component {
    ENG_CLASS(NFriendInfoBaseGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiLabel> m_TxIntroduction;
    eng::Ref<eng::GuiLabel> m_TxHonor;

    void SetFriend(FriendListType type, std::shared_ptr<NFriendInstance> entry);
    const std::shared_ptr<NFriendInstance>& Friend() const { return m_Friend; }
    void UpdateGui();

    void OnClick_SendHonor();
    void OnClick_Delete();
    void OnClick_Accept();
    void OnClick_Reject();
    void OnClick_Cancel();
    void OnClick_Invite();
    // Visits the friend: their match troop in the visit lobby.
    void OnClick_Visit();
    // A friendly match: the friend is kept for the battle and the battle-ready panel opens (the battle room
    // pushes it, through `sm_OpenPvpReady`).
    void OnClick_Pvp();
    static inline std::function<void()> sm_OpenPvpReady;

    // The friend limits judged on the player's own lists before a request (or, accepting, an accept) goes
    // out, as the server judges them: true when one is broken, whose refusal then shows as the server's would.
    static bool RefusedByLimits(bool accepting);

    static NFriendInfoBaseGui* Create(eng::SceneObject& grid, FriendListType type, std::size_t row);
    static void Place(NFriendInfoBaseGui& object, std::size_t row);

private:
    FriendListType m_Type = FriendListType::GameFriend;
    std::shared_ptr<NFriendInstance> m_Friend;
};

ENG_OPERATIONS(NFriendInfoBaseGui, ENG_OP(OnClick_SendHonor), ENG_OP(OnClick_Delete), ENG_OP(OnClick_Accept),
               ENG_OP(OnClick_Reject), ENG_OP(OnClick_Cancel), ENG_OP(OnClick_Invite), ENG_OP(OnClick_Visit),
               ENG_OP(OnClick_Pvp))
