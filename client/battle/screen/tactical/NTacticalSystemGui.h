#pragma once

#include "engine/core/Component.h"

// Commands from the battle picker.
#include "client/battle/screen/tactical/NTacticalMode.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <vector>

class NPlayer;
struct NSkillData;

// The battle screen's tactical mode, in which the player gives orders while the battle holds. So far the
// switch that the battle clock, the skill freeze and the speed options consult.
class NTacticalSystemGui : public eng::Component {
    ENG_CLASS(NTacticalSystemGui, eng::Component)
public:
    static inline eng::Ref<NTacticalSystemGui> sm_Instance;

    void Awake() override { sm_Instance = eng::Ref<NTacticalSystemGui>(this); }
    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
    }

    bool TacticalMode() const { return m_TacticalMode; }
    void SetTacticalMode(bool on) { m_TacticalMode = on; }
    bool IsOpenTacticalSystem() const { return m_TacticalMode; }

    // Commands from the battle picker.
    // A line drawn by a command drag, with the unit it commands and, once released, its goal.
    struct NTargetConnectInfo {
        eng::Ref<eng::SceneObject> m_EffObj;
        eng::Ref<NPlayer> m_Player;
        eng::Ref<NPlayer> m_TarPlayer;
        std::shared_ptr<const NSkillData> m_Skill;
        eng::Vector3 m_Pos{0.0f};
    };
    // Effect templates: the marker of an attack order and of a move order, and the command line.
    std::optional<NObjectTemplate> m_PickEnemyEff;
    std::optional<NObjectTemplate> m_PickMoveEff;
    std::optional<NObjectTemplate> m_TargetConnectEff;
    // How the camera frames the field while a command drag is under way.
    eng::Vector3 m_OrbitRotation{0.0f};
    eng::Vector3 m_CamOffset{0.0f};
    float m_CamAddDistance = 0.0f;
    float m_AddCamSpeedAction = 0.0f;
    // The mode, Select_None while the screen is closed; opened without a mode it waits for a hero.
    NTacticalMode CurrentTacticalMode() const;
    void SetTacticalMode(NTacticalMode tacticalMode);
    NPlayer* SelectedPlayer() const { return m_SelectedPlayer.Get(); }
    void SetSelectedPlayer(NPlayer* player);
    const std::shared_ptr<const NSkillData>& SelectedSkill() const { return m_SelectedSkill; }
    void SetSelectedSkill(std::shared_ptr<const NSkillData> skill) { m_SelectedSkill = std::move(skill); }
    // A tapped ground point for the current mode; the last one is kept for the screen's next step.
    void SwitchTacticalMode(const eng::Vector3& hitPos);
    const std::optional<eng::Vector3>& LastSwitchPos() const { return m_LastSwitchPos; }
    // Records the goal of the unit's newest line (a new link when it has none).
    void AddTargetConnect(NPlayer* selectedPlayer, NPlayer* tarPlayer,
                          std::shared_ptr<const NSkillData> skill, const eng::Vector3& pos);
    // Destroys the link's line object and forgets the link.
    void ClearTargetConnect(eng::SceneObject* targetConnectObj);
    std::vector<NTargetConnectInfo>& TargetConnectInfoList() { return m_TargetConnectInfoList; }
    // A tapped unit opens the screen for it; an open request while the battle holds waits for the screen.
    void OpenTacticalModeForPlayer(NPlayer* nPlayer);
    void ReserveOpen(const eng::Vector3& tPos);
    bool IsOpenReserved() const { return m_OpenReserved; }

private:
    bool m_TacticalMode = false;

    // Commands from the battle picker.
    NTacticalMode m_SelectMode = NTacticalMode::Select_Hero;
    eng::Ref<NPlayer> m_SelectedPlayer;
    std::shared_ptr<const NSkillData> m_SelectedSkill;
    std::optional<eng::Vector3> m_LastSwitchPos;
    std::vector<NTargetConnectInfo> m_TargetConnectInfoList;
    bool m_OpenReserved = false;
};

ENG_OPERATIONS(NTacticalSystemGui)
