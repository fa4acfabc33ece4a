#pragma once

#include "client/data/NConstants.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng
class NCardInstance;
class NTroopDic;
class NUpdateCardInstInfo;

// One invasion troop: its formation's name, its three heroes at positions 1 to 3 and its two defence tools
// at positions 4 and 5, for the player's own troop or for the opponent's in play.
class NInvadeTroopGui : public eng::Component {
    ENG_CLASS(NInvadeTroopGui, eng::Component)
public:
    static constexpr const char* kFormationDlgPath = NConstants::NPanelHeroCamp_Path;
    // The hero screen's card, which the troops' heroes and tools are drawn with.
    static constexpr const char* kCardPath = "bundle/gui/hero/NHeroDeckCard.prefab";

    // The anchor of each position (index = position - 1).
    std::vector<eng::Ref<eng::SceneObject>> m_DeckParentList;
    // The hero card of positions 1 to 3 and the tool card of positions 4 and 5 (both carry the hero card
    // widget); a position whose template is missing stays empty.
    std::optional<NObjectTemplate> m_CardPrefab, m_DefenceToolPrefab;
    eng::Ref<eng::GuiLabel> m_TxFormation;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardGuiList;
    NTroopsNo m_TroopsNo = NTroopsNo::TroopsNo_None;

    // Draws troop troopsNo of troopDic; matchTarget takes the formation and tools of the opponent in play,
    // otherwise the player's own.
    void UpdateInvadeTroopGui(const NTroopDic& troopDic, int troopsNo, bool matchTarget);
    // The formation dialog for this troop, the hero collection's selected troop becoming it.
    void OnClick_Formation();
    // The defence-tool dialog of this troop.
    void OnClick_DefenceTool();
    // The formation the widget names: the opponent's own for a match target, else the player's troop's.
    static NFormationType FormationOf(int troopsNo, bool matchTarget);
};

ENG_OPERATIONS(NInvadeTroopGui, ENG_OP(OnClick_Formation), ENG_OP(OnClick_DefenceTool))
