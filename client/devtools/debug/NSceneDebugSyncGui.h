/*
 * Holds the state and declares the handlers of a debug screen that drives two units.
 * BuildSyncScene adds the component first and then fills its public references, so most of them
 * are still empty while the component is being added. Unit data comes later: NSyncManager loads
 * it, sets the teams and only then calls UpdateGui through sm_Instance. Buttons and sliders reach
 * the argumentless handlers by name, through the operation list that closes the header.
 */
#pragma once

#include "client/battle/NTeamFlag.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class GuiButton;
class GuiGrid;
class GuiInput;
class GuiLabel;
class GuiScrollView;
class GuiSlider;
class GuiToggle;
class SceneObject;
}  // namespace eng

class NMainCamera;
struct NObjectTemplate;
class NPlayer;

// The debug sync scene's screen: two units face to face, whose models, animation states and skill steps a
// developer swaps and plays, with the enemy's distance and the game speed on sliders. Captions are fixed
// texts of the tool, not localisation keys.
class NSceneDebugSyncGui : public eng::Component {
    ENG_CLASS(NSceneDebugSyncGui, eng::Component)
public:
    // One exists per side, select_User and select_Enemy. It is passed by non-const reference, so
    // the callee can replace the object it refers to.
    struct selectCharacter {
        eng::Ref<eng::SceneObject> obj;
    };
    // Kept per side like selectCharacter, because the two units can carry different models at the
    // same time.
    struct SkillMecanim {
        std::vector<int> Skill01;
        std::vector<int> Skill02;
    };
    struct SkillButton {
        eng::Ref<eng::SceneObject> obj;
        std::map<std::string, eng::Ref<eng::GuiButton>> btnList;
    };
    struct tButtonInfo {
        std::string name;
        int index = 0;
        // Spelled out because the constructor below suppresses the implicit one, and
        // std::array<tButtonInfo, 17> needs it to default-construct its entries.
        tButtonInfo() = default;
        tButtonInfo(std::string n, int i) : name(std::move(n)), index(i) {}
    };

    static constexpr const char* kScenePath = "bundle/scene/debug/sceneDebugSync";
    static constexpr const char* kCharacterButtonPath = "bundle/gui/debug/NSyncCharacterButton.prefab";
    // NSyncManager finds the screen through this reference and tests it for empty before calling
    // UpdateGui.
    static inline eng::Ref<NSceneDebugSyncGui> sm_Instance;

    eng::Ref<NPlayer> objUser, objEnemy;
    float fDistance = 1.0f;
    float fTimeScale = 1.0f;
    float fDistanceMax = 4.0f;
    float fTimeScaleMax = 2.0f;
    float fDefaultTimeScale = 1.0f;
    // Order matters: index 0 is the user's spawn point, index 1 the enemy's.
    std::vector<eng::Ref<eng::SceneObject>> spawnList;
    eng::Ref<NMainCamera> nMainCamera;
    eng::Ref<eng::GuiButton> btnReset;
    bool isAniOpen = false;
    eng::Ref<eng::GuiLabel> lbAniOpen;
    eng::Ref<eng::GuiSlider> uiDistSlider, uiTimeScaleSlider;
    // Index 0 is the user's button, index 1 the enemy's. The toggle of each sits on its child
    // object "Check".
    std::vector<eng::Ref<eng::GuiButton>> btnCheckToggle;
    std::vector<eng::Ref<eng::GuiToggle>> uiCheckToggle;
    eng::Ref<eng::GuiLabel> uiDistanceLabel, uiTimeScaleLabel;
    eng::Ref<eng::SceneObject> animationBox;
    // Runs parallel to buttonInfo: button i carries the name of entry i.
    std::vector<eng::Ref<eng::GuiButton>> aniBtnList;
    std::vector<eng::Ref<eng::GuiButton>> skillBtnList;
    // One open button per skill row; index s also selects the row's grid in skillGrid.
    std::vector<eng::Ref<eng::GuiButton>> skillCheck;
    std::vector<eng::Ref<eng::SceneObject>> skillGrid;
    std::vector<eng::Ref<eng::GuiToggle>> uiSkillToggle;
    // One list per step, indexed by skill row: btnSkill_02[3] is the second step button of the
    // fourth row.
    std::vector<eng::Ref<eng::GuiButton>> btnSkill_01, btnSkill_02, btnSkill_03;
    SkillMecanim PlayerMecanim, EnemyMecanim;
    std::map<std::string, eng::Ref<eng::GuiButton>> objButtonList;
    // Hero key to model path, in insertion order.
    std::vector<std::pair<std::string, std::string>> m_TestCardList;
    selectCharacter select_User, select_Enemy;
    bool isListOpen = false;
    eng::Ref<eng::GuiLabel> lbListOpen;
    eng::Ref<eng::GuiScrollView> scrollview;
    eng::Ref<eng::GuiGrid> gridCharacter;
    // Instance of the model-button template; stays empty when that template is not registered.
    eng::Ref<eng::SceneObject> btnCharacter;
    std::vector<eng::Ref<eng::GuiButton>> btnCharacterList;
    std::vector<std::string> btnNameList;
    eng::Ref<eng::GuiToggle> uiUserSeletToggle, uiEnemySelectToggle;
    eng::Ref<eng::SceneObject> characterBg;
    eng::Ref<eng::SceneObject> btnOpenOption, objOption;
    // The names must be in place by the time AddComponent returns, because BuildSyncScene reads
    // them straight afterwards for its captions. Entries 6 to 10 also caption the five skill rows,
    // so reordering the table renames those rows.
    std::array<tButtonInfo, 17> buttonInfo;
    eng::Ref<eng::GuiInput> m_uiSearchInput;

    NSceneDebugSyncGui();

    void Awake() override;
    void OnDestroy() override;

    void UpdateGui();
    void TestInit();
    void InitScene();
    void ResetState(NPlayer* unit);
    void ResetPostion(NPlayer* unit, NTeamFlag team);
    void LoadModelList(NPlayer* unit, selectCharacter& select, SkillMecanim& lists);
    void SetModelSort();
    void SetMacanimIndex(const std::string& key, SkillMecanim& lists);
    static int GetMacanimNumber(const SkillMecanim* lists, int idx, int num);
    void AnimationPlay(NPlayer* unit, int entry);
    static void IdlePlay(NPlayer* unit);
    static void RunPlay(NPlayer* unit);
    static void AttackPlay(NPlayer* unit, int n);
    static void SkillPlay(NPlayer* unit, int n);
    static void DamagePlay(NPlayer* unit, int n);
    static void DeathPlay(NPlayer* unit);
    static void SocialPlay(NPlayer* unit, int n);
    static void AddItem(eng::GuiScrollView* view, eng::GuiGrid* grid, eng::SceneObject* object);
    void ResetTimeScale();
    void ShowOption(bool open);

    void OnClick_PlayerCheck(int idx);
    void OnClick_Event(int idx);
    void OnClick_SkillOpen(int idx);
    void OnClick_Skill(int idx, int num);
    void OnClick_CharacterChange(const std::string& Key);
    void OnClick_Reset();
    void OnChange_Distance();
    void OnChange_TimeScale();
    void OnChange_Speed(int param);
    void OnClick_Search();
    void OnClick_AniOpen();
    void OnClick_Open();
    void OnChange_SelectUser();
    void OnChange_SelectEnemy();
    void OnClick_OpenOption() { ShowOption(true); }
    void OnClick_CloseOption() { ShowOption(false); }

    // The scene and the model-button template; no scene stage leads there, and the scene builds its screen
    // only for a developer account.
    static void RegisterScene();

private:
    void ShowCaptions(float distanceFactor);
    const std::string* FindModelPath(const std::string& key) const;
    // Serves either side; the toggle, unit, shown object and skill lists passed in must all belong
    // to the same one.
    void ChangeModel(const eng::GuiToggle* select, NPlayer* unit, selectCharacter& shown, SkillMecanim& lists,
                     const std::string& key, const NObjectTemplate* model);
};

// BuildSyncScene binds controls by these names as strings, so renaming a handler means changing
// the string there too. Only handlers without arguments are listed; those that take an index or a
// key are not.
ENG_OPERATIONS(NSceneDebugSyncGui, ENG_OP(UpdateGui), ENG_OP(OnClick_Reset), ENG_OP(OnChange_Distance),
               ENG_OP(OnChange_TimeScale), ENG_OP(OnClick_Search), ENG_OP(OnClick_AniOpen),
               ENG_OP(OnClick_Open), ENG_OP(OnChange_SelectUser), ENG_OP(OnChange_SelectEnemy),
               ENG_OP(OnClick_OpenOption), ENG_OP(OnClick_CloseOption))
