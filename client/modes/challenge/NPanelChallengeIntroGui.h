#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <string>

class NCardInstance;
class NCardManager;
class NChallengeOrderGui;
class NPlayer;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The versus presentation that opens a league battle or a friendly match: both title heroes posed in turn
// with their owners' names, tiers and points, and both troops' order sums; its end starts the battle.
class NPanelChallengeIntroGui : public NGuiBase {
    ENG_CLASS(NPanelChallengeIntroGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/challenge/NPanelChallengeIntroGuiPreFab.prefab";
    static inline eng::Ref<NPanelChallengeIntroGui> sm_Instance;

    float m_IntroWaitTime = 1.0f;
    float m_CloseWaitTime = 1.0f;
    eng::Ref<NPlayer> m_MyLeaderPlayer;
    eng::Ref<NPlayer> m_EnemyLeaderPlayer;
    // Each side's widgets, the player's and the opponent's.
    struct Side {
        eng::Ref<eng::GuiLabel> LeaderCard;
        eng::Ref<eng::GuiLabel> UserName;
        eng::Ref<eng::GuiLabel> ChallengeTierGroup;
        eng::Ref<eng::GuiLabel> ChallengePoint;
        eng::Ref<eng::GuiSprite> ChallengeEmblem;
        eng::Ref<eng::GuiSprite> ChallengeTier;
        eng::Ref<eng::GuiLabel> ChallengeTierNum;
        eng::Ref<eng::GuiLabel> SkillOrder;
        eng::Ref<eng::GuiLabel> UltiOrder;
    };
    Side m_My;
    Side m_Enemy;
    eng::Ref<eng::SceneObject> m_MyRankInfo;
    eng::Ref<eng::SceneObject> m_EnemyRankInfo;
    eng::Ref<NChallengeOrderGui> m_ChallengeOrderGui;
    bool m_MyModelRenderer = false;
    bool m_EnemyModelRenderer = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    eng::Task UpdatePanelPvpRewardGui();
    // Both troops' order sums and, for staff accounts, the battle order.
    void UpdateSkillOrder();
    void OnClick_ToPvp();
    void OnClick_ToLobby();

    // An order sum with its sign always shown, two digits at least: "+05", "-05", "+00".
    static std::string SignedOrderText(double sum);
    // A troop's skill-order and ultimate-order sums over its units.
    static double SkillOrderSum(const NCardManager* side);
    static double UltiOrderSum(const NCardManager* side);

private:
    eng::Task PoseLeaderCo(eng::Ref<NPlayer> display, std::shared_ptr<const NCardInstance> hero);
    void ShowBattleGui(bool show) const;
};

ENG_OPERATIONS(NPanelChallengeIntroGui, ENG_OP(OnClick_ToPvp), ENG_OP(OnClick_ToLobby))
