#pragma once

#include "client/wire/NetInvadeHistory.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One invasion of the history: the other player, the result or the ore lost, and the revenge button on an
// invasion the player suffered and has not avenged yet.
class NInvadeHistoryGui : public eng::Component {
    ENG_CLASS(NInvadeHistoryGui, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_SpTitleCard;
    eng::Ref<eng::GuiLabel> m_TxNickName, m_TxGuildName, m_TxGoldOre, m_TxRevengeResult, m_TxResult;
    eng::Ref<eng::SceneObject> m_BtnRevenge;

    const std::optional<NetInvadeHistory>& NetHistory() const { return m_NetHistory; }
    void SetNetHistory(const NetInvadeHistory& history);
    void UpdateHistory();
    // Asks the invasion troops when stale, keeps the entry for the season message and asks the revenge.
    void OnClick_Revenge();
    // The result term of an invasion made, by its progress.
    static const char* ResultKey(int clearStep);

private:
    std::optional<NetInvadeHistory> m_NetHistory;
};

ENG_OPERATIONS(NInvadeHistoryGui, ENG_OP(OnClick_Revenge))
