#pragma once

#include "engine/core/Component.h"

// Commands from the battle picker.
#include "client/battle/screen/tactical/NTacticalMode.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiSlider;
class GuiTweenAlpha;
class GuiTweenPosition;
}  // namespace eng
class NMainCamera;
class NTacticalCommandGui;
class NTacticalReserveGui;
class NTacticalSelectGui;
class NPlayer;
struct NSkillData;

// The battle screen's tactical mode, in which the player gives orders while the battle holds: it stops the
// battle, lets the player pick an own unit, one of its skills (or a move or hold order) and the unit or
// ground point the order aims at, and stores the order on the unit's AI.
class NTacticalSystemGui : public eng::Component {
    ENG_CLASS(NTacticalSystemGui, eng::Component)
public:
    static inline eng::Ref<NTacticalSystemGui> sm_Instance;
    // The command ring, its action button and the two markers, registered by the battle content.
    static constexpr const char* kCommandPath = "bundle/gui/ingame/NTacticalCommandGui.prefab";
    static constexpr const char* kActionPath = "bundle/gui/ingame/NTacticalActionGui.prefab";
    static constexpr const char* kSelectPath = "bundle/gui/ingame/NTacticalSelectGui.prefab";
    static constexpr const char* kReservePath = "bundle/gui/ingame/NTacticalReserveGui.prefab";
    static void RegisterTemplates();
    // Gives the screen its ring and marker templates.
    void SetWidgetTemplates();

    void Awake() override { sm_Instance = eng::Ref<NTacticalSystemGui>(this); }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (sm_Instance.Get() == this) {
            sm_Instance.Reset();
        }
    }

    // Whether the mode is open (any state but Select_None): what the clock, the AI and the options ask.
    bool TacticalMode() const { return m_SelectMode != NTacticalMode::Select_None; }
    // Opens (waiting for a unit) or closes the mode without the entry work of a state: a bare switch for the
    // clock's own checks. Everything the player does goes through SetTacticalMode(NTacticalMode).
    void SetTacticalMode(bool on) {
        m_SelectMode = on ? NTacticalMode::Select_Hero : NTacticalMode::Select_None;
    }
    bool IsOpenTacticalSystem() const { return TacticalMode(); }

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
    // The state, Select_None while the mode is closed.
    NTacticalMode CurrentTacticalMode() const { return m_SelectMode; }
    // Enters a state with everything that means: time scale, camera, fade, captions, markers and lists.
    void SetTacticalMode(NTacticalMode tacticalMode);
    NPlayer* SelectedPlayer() const { return m_SelectedPlayer.Get(); }
    void SetSelectedPlayer(NPlayer* player);
    const std::shared_ptr<const NSkillData>& SelectedSkill() const { return m_SelectedSkill; }
    void SetSelectedSkill(std::shared_ptr<const NSkillData> skill) { m_SelectedSkill = std::move(skill); }
    // A tapped ground point (the zero vector from the toggle or a reserved opening).
    void SwitchTacticalMode(const eng::Vector3& hitPos);
    const std::optional<eng::Vector3>& LastSwitchPos() const { return m_LastSwitchPos; }
    // Whether the battle takes commands now; ends the ultimate freeze when it does.
    bool CheckGameManager();
    // A skill of the ring was chosen for the selected unit.
    void OpenTacticalModeForSkill(std::shared_ptr<const NSkillData> nSkill);
    // Stores a skill order on the unit's AI (nothing stored when the AI refuses the skill).
    void ReserveSkill(NPlayer* nPlayer, std::shared_ptr<const NSkillData> nSkillData, NPlayer* tarPlayer,
                      bool tarMove, const eng::Vector3& skillSpot);
    float TacticalTime() const { return m_TacticalTime; }
    void SetTacticalTime(float seconds) { m_TacticalTime = seconds; }
    eng::Vector3 m_SelectInitPos() const;
    void FindMainCamera();
    // A skill aimed at a ground point.
    static bool IsSpotSkill(const NSkillData& skill);
    // Removes the unit's first line, or every line; their objects are destroyed.
    void ClearTargetConnectInfoList(const NPlayer* nPlayer);
    void ClearTargetConnectInfoList();

    // Template-set values.
    float m_CaptionMoveDist = 0.0f;
    float m_LightFactor = 0.3f;
    float m_FadeTime = 0.1f;
    std::optional<NObjectTemplate> m_TacticalCommandPrefab;
    std::optional<NObjectTemplate> m_TacticalSelectPrefab;
    std::optional<NObjectTemplate> m_TacticalReservePrefab;
    std::optional<NObjectTemplate> m_PickSkillEff;
    std::optional<NObjectTemplate> m_RangeAttackEff;
    eng::Ref<NMainCamera> m_MainCamera;
    eng::Ref<eng::SceneObject> m_SelectInitObj;
    // The step captions and the limited caption beside the unit caption.
    eng::Ref<eng::SceneObject> m_SelectHeroCaptionObj;
    eng::Ref<eng::SceneObject> m_SelectActionCaptionObj;
    eng::Ref<eng::SceneObject> m_SelectTargetCaptionObj;
    eng::Ref<eng::SceneObject> m_SelectPositionCaptionObj;
    eng::Ref<eng::SceneObject> m_LimitedCaptionObj;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaSelectHero;
    eng::Ref<eng::GuiTweenPosition> m_TwPosSelectHero;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaSelectAction;
    eng::Ref<eng::GuiTweenPosition> m_TwPosSelectAction;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaSelectTarget;
    eng::Ref<eng::GuiTweenPosition> m_TwPosSelectTarget;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaSelectPosition;
    eng::Ref<eng::GuiTweenPosition> m_TwPosSelectPosition;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaLimited;
    // Rim colours and outline layers of the target candidates, own and other.
    eng::Color m_TargetHeroColor{0.0f, 1.0f, 0.0f, 1.0f};
    eng::Color m_TargetEnemyColor{1.0f, 0.0f, 0.0f, 1.0f};
    unsigned m_UserLayer = 0;
    unsigned m_EnemyLayer = 0;
    float m_AddCamSpeed = 20.0f;
    bool m_SkipCameraPresent = false;
    float m_ShowSelectDelayTime = 0.4f;
    float m_CommandModeTimeScale = 0.0f;
    eng::Color m_SelectHeroColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_TacticalCamSafe = 0.0f;
    eng::Ref<eng::GuiSlider> m_TacticalTimeSlider;
    float m_NeedTacticalTimeForOpen = 0.0f;

    // What the states show; each list owns its objects, which the clearing destroys.
    std::vector<eng::Ref<NTacticalCommandGui>> m_TacticalCommandGuiList;
    std::vector<eng::Ref<NTacticalSelectGui>> m_TacticalSelectGuiList;
    std::vector<eng::Ref<NTacticalReserveGui>> m_TacticalReserveGuiList;
    std::vector<eng::Ref<NPlayer>> m_DisappearList;
    std::vector<eng::Ref<NPlayer>> m_HighlighterList;
    eng::Ref<eng::SceneObject> m_RangeAttack;
    eng::Vector3 m_LastCamPos{0.0f};
    eng::Vector3 m_LastCamTar{0.0f};
    float m_LastCamSafe = 0.0f;

    void ClearTacticalCommandGuiList();
    // The ring over the unit, or none.
    NTacticalCommandGui* FindTacticalCommandGui(const NPlayer* selectedPlayer) const;
    void ClearTacticalSelectGuiList();
    void ShowTacticalSelectGuiList(bool show);
    void ClearTacticalReserveGuiList();
    // Removes the first reserve marker over the unit's object.
    void ClearTacticalReserveGuiList(const eng::SceneObject* deckObj);
    NTacticalSelectGui* FindTacticalSelectGuiByCardGroup(int cardGroup) const;
    // Rebuilds the reserve markers of the units that carry an order.
    void UpdateTacticalReserveGui(const std::vector<NPlayer*>& deckObjList);
    void AddTacticalReserveGui(NPlayer* unit);
    void SetDisappear(const std::vector<NPlayer*>& list);
    void ClearDisappear();
    void SetPlayerHighlighter(const std::vector<NPlayer*>& list, const eng::Color& color);
    // Candidates by team: own units in the hero colour, the others in the enemy colour.
    void SetPlayerHighlighter(const std::vector<NPlayer*>& list);
    void ClearPlayerHighlighter();
    void ClearRangeAttack();
    void SetRangeAttack(NPlayer* nPlayer, const NSkillData& skill);
    void ShowLimetedCaptionObj(bool show);
    void ShowSelectHeroCaptionObj(bool show, float delay);
    void ShowSelectActionCaptionObj(bool show, float delay);
    void ShowSelectTargetCaptionObj(bool show, float delay);
    void ShowSelectPositionCaptionObj(bool show, float delay);
    // Ends of the captions' fades: a faded-out caption is deactivated.
    void OnNotify_SelectHeroCaption();
    void OnNotify_SelectActionCaptionObj();
    void OnNotify_SelectTargetCaptionObj();
    void OnNotify_SelectMoveCaptionObj();
    void OnNotify_LimitedCaption();
    // Draws the line of one order, replacing the unit's earlier line.
    void AddTargetConnect(NPlayer* selectedPlayer, NPlayer* tarPlayer,
                          std::shared_ptr<const NSkillData> skill, const eng::Vector3& pos);
    // Draws the lines of the orders the units carry.
    void UpdateTargetConnect(const std::vector<NPlayer*>& deckObjList);
    NTargetConnectInfo* FindTargetConnectInfoList(const NPlayer* selectedPlayer);
    // Destroys the link's line object and forgets the link.
    void ClearTargetConnect(eng::SceneObject* targetConnectObj);
    std::vector<NTargetConnectInfo>& TargetConnectInfoList() { return m_TargetConnectInfoList; }
    // A tapped unit opens the screen for it; an open request while the battle holds waits for the screen.
    void OpenTacticalModeForPlayer(NPlayer* nPlayer);
    void ReserveOpen(const eng::Vector3& tPos);
    bool IsOpenReserved() const { return m_OpenReserved; }

private:
    void EnterNone();
    void EnterHero(NTacticalMode prev);
    void EnterAction(NTacticalMode prev);
    void EnterTarget(NTacticalMode prev);
    void EnterPoint(NTacticalMode prev, NTacticalMode tacticalMode);
    // Frames the camera on the group with the state's speed and chase flags.
    void FrameCamera(const std::vector<NPlayer*>& group, NTacticalMode state);
    void SpawnPickEff(const std::optional<NObjectTemplate>& eff, const eng::Vector3& pos);
    void ShowCaption(eng::SceneObject* caption, eng::GuiTweenAlpha* alpha, eng::GuiTweenPosition* pos,
                     bool show, float delay);
    static void EndCaptionFade(eng::SceneObject* caption, const eng::GuiTweenAlpha* alpha);
    eng::Task ReserveOpenCo(eng::Vector3 tPos);
    void CloseByBudget();
    // The budget's bar follows the time left.
    void ShowTacticalTime();
    // The units the selected skill may aim at, by its apply type.
    std::vector<NPlayer*> TargetCandidates() const;
    void AddSelectMarker(NPlayer* unit);
    void TapTarget(NPlayer* nPlayer);
    void MoveOrder(NPlayer& selected, const eng::Vector3& hitPos);
    void OpenByToggle(const eng::Vector3& tPos);
    void AddGameLog(const std::string& text);

    NTacticalMode m_SelectMode = NTacticalMode::Select_None;
    float m_TacticalTime = 0.0f;
    eng::Ref<NPlayer> m_SelectedPlayer;
    std::shared_ptr<const NSkillData> m_SelectedSkill;
    std::optional<eng::Vector3> m_LastSwitchPos;
    std::vector<NTargetConnectInfo> m_TargetConnectInfoList;
    bool m_OpenReserved = false;
};

ENG_OPERATIONS(NTacticalSystemGui, ENG_OP(OnNotify_SelectHeroCaption),
               ENG_OP(OnNotify_SelectActionCaptionObj), ENG_OP(OnNotify_SelectTargetCaptionObj),
               ENG_OP(OnNotify_SelectMoveCaptionObj), ENG_OP(OnNotify_LimitedCaption))
