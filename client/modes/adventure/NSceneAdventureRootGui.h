#pragma once

#include "client/data/NAdvStageDepth.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/modes/adventure/NChapterChangeListener.h"
#include "client/resources/NObjectTemplate.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiProgressBar;
}  // namespace eng
class NAdvWorldMap;
class NAdventureCrystalSelectGui;
class NAdventureSlotSelectGui;
class NCrystalChargeGui;
class NItemInstance;
class NUpdateItemInfo;
class NWorldChapterChangePresentGui;

// The adventure world map's root screen: one chapter of one world at one difficulty, as a chapter map with
// a selector over each slot, the chapter's clear stars against its five star rewards, the epic-monster
// gauge and, in Epic, the crystal charge. Every chapter change runs through the cover/uncover transition,
// which asks the chapter's information while the screen is covered.
class NSceneAdventureRootGui : public NSceneRootGuiBase, public NChapterChangeListener {
    ENG_CLASS(NSceneAdventureRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneAdventureRootGui> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/adventure/NSceneAdventureRootGuiPreFab.prefab";
    static constexpr const char* kSlotSelectPath =
        "bundle/gui/adventure/NAdventureSlotSelectGuiPreFab.prefab";
    static constexpr const char* kCrystalSelectPath =
        "bundle/gui/adventure/NAdventureCrystalSelectGuiPreFab.prefab";
    static constexpr const char* kDifficultyPath = "bundle/gui/adventure/NAdventureDifficultyPreFab.prefab";
    static constexpr const char* kWorldDlgPaths[] = {"bundle/gui/adventure/NAdventureWorld1Dlg.prefab",
                                                     "bundle/gui/adventure/NAdventureWorld2Dlg.prefab",
                                                     "bundle/gui/adventure/NAdventureWorld3Dlg.prefab"};
    // The chapter maps of the sample chapters, entry chapter - 1: one a chapter of the sample campaign (three
    // worlds of three chapters), so that every chapter's stages have their selectors.
    static std::string SampleChapterPath(int chapter);
    static constexpr int kSampleChapters = 9;
    // The help page about the epic gauge, on the help host.
    static inline std::string sm_EpicGaugeHelpPath = "/guide/adventure/epic_gauge";

    eng::Ref<NWorldChapterChangePresentGui> m_WorldChapterChangePresentGu;
    eng::Ref<NCrystalChargeGui> m_CrystalChargeGui;
    std::vector<std::string> m_ChapterPathList;
    std::vector<eng::Ref<eng::SceneObject>> m_DiffcultyObjList;
    std::vector<eng::Ref<eng::SceneObject>> m_LandMarkFocusList;
    eng::Ref<eng::GuiLabel> m_txLandMarkName;
    eng::Ref<eng::GuiLabel> m_txChapterName;
    eng::Ref<eng::GuiLabel> m_txChapterNo;
    eng::Ref<eng::SceneObject> m_ScrollObjLeft;
    eng::Ref<eng::SceneObject> m_ScrollObjRight;
    std::optional<NObjectTemplate> m_SlotSelectGuiPrefab;
    std::optional<NObjectTemplate> m_CrystalSelectGuiPrefab;
    std::optional<NObjectTemplate> m_AdventureDifficultyPrefab;
    eng::Ref<eng::GuiLabel> m_TotalClearStar;
    eng::Ref<eng::GuiProgressBar> m_TotalClearStarGauge;
    std::vector<eng::Ref<eng::GuiLabel>> m_NeedStarCounts;
    // Per reward, its icons indexed by the reward's state (not reachable, takeable, taken).
    std::vector<eng::Ref<eng::SceneObject>> m_RewardStateIcon01;
    std::vector<eng::Ref<eng::SceneObject>> m_RewardStateIcon02;
    std::vector<eng::Ref<eng::SceneObject>> m_RewardStateIcon03;
    std::vector<eng::Ref<eng::SceneObject>> m_RewardStateIcon04;
    std::vector<eng::Ref<eng::SceneObject>> m_RewardStateIcon05;
    std::vector<eng::Ref<NUpdateItemInfo>> m_RewardItemList;
    eng::Ref<eng::GuiProgressBar> m_EpicSpawnGauge;
    eng::Ref<eng::GuiLabel> m_EpicSpawnPer;
    std::optional<NObjectTemplate> m_AdvSlotEff;
    std::optional<NObjectTemplate> m_AdvSlotBossEff;
    eng::Ref<eng::SceneObject> m_AdvSlotEffObj;
    eng::Ref<eng::SceneObject> m_objTimeViewParent;
    std::optional<NObjectTemplate> m_objTimeViewList;
    eng::Ref<eng::GuiGrid> m_ChapterGrid;
    eng::Ref<eng::SceneObject> m_BtnChapter_2;
    eng::Ref<eng::SceneObject> m_BtnChapter_3;
    // The world buttons, world 1 first.
    std::vector<eng::Ref<eng::SceneObject>> m_WorldButtons;

    eng::Ref<NAdvWorldMap> m_AdvWorldMap;
    // The selectors of the current map; the crystal selector, when there is one, comes first.
    std::vector<eng::Ref<eng::SceneObject>> m_SlotSelectGuiList;
    bool m_MoveToLastStage = false;
    bool m_MoveFromCollect = false;
    int m_SelectedStage = 0;

    NAdvWorldMap* AdvWorldMap() const { return m_AdvWorldMap.Get(); }
    bool MoveFromCollect() const { return m_MoveFromCollect; }
    void SetMoveFromCollect(bool value) { m_MoveFromCollect = value; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeWorldChapter(NLevelOfDifficulty difficulty, NAdvStageDepth world, int chapter, int stageIndex,
                            bool skipIn);
    // NChapterChangeListener: the chapter information of the last position, when due.
    bool RequestChapterChangeInfo() override;
    void OnNotify_ChapterChangePresent(bool covering, bool skipIn) override;
    bool UpdateLevelOfDifficulty(NLevelOfDifficulty difficulty);
    void UpdateAdvWorldMap();
    void UpdateCrystalChargePoint(int chapter);
    void UpdateClearStar();
    void UpdateRewardItem();
    void UpdateEpicSpawn();
    void UpdateWorldInfoGui(NAdvStageDepth world);
    void UpdateChapterInfoGui(NAdvStageDepth world, int chapter);
    std::shared_ptr<NItemInstance> FindRewardItem(int rewardNo) const;
    NAdventureSlotSelectGui* FindSlotSelectGui(int slot) const;
    NAdventureCrystalSelectGui* FindCrystalSlotSelectGui() const;
    void ClearSlotSelectGuiList();
    std::string GetChapterPath(int chapter) const;
    bool CheckAdventureGameDlg();

    void OnClick_World(int world);
    void OnClick_OpenWorldMap();
    void OnClick_MoveChapter(int step);
    void OnClick_WorldChapter(int chapter);
    void OnClick_MoveLastStage();
    void OnClick_OpenAdventureDiffculy();
    void OnClick_TakeClearStarReward(int rewardNo);
    void OnClick_EpicSpawnGauge();
    void OnClick_ToLobby();
    void OnClick_ChangeToShop();
    void OnPopupChange_LevelOfDifficulty() {}

    // The clear-star total a chapter shows: the sum held to the maximum of its stage selectors.
    struct StarTotal {
        int shown = 0;
        int max = 0;
    };
    static StarTotal ClearStarTotal(int sum, int selectorCount, bool epic);
    // The camera's focus x clamped into the drag bounds, a bound of exactly 0 being none.
    static float ClampFocusX(float focusX, float dragMinX, float dragMaxX);

    static void RegisterTemplate();

private:
    void HandlePendingMove();
    // Each world button shows its world's name.
    void ShowWorldNames();
    void BuildChapterMap(int chapter);
    void PlaceCamera(int chapter, NLevelOfDifficulty difficulty);
    void MakeSelectors();
    void AddSelector(const std::optional<NObjectTemplate>& prefab, eng::SceneObject& slotObject, int chapter,
                     int slot, int stageIndex);
    void ShowCrystalCharge(bool shown, int chapter);
    const std::vector<eng::Ref<eng::SceneObject>>* RewardIcons(int rewardNo) const;
};

ENG_OPERATIONS(NSceneAdventureRootGui, ENG_OP(OnClick_World), ENG_OP(OnClick_OpenWorldMap),
               ENG_OP(OnClick_MoveChapter), ENG_OP(OnClick_WorldChapter), ENG_OP(OnClick_MoveLastStage),
               ENG_OP(OnClick_OpenAdventureDiffculy), ENG_OP(OnClick_TakeClearStarReward),
               ENG_OP(OnClick_EpicSpawnGauge), ENG_OP(OnClick_ToLobby), ENG_OP(OnClick_ChangeToShop),
               ENG_OP(OnPopupChange_LevelOfDifficulty))
