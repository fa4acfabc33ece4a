// The story scene as the sample bundle lists it: the manager, the root screen with its chapter toggles (one
// for each chapter the story world's row lists) and cover transition, one chapter map of three slots, the
// slot selector and the two dialogs.
#include "client/app/NCameraDragGui.h"
#include "client/app/NMainCamera.h"
#include "client/base/NClientPaths.h"
#include "client/data/NAdvStageDepth.h"
#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/data/NWorldData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/adventure/NAdventureDifficulty.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/modes/adventure/NWorldChapterChangePresentGui.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "client/modes/story/NStoryDifficulty.h"
#include "client/modes/story/NStoryHeroList.h"
#include "client/modes/story/NStoryInfoHeroGui.h"
#include "client/modes/story/NStoryInfomationDlg.h"
#include "client/modes/story/NStoryInfomationLockHerosGui.h"
#include "client/modes/story/NStoryInfomationNeedHerosGui.h"
#include "client/modes/story/NStoryManager.h"
#include "client/modes/story/NStorySlot.h"
#include "client/modes/story/NStorySlotSelectGui.h"
#include "client/modes/story/NStoryWorldMap.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"

#include <algorithm>
#include <string>

namespace {

// These paths are the keys that tie the templates together: each is registered under its path
// below and found or named by the same constant, so a changed path stays consistent.
constexpr const char* kStoryRootPath = "bundle/gui/story/NSceneStoryRootGui.prefab";
constexpr const char* kChapterMapPath = "bundle/gui/story/NStoryWorldMap_01.prefab";
constexpr const char* kSelectorPath = "bundle/gui/story/NStorySlotSelectGui.prefab";
constexpr const char* kDifficultyPath = "bundle/gui/story/NStoryDifficulty.prefab";
constexpr const char* kHeroEntryPath = "bundle/gui/story/NStoryInfoHeroGui.prefab";
// The most chapter toggles the screen's top row holds.
constexpr int kMostChapters = 5;
constexpr int kSlots = 3;
constexpr int kDifficulties = 3;
// The chapter and difficulty toggles use different group numbers, which keeps a choice in the
// dialog from touching the chapter row on the screen behind it.
constexpr int kChapterGroup = 41;
constexpr int kDifficultyGroup = 42;

// The chapters the story world's row lists (at least one: the screen always opens chapter 1), so that the
// row of toggles offers no chapter the tables do not hold.
int StoryChapters() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto world = data ? data->FindWorldDataMap(static_cast<int>(NAdvStageDepth::WorldStory1)) : nullptr;
    // Missing tables and a missing world row both count as no chapters, which the clamp turns into
    // one.
    const int listed = world ? static_cast<int>(world->m_ChapterList.size()) : 0;
    // A list of 0 gives 1 toggle, 3 gives 3, and 7 gives 5.
    return std::clamp(listed, 1, kMostChapters);
}

// The term of the chapter's name (1 the first), which its toggle reads; the plain chapter word for a
// chapter the table gives no name.
std::string StoryChapterNameTerm(int chapter) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto world = data ? data->FindWorldDataMap(static_cast<int>(NAdvStageDepth::WorldStory1)) : nullptr;
    // Chapters count from 1 and the list from 0. A chapter of 0 would wrap to a huge unsigned
    // index, which the size check below turns away.
    const auto index = static_cast<std::size_t>(chapter - 1);
    // The tests run left to right: the entry may be null, so it is checked after the bounds and
    // before its name is read.
    if (world && index < world->m_ChapterList.size() && world->m_ChapterList[index] &&
        !world->m_ChapterList[index]->m_ChapterName.empty()) {
        return world->m_ChapterList[index]->m_ChapterName;
    }
    return "Label_Story_Chapter";
}

// Registers the root screen, the chapter map and the slot selector. Each builder creates its
// objects and wires the references and callbacks that the components' code expects to find.
void RegisterScreens() {
    NObjectTemplate::Register(kStoryRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneStoryRootGui>();
        // The cover: a short fade whose end reports to the transition.
        eng::SceneObject* cover = eng::SceneObject::Create("WorldChapterChangePresent", &root);
        auto* transition = cover->AddComponent<NWorldChapterChangePresentGui>();
        auto* fade = cover->AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(0.3f);
        // Starts disabled, so that building the screen does not itself run the fade.
        fade->SetEnabled(false);
        // Callbacks are bound by operation name, so the string has to match a name the target
        // class lists in its operations.
        fade->onFinished.emplace_back(transition, "OnNotify_EndOfVisible");
        transition->m_TwAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
        screen->m_WorldChapterChangePresentGu = eng::Ref<NWorldChapterChangePresentGui>(transition);
        screen->m_ChapterPathList = {kChapterMapPath};
        // The selector is registered further down and the dialog in RegisterDialogs. The lookups
        // therefore sit inside the builder; made ahead of this Register call, they would come
        // before either path is registered.
        screen->m_SlotSelectGuiPrefab = NObjectTemplate::Find(kSelectorPath);
        screen->m_StoryDifficultyPrefab = NObjectTemplate::Find(kDifficultyPath);
        // The number of toggles is settled as the screen is built, so the world tables must be
        // loaded by then; otherwise the row has a single toggle with the plain chapter word.
        for (int chapter = 1, chapters = StoryChapters(); chapter <= chapters; ++chapter) {
            const std::string name = StoryChapterNameTerm(chapter);
            // Toggles stand 130 apart from left to right: chapter 1 at -350, chapter 5 at 170,
            // which leaves the zoom toggle at 500 clear.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "TgChapter" + std::to_string(chapter),
                                                                 -480.0f + 130.0f * chapter, 300.0f,
                                                                 kChapterGroup, name.c_str());
            // This operation name is mapped to OnToggle_SelectChapterCurrent, which takes no
            // argument, and not to the method that is really called OnToggle_SelectChapter.
            toggle->onChange.emplace_back(screen, "OnToggle_SelectChapter");
            // Added in chapter order, so chapter n is at index n - 1.
            screen->m_TgChapterList.emplace_back(toggle);
        }
        for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
            // Difficulties count from 0, so the index in this list is the difficulty itself,
            // unlike the chapter list.
            screen->m_DiffcultyObjList.emplace_back(
                eng::SceneObject::Create("Difficulty" + std::to_string(difficulty), &root));
        }
        // Passes 0 where the chapter toggles pass their group, so zooming does not switch the
        // selected chapter off.
        eng::GuiToggle* zoom = NMessageBoxSlots::AddToggle(root, "TgZoom", 500.0f, 300.0f, 0, "Label_Story_Zoom");
        zoom->onChange.emplace_back(screen, "OnToggle_Zoom");
        screen->m_TgZoom = eng::Ref<eng::GuiToggle>(zoom);
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_ChangePreStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Difficulty", 560.0f, -300.0f, screen,
                                    "OnClick_OpenStoryDiffculy", "Label_Difficulty");
    });
    NObjectTemplate::Register(kChapterMapPath, "", [](eng::SceneObject& root) {
        auto* map = root.AddComponent<NStoryWorldMap>();
        map->m_Chapter = 1;
        for (int slot = 1; slot <= kSlots; ++slot) {
            eng::SceneObject* object = eng::SceneObject::Create("StorySlot" + std::to_string(slot), &root);
            // Centres the three slots on the map's origin: x is -6, 0 and 6 for slots 1, 2 and 3.
            object->SetLocalPosition({-6.0f + 6.0f * static_cast<float>(slot - 1), 0.0f, 0.0f});
            auto* stageSlot = object->AddComponent<NStorySlot>();
            stageSlot->m_OpenCrystal = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Open", object));
            stageSlot->m_CloseCrystal = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Close", object));
            // The list follows the slot numbers, with slot 1 at index 0.
            map->m_StorySlotList.emplace_back(stageSlot);
        }
    });
    NObjectTemplate::Register(kSelectorPath, "UI", [](eng::SceneObject& root) {
        auto* selector = root.AddComponent<NStorySlotSelectGui>();
        // A selector stands over its slot's place on screen as the camera pans the map.
        selector->m_AttachX = true;
        selector->m_AttachY = true;
        auto* box = root.AddComponent<eng::GuiSprite>();
        box->SetDimensions(160, 80);
        box->SetCollider(true);
        selector->m_SlotName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "SlotName", 20.0f));
        for (int star = 0; star < 3; ++star) {
            eng::SceneObject* object = eng::SceneObject::Create("Star" + std::to_string(star + 1), &root);
            // Stars 1, 2 and 3 stand at x -30, 0 and 30, and enter the list in that order.
            object->SetLocalPosition({-30.0f + 30.0f * static_cast<float>(star), -20.0f, 0.0f});
            selector->m_ClearStars.emplace_back(object->AddComponent<eng::GuiSprite>());
        }
        NMessageBoxSlots::AddButton(root, "Btn_Select", 0.0f, 0.0f, selector, "OnClick_SelectSlot", "Label");
        // The selectors lie over the map with colliders of their own, so a drag that begins on one
        // must still reach the camera. This comes last, once the box and the button exist.
        NCameraDragGui::LetDragsThrough(root);
    });
}

// Registers the difficulty dialog, the hero entry and the story information dialog. The entry is a
// template of its own because both hero lists of the information dialog build their items from it.
void RegisterDialogs() {
    NObjectTemplate::Register(kDifficultyPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NStoryDifficulty>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 300);
        // The adventure dialog's choices: a press chooses, while the dialog showing the current difficulty
        // (its toggle switched on as it opens) chooses nothing and leaves the dialog open.
        NAdventureDifficulty::AddChoices(
            root, kDifficultyGroup, kDifficulties - 1,
            [ref = eng::Ref<NStoryDifficulty>(dialog)](int difficulty) {
                if (NStoryDifficulty* self = ref.Get()) {
                    self->OnClick_SelectDifficulty(difficulty);
                }
            },
            dialog->m_TgList, dialog->m_DifficultyEffect);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, dialog, "OnClick_Close", "Tag_Close");
    });
    NObjectTemplate::Register(kHeroEntryPath, "UI", [](eng::SceneObject& root) {
        auto* entry = root.AddComponent<NStoryInfoHeroGui>();
        entry->m_CardPic = eng::Ref<eng::GuiSprite>(root.AddComponent<eng::GuiSprite>());
    });
    NObjectTemplate::Register(NStorySlotSelectGui::kInfomationDlgPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NStoryInfomationDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 560);
        dialog->m_TxCaption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCaption", 240.0f));
        dialog->m_TxStory = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxStory", 190.0f));
        dialog->m_StoryPic = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("StoryPic", &root)->AddComponent<eng::GuiSprite>());
        // Sets up either hero list through their common base: its height in the dialog, the entry
        // template it copies and a child grid. Without the template or the grid, the list would
        // have nothing to build entries from or to arrange them in.
        const auto heroList = [](const char* name, float y, NStoryHeroList* list) {
            list->Owner().SetLocalPosition({0.0f, y, 0.0f});
            list->mChildPrefab = NObjectTemplate::Find(kHeroEntryPath);
            eng::SceneObject* grid = eng::SceneObject::Create(std::string(name) + "Grid", &list->Owner());
            list->mGrid = eng::Ref<eng::GuiGrid>(grid->AddComponent<eng::GuiGrid>());
        };
        auto* need = eng::SceneObject::Create("NeedHeros", &root)->AddComponent<NStoryInfomationNeedHerosGui>();
        heroList("NeedHeros", 110.0f, need);
        dialog->m_StoryInfomationNeedHerosGui = eng::Ref<NStoryInfomationNeedHerosGui>(need);
        auto* lock = eng::SceneObject::Create("LockHeros", &root)->AddComponent<NStoryInfomationLockHerosGui>();
        heroList("LockHeros", 40.0f, lock);
        dialog->m_NStoryInfomationLockHerosGui = eng::Ref<NStoryInfomationLockHerosGui>(lock);
        dialog->m_StageRewardFrame = eng::Ref<NStageRewadFrame>(NStageRewadFrame::AddTo(root, -90.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Enter", 120.0f, -240.0f, dialog, "OnClick_EnterStory",
                                    "Label_Start");
        NMessageBoxSlots::AddButton(root, "Btn_Close", -120.0f, -240.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}

}  // namespace

// Has to run before the story scene is loaded by its path. Registering builds no scene: the
// function given to the scene manager does that, and it names the root screen by the path
// registered here.
void NStoryManager::RegisterScene() {
    RegisterScreens();
    RegisterDialogs();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        // The UI root is created ahead of the manager, which receives the story screen only as a
        // path.
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NStoryManager")->AddComponent<NStoryManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        manager->m_MainGuiPath = kStoryRootPath;
        manager->m_MainCamera = eng::Ref<NMainCamera>(NMainCamera::CreateMapCamera());
    });
}
