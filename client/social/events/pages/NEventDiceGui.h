#pragma once

#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventPage.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <memory>

#include <optional>
#include <vector>

namespace eng {
class AudioClip;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The dice event's page: a board of cells, the piece, each cell's reward and the throw button. The server
// throws; the page presents the answered destination: the thrown number, the walk cell by cell (wrapping
// past the last cell) and a direct jump when the landing cell's row names one.
class NEventDiceGui : public NEventPage {
    ENG_CLASS(NEventDiceGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventDiceGui.prefab";
    static constexpr float kPresentSeconds = 3.0f;

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    std::vector<eng::Ref<eng::SceneObject>> m_DiceBlockList;
    std::optional<NObjectTemplate> m_CardInfoPrefab;
    std::optional<NObjectTemplate> m_ItemInfoPrefab;
    std::optional<NObjectTemplate> m_RollDicePrefab;
    eng::Ref<eng::SceneObject> m_PlayerObj;
    eng::Ref<eng::GuiLabel> m_TxDice;
    eng::Ref<eng::GuiSprite> m_SpBtnDice;
    float m_PlayerSpeed = 10.0f;
    std::shared_ptr<eng::AudioClip> m_MoveBlockSound;
    std::shared_ptr<eng::AudioClip> m_ArriveBlockSound;
    int m_MoveFrom = -1;
    int m_MoveTo = -1;
    bool m_MoveDirect = false;
    bool m_InitDice = false;
    int m_LastMovePos = 0;

    void Start() override;
    void UpdateGui() override;
    void Update() override;

    void MovePlayer(int from, int to, bool diect);
    eng::Vector3 GetBlockPos(int idx) const;
    void OnClick_RollDice();
    void OnClick_FinishReward();

    // The number a throw from one cell to another shows on a board of that many cells (the walk wraps past
    // the last cell).
    static int ThrownNumber(int from, int to, int cells);
    // Whether a throw is being presented or is on its way to the server: the button sends nothing then.
    bool IsBusy() const { return m_MoveFrom >= 0 || m_Presenting || m_Requesting; }
    // Jumps in a row the piece makes at most: a board whose jump cells form a cycle would jump for ever.
    int MaxJumps() const { return static_cast<int>(m_DiceBlockList.size()); }

    static void RegisterTemplates();

private:
    eng::Task RollDiceCo(int from, int to);
    void Arrive();
    void BuildRewardIcons();

    bool m_Presenting = false;
    bool m_Requesting = false;
    int m_Jumps = 0;
};

ENG_OPERATIONS(NEventDiceGui, ENG_OP(UpdateGui), ENG_OP(OnClick_RollDice), ENG_OP(OnClick_FinishReward))
