#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/modes/adventure/NChapterChangeListener.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiToggle;
}
class NStorySlotSelectGui;
class NStoryWorldMap;
class NWorldChapterChangePresentGui;

// The story scene's root screen: one chapter of the story world at the story difficulty as a chapter map
// with a selector over each stage slot, the chapter toggles, the difficulty dialog, the zoom and the way
// back. Every chapter change covers the screen while the chapter's record is fetched: the screen is the
// map its transition calls back.
class NSceneStoryRootGui : public NSceneRootGuiBase, public NChapterChangeListener {
    ENG_CLASS(NSceneStoryRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneStoryRootGui> sm_Instance;

    // The cover/uncover transition; without one a chapter change builds at once.
    eng::Ref<NWorldChapterChangePresentGui> m_WorldChapterChangePresentGu;
    std::vector<std::string> m_ChapterPathList;
    std::optional<NObjectTemplate> m_SlotSelectGuiPrefab;
    std::optional<NObjectTemplate> m_StoryDifficultyPrefab;
    std::vector<eng::Ref<eng::SceneObject>> m_DiffcultyObjList;
    std::vector<eng::Ref<eng::GuiToggle>> m_TgChapterList;
    eng::Ref<eng::GuiToggle> m_TgZoom;
    std::optional<NObjectTemplate> m_StorySlotEff;
    eng::Ref<eng::SceneObject> m_StorySlotEffObj;
    bool m_MoveToLastStage = false;

    std::vector<eng::Ref<eng::SceneObject>> m_SlotSelectGuiList;
    eng::Ref<NStoryWorldMap> m_StoryWorldMap;
    int m_SelectedChapter = -1;
    int m_SelectedStage = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SelectChapterToggle(int chapter);
    void OnToggle_SelectChapter(eng::GuiToggle* toggle);
    void ChangeStoryChapter(int difficulty, int world, int chapter, int stage, bool skipIn);
    // Covering false starts the cover; covering true (the transition or the record's answer) builds the
    // chapter and uncovers.
    void OnNotify_ChapterChangePresent(bool covering, bool skipIn) override;
    // The chapter's record, asked once the cover has ended; false when it is held (or cannot be asked).
    bool RequestChapterChangeInfo() override;
    bool UpdateLevelOfDifficulty(int difficulty);
    bool CheckStoryGameDlg();
    NStorySlotSelectGui* FindSlotSelectGui(int slot) const;
    void ClearSlotSelectGuiList();
    void OnToggle_Zoom();
    void OnClick_ChangePreStage();
    void OnClick_OpenStoryDiffculy();

private:
    // The chapter toggle that reported, through the toggle's change callback.
    void OnToggle_SelectChapterCurrent();
    void BuildChapterMap(int world, int chapter);
    void AimCamera();
    void MakeSlotSelectors();
    // The transition, told that this screen is the map it calls back.
    NWorldChapterChangePresentGui* Transition();
};

ENG_OPERATIONS(NSceneStoryRootGui, ENG_OP_NAMED("OnToggle_SelectChapter", OnToggle_SelectChapterCurrent),
               ENG_OP(OnToggle_Zoom), ENG_OP(OnClick_ChangePreStage), ENG_OP(OnClick_OpenStoryDiffculy))
