#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiInput;
class GuiLabel;
}  // namespace eng

// The mail recipient selection, in two groups: the player's game friends and the player a search found, or
// the other members of the player's guild; one row each, choosing a row opens the letter composer for that
// player.
class NPostSendSelect : public NGuiBase {
    ENG_CLASS(NPostSendSelect, NGuiBase)
public:
    enum class Group { Friend, Guild };

    static constexpr const char* kPath = "bundle/gui/post/NPostSendSelect.prefab";
    static inline eng::Ref<NPostSendSelect> sm_Instance;

    eng::Ref<eng::SceneObject> m_Grid;
    eng::Ref<eng::GuiInput> m_InputSearch;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws the rows of the shown group: game friends first, then the search's player; or the guild's other
    // members, asking for the member list first while the own guild holds none.
    void UpdateGui();
    void UpdateGuiFrame();
    Group ShownGroup() const { return m_Group; }
    // The group tabs; the guild's asks for the own guild's record too.
    void OnClick_FriendGroup();
    void OnClick_GuildGroup();
    // Searches the typed nickname ("UserSeq_Err" for an empty field).
    void OnClick_FriendSearch();
    // The row's player becomes the letter's recipient: the composer opens for it.
    void Select(std::size_t row);
    std::size_t RowCount() const;

    static void RegisterTemplate();

private:
    std::vector<eng::Ref<eng::GuiLabel>> m_Rows;
    Group m_Group = Group::Friend;
};

ENG_OPERATIONS(NPostSendSelect, ENG_OP(OnClick_FriendSearch), ENG_OP(OnClick_FriendGroup),
               ENG_OP(OnClick_GuildGroup))
