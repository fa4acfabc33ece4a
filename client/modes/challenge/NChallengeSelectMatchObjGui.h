#pragma once

#include "client/model/modes/NChallengeInven.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <optional>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One offered opponent of the match selection panel: portrait, names, points, battle power and tier, with
// the buttons to see its troop and to play against it.
class NChallengeSelectMatchObjGui : public eng::Component {
    ENG_CLASS(NChallengeSelectMatchObjGui, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_StateExist;
    eng::Ref<eng::SceneObject> m_StateNotExist;
    eng::Ref<eng::GuiSprite> m_SpTitleCard;
    eng::Ref<eng::GuiLabel> m_NickName;
    eng::Ref<eng::GuiLabel> m_GuildName;
    eng::Ref<eng::GuiLabel> m_TireName;
    eng::Ref<eng::GuiLabel> m_PvpPoint;
    eng::Ref<eng::GuiLabel> m_BattlePoint;
    eng::Ref<eng::GuiLabel> m_TireNum;
    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::GuiSprite> m_TireEmblem;

    // The shown opponent (a copy of the store's entry, which a new offer may replace); none for an empty row.
    const std::optional<NChallengeInven::RivalInstance>& PvpNetRivalInfo() const { return m_PvpNetRivalInfo; }
    // Keeps the opponent and, on an active row, redraws it.
    void SetPvpNetRivalInfo(std::optional<NChallengeInven::RivalInstance> rival);
    eng::Task UpdateChallengeSelectObjGuiCo();
    // Empties the row's texts.
    void Init();
    // Records this opponent for the detail panel, then opens the panel when its troop is already fetched, or
    // asks for the troop (whose answer opens the panel).
    void OnClick_Detail();
    // Starts a league match against this opponent; no dagger is needed for a chosen one.
    void OnClick_StartGame();

private:
    std::optional<NChallengeInven::RivalInstance> m_PvpNetRivalInfo;
};

ENG_OPERATIONS(NChallengeSelectMatchObjGui, ENG_OP(OnClick_Detail), ENG_OP(OnClick_StartGame))
