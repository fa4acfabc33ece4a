#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiInput;
class GuiLabel;
}  // namespace eng

// The mail recipient selection: the player's game friends and the player a search found, one row each;
// choosing a row opens the letter composer for that player.
class NPostSendSelect : public NGuiBase {
    ENG_CLASS(NPostSendSelect, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/post/NPostSendSelect.prefab";
    static inline eng::Ref<NPostSendSelect> sm_Instance;

    eng::Ref<eng::SceneObject> m_Grid;
    eng::Ref<eng::GuiInput> m_InputSearch;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Redraws the rows from the friend store: game friends first, then the search's player.
    void UpdateGui();
    // Searches the typed nickname ("UserSeq_Err" for an empty field).
    void OnClick_FriendSearch();
    // The row's player becomes the letter's recipient: the composer opens for it.
    void Select(std::size_t row);
    std::size_t RowCount() const;

    static void RegisterTemplate();

private:
    std::vector<eng::Ref<eng::GuiLabel>> m_Rows;
};

ENG_OPERATIONS(NPostSendSelect, ENG_OP(OnClick_FriendSearch))
