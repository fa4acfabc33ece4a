#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/social/FriendListType.h"
#include "engine/text/DateTime.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class GuiInput;
}  // namespace eng

class NFriendInfoBaseGui;
struct NFriendInstance;

// The friend screen: the four friend lists (game friends, requests received and sent, recommendations) with
// a row per player, the search by nickname, honour to every friend, the new-request marks and the player's
// own introduction.
class NSceneFriendRootGui : public NGuiBase {
    ENG_CLASS(NSceneFriendRootGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/friend/NSceneFriendRootGui.prefab";
    static inline eng::Ref<NSceneFriendRootGui> sm_Instance;
    // The player shown selected on the friend list's next draw, which takes it and clears it.
    static inline std::uint64_t m_SelectUserSeq = 0;

    std::array<eng::Ref<eng::SceneObject>, 4> m_ListGrids;
    // The two new-request marks (the received tab's and the screen's).
    std::array<eng::Ref<eng::SceneObject>, 2> m_NewMarks;
    eng::Ref<eng::GuiInput> m_InputSearch;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws that list from the friend store (the received list also the new-request marks).
    void UpdaeFriendList(FriendListType type);
    // Redraws the row of that entry in that list.
    void UpdaeFriendInfo(FriendListType type, const std::shared_ptr<NFriendInstance>& entry);
    // The two new-request marks show while requests wait.
    void UpdateNewmark();
    // The list counts as just refreshed.
    void ResetLastUpdateTime(FriendListType type);
    eng::DateTime LastUpdateTime(FriendListType type) const;

    // Searches the typed nickname ("UserSeq_Err" for an empty field).
    void OnClick_FriendSearch();
    // The search by nickname both the friend screen and the letter's recipient list offer; an empty field
    // is refused with a box.
    static void SearchFriend(const std::string& text);
    // Honours every friend who can be honoured ("Message_Friend_NoFriendToHonor" when none can).
    void OnClick_AllSendHonor();
    void OnClick_SelfIntroduction();
    void OnClick_Back();

    const std::vector<NFriendInfoBaseGui*>& Rows(FriendListType type) const;

    static void RegisterTemplate();

private:
    static std::size_t Slot(FriendListType type);
    std::array<std::vector<NFriendInfoBaseGui*>, 4> m_Rows;
    std::array<eng::DateTime, 4> m_LastUpdateTime{};
};

ENG_OPERATIONS(NSceneFriendRootGui, ENG_OP(OnClick_FriendSearch), ENG_OP(OnClick_AllSendHonor),
               ENG_OP(OnClick_SelfIntroduction), ENG_OP(OnClick_Back))
