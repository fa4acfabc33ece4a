#pragma once

#include "client/wire/NetPvpHistoryInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One match of the league history: attack or defence, the outcome, the points won or lost, and the opponent
// with a visit.
class NChallengeHistoryObjGui : public eng::Component {
    ENG_CLASS(NChallengeHistoryObjGui, eng::Component)
public:
    // Element k is shown for a record of type k.
    std::vector<eng::Ref<eng::SceneObject>> m_AttDefObjs;
    eng::Ref<eng::GuiLabel> m_WinLose;
    eng::Ref<eng::GuiLabel> m_GetPoint;
    eng::Ref<eng::GuiLabel> m_NickName;
    eng::Ref<eng::GuiLabel> m_GuildName;
    eng::Ref<eng::GuiLabel> m_TireName;
    eng::Ref<eng::GuiLabel> m_PvpPoint;
    eng::Ref<eng::GuiSprite> m_SpTitleCard;

    const std::optional<NetPvpHistoryInfo>& PvpHistoryInfo() const { return m_PvpHistoryInfo; }
    // Keeps the record and, on an active row, draws it.
    void SetPvpHistoryInfo(std::optional<NetPvpHistoryInfo> record);
    // Every marker hidden, every label empty.
    void Init();
    void OnClick_Visit();

    // The points won in blue, lost in red with their minus sign; no plus sign.
    static std::string PointText(std::int32_t points);

private:
    eng::Task UpdateChallengeHistoryObjGuiCo();
    std::optional<NetPvpHistoryInfo> m_PvpHistoryInfo;
};

ENG_OPERATIONS(NChallengeHistoryObjGui, ENG_OP(OnClick_Visit))
