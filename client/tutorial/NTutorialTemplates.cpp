// The tutorial overlay's templates: the overlay, its reward and skip dialogs, the talk frame and the sample
// pack's step screens. Their look is ours; what they hold is what the overlay and the steps read.
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/NTutoLive3DGui.h"
#include "client/social/NTutoTalkFrameGui.h"
#include "client/tutorial/NPanelSkipTutorialDlg.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/gui/NGuiAttachment.h"
#include "client/tutorial/elements/NTutoEle_AdvLessons.h"
#include "client/tutorial/elements/NTutoEle_BasicBattle1.h"
#include "client/tutorial/elements/NTutoEle_Lobby.h"
#include "client/tutorial/elements/NTutoEle_School.h"
#include "client/tutorial/elements/NTutoEle_StageMap.h"
#include "client/tutorial/elements/NTutoEle_UltiSkillTactic.h"
#include "client/tutorial/elements/NTutoSceneChangeElements.h"
#include "client/tutorial/elements/NTutoSkillBattleElements.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTalkFramePath = "bundle/gui/tutorial/NTutoTalkFrame.prefab";

NTutoElementGui* AddTalkElement(eng::SceneObject& object) {
    return object.AddComponent<NTutoElementGui>();
}

// The lobby's first lesson (the first tutorial's lobby step, for a player who left the start-up battle before
// its lesson cleared): talk, the school button under the next pointer, talk; its last touch clears the tutorial.
NTutoElementGui* AddLobbySchoolElement(eng::SceneObject& object) {
    return object.AddComponent<NTutoEle_LobbySchool>();
}

// The battle lessons teach the start troop's heroes: Aren (card group 1) with his Fire Burst from the deck bar
// and, in stage 3, by a tactical order on the grunts' captain (1031, the enemy the stage 3 lesson watches), Kaya
// (3) moved by a tactical order, Liora (6) with her ultimate from the deck bar, and the grunts (11) as the
// targets. The ultimate is Liora's: a hero below grade 4 may use none, and Aren starts at grade 3. The stage 3
// lesson keeps Aren, the one hero sure to stand in the troop by then (the lesson waits at its action button for
// a hero the troop lacks), and so orders the skill he may use.
constexpr int kArenGroup = 1;
constexpr int kKayaGroup = 3;
constexpr int kLioraGroup = 6;
constexpr int kGruntGroup = 11;
constexpr int kCaptainGroup = 1031;
constexpr int kFireBurst = 2003;
constexpr int kUltimate = 2005;  // Liora's (and Aren's, from grade 4)

// A battle element's pointer (the next pointer every lesson places on the control it teaches), the marker that
// follows a unit and the copy of the taught action's icon.
struct LessonParts {
    eng::SceneObject* pointer;
    NGuiAttachment* marker;
    eng::GuiSprite* icon;
};

// Every page of a lesson carries all three, as the element reads them; a page shows the pointer (with the icon)
// and the marker only where its lesson places them: one it leaves alone would stand at the screen's centre,
// pointing at nothing.
LessonParts AddLessonParts(eng::SceneObject& object, NTutoElementGui& element, bool showPointer = true,
                           bool showMarker = true) {
    eng::SceneObject* pointer = NMessageBoxSlots::AddChild(object, "NextPointer", 0.0f, 0.0f);
    pointer->AddComponent<eng::GuiSprite>()->SetSpriteName("tuto_pointer");
    pointer->SetActive(showPointer);
    element.m_BtnNextObj = eng::Ref<eng::SceneObject>(pointer);
    eng::SceneObject* marker = NMessageBoxSlots::AddChild(object, "UnitMarker", 0.0f, 0.0f);
    marker->AddComponent<eng::GuiSprite>()->SetSpriteName("tuto_marker");
    marker->SetActive(showMarker);
    auto* attach = marker->AddComponent<NGuiAttachment>();
    eng::SceneObject* icon = NMessageBoxSlots::AddChild(object, "SkillIcon", 0.0f, 120.0f);
    icon->SetActive(showPointer);
    return {pointer, attach, icon->AddComponent<eng::GuiSprite>()};
}

// The first battle: tactical orders given for the player, Aren's Fire Burst on a grunt and Kaya's move. Its
// opening and closing pages (Shown false) only talk.
template <bool Shown = true>
NTutoElementGui* AddBasicBattleElement(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_BasicBattle1>();
    element->m_BaseSkillCardGroup = kArenGroup;
    element->m_MoveSkillCardGroup = kKayaGroup;
    element->m_BaseSkillId = kFireBurst;
    element->m_SkillTargetCardGroup = kGruntGroup;
    const LessonParts parts = AddLessonParts(object, *element, Shown, Shown);
    // The field point of the move order, as the simulated tap reads it: a few steps ahead of the troop.
    parts.pointer->SetLocalPosition({0.0f, 0.0f, 3.0f});
    element->m_PlayerAttach = eng::Ref<NGuiAttachment>(parts.marker);
    element->m_SkillIcon = eng::Ref<eng::GuiSprite>(parts.icon);
    return element;
}

// The deck-bar lessons follow no unit: only the page that points at the skill's button (Points) shows the
// pointer and the button's picture.
// An active skill fired from the deck bar once the troop has struck twice on its own.
template <bool Points>
NTutoElementGui* AddSkillBattleElement(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_SkillBattle1>();
    element->m_SkillCardGroup = kArenGroup;
    element->m_SkillId = kFireBurst;
    element->m_BaseCardGroupList = {kArenGroup, kKayaGroup, kLioraGroup};
    element->m_BaseSkillUseCount = 2;
    element->m_SkillIcon = eng::Ref<eng::GuiSprite>(AddLessonParts(object, *element, Points, false).icon);
    return element;
}

// Liora's ultimate fired from the deck bar.
template <bool Points>
NTutoElementGui* AddUltimateBattleElement(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_UltiSkillBattle10>();
    element->m_BaseSkillCardGroup = kLioraGroup;
    element->m_BaseSkillId = kUltimate;
    element->m_UltimateIcon = eng::Ref<eng::GuiSprite>(AddLessonParts(object, *element, Points, false).icon);
    return element;
}

// Aren's Fire Burst ordered in tactical mode on the grunts' captain. The pages that mark Aren and the captain
// show the marker that follows a unit, the page that points at his skill the pointer and its icon; the others
// only talk.
enum class TacticParts { None, Marker, Pointer };
template <TacticParts Shown>
NTutoElementGui* AddUltimateTacticElement(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_UltiSkillTactic>();
    element->m_BaseSkillCardGroup = kArenGroup;
    element->m_BaseSkillId = kFireBurst;
    element->m_SkillTargetCardGroup = kCaptainGroup;
    const LessonParts parts =
        AddLessonParts(object, *element, Shown == TacticParts::Pointer, Shown == TacticParts::Marker);
    element->m_PlayerAttach = eng::Ref<NGuiAttachment>(parts.marker);
    element->m_SkillIcon = eng::Ref<eng::GuiSprite>(parts.icon);
    return element;
}

// The lobby's way to the skills' lesson: talk, then the adventure map at stage 1, whose first wave plays it.
NTutoElementGui* AddToStageOneElement(eng::SceneObject& object) {
    return object.AddComponent<NTutoEle_ToAdv15>();
}

// The campaign's early lessons after stage 1: each hands the tutorial over on its last element and starts the
// next stage as it ends, so that the lesson leads on wherever it plays (the lobby or a won battle's result).
// A start hero outside the start troop, and one the campaign's growth rewards promote (a hero who never
// promotes would sit at the level cap in that slot, losing the experience every clear pays).
constexpr int kPipGroup = 21;
constexpr int kPipSlot = 4;
constexpr int kGloves = 5113;  // a start item any hero wears, its own material
template <int Stage>
NTutoElementGui* AddDeckInLesson(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_AdvDeckIn>();
    element->m_CardGroup = kPipGroup;
    element->m_DeckSlot = kPipSlot;
    element->m_StageIdx = Stage;
    return element;
}
// A lesson whose only setting is the stage it starts (the enhancement's talk, the school's visit, the map's
// clear-star gauge, the ultimate's lobby talk).
template <class Element, int Stage>
NTutoElementGui* AddStageLesson(eng::SceneObject& object) {
    auto* element = object.AddComponent<Element>();
    element->m_StageIdx = Stage;
    return element;
}
template <int Stage>
NTutoElementGui* AddItemLesson(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_AdvItem>();
    element->m_ItemMaterial = kGloves;
    element->m_CardGroup = kArenGroup;
    element->m_StageIdx = Stage;
    return element;
}

// The lobby steps that lead back to the stage still to be won: talk, then the adventure map, their later pages
// with a button back to the page before. They hand nothing over: the stage's own lesson clears the tutorial.
template <class Element>
NTutoElementGui* AddToMapElement(eng::SceneObject& object) {
    return object.AddComponent<Element>();
}

// Over a won battle's result: the stage's stars, then the map of the battle's mode; its later pages give the
// page before again (the stars come up again one by one).
NTutoElementGui* AddStarsOverResultElement(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_ToAdvMap>();
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject* star =
            NMessageBoxSlots::AddChild(object, "Star" + std::to_string(i + 1), -120.0f + 120.0f * i, 160.0f);
        star->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_star");
        element->m_StarList.emplace_back(star);
    }
    return element;
}

// The first beginner task (stages 1 to 3 won): while it waits for its reward the lesson opens the school and
// presses the task's take; a task taken or unknown leaves the talk after the school.
constexpr int kSchoolTask = 9003;
NTutoElementGui* AddSchoolTaskElement(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_School45>();
    element->m_ArchiveIndex = kSchoolTask;
    element->m_ArchiveStep = 0;
    return element;
}

// The last lesson's talk of the lobby's right-hand menu: its element 6 (the sixth page) opens the menu, its
// seventh points at the school popup's task and takes the task's reward when one waits, else goes on.
NTutoElementGui* AddRightMenuElement(eng::SceneObject& object) {
    auto* element = object.AddComponent<NTutoEle_ToAdvSchool>();
    element->m_OpenTabStep = 6;
    element->m_AttachRewardEleStep = 7;
    return element;
}

// A step of the sample pack: its elements' talk pages (one element per entry), whether it stays, the
// elements' class, the elements that point at a control (their next pointer, which a touch passes on as
// the talk frame's next would), the elements of another class than the step's, by index, and whether its
// later pages carry a button back to the page before (a lesson that talks before it acts).
struct SampleStep {
    const char* path;
    std::vector<std::vector<std::string>> elements;
    bool forceRemain;
    NTutoElementGui* (*addElement)(eng::SceneObject&) = AddTalkElement;
    std::vector<std::size_t> pointing = {};
    std::vector<std::pair<std::size_t, NTutoElementGui* (*)(eng::SceneObject&)>> others = {};
    bool back = false;
};

const std::vector<SampleStep>& SampleSteps() {
    static const std::vector<SampleStep> steps = {
        {"bundle/gui/tutorial/TutoStep01.prefab",
         {{"Tuto_Talk_0001", "Tuto_Talk_0002"}, {"Tuto_Talk_0003"}},
         false},
        // The ultimate's lesson resumed in the lobby: its talk, with the lobby put away, then stage 1, whose
        // second wave plays the lesson.
        {"bundle/gui/tutorial/TutoStep02.prefab",
         {{"Tuto_Talk_0004"}},
         false,
         AddStageLesson<NTutoEle_ToBattleEvent1, 1>},
        {"bundle/gui/tutorial/TutoStep03.prefab", {{"Tuto_Talk_0005"}}, true},
        {"bundle/gui/tutorial/TutoStep04.prefab",
         {{"Tuto_Talk_0001"}, {"Tuto_Talk_0006"}, {"Tuto_Talk_0007"}},
         false,
         AddLobbySchoolElement,
         {1}},
        {"bundle/gui/tutorial/TutoStepBattle01.prefab",
         {{"Tuto_Talk_0101"}, {"Tuto_Talk_0102"}, {"Tuto_Talk_0103"}, {"Tuto_Talk_0104"}, {"Tuto_Talk_0105"},
          {"Tuto_Talk_0106"}, {"Tuto_Talk_0107"}, {"Tuto_Talk_0108"}, {"Tuto_Talk_0109"}, {"Tuto_Talk_0110"},
          {"Tuto_Talk_0111"}, {"Tuto_Talk_0112"}},
         false,
         AddBasicBattleElement<>,
         {},
         {{0, AddBasicBattleElement<false>}, {11, AddBasicBattleElement<false>}}},
        {"bundle/gui/tutorial/TutoStepBattle10.prefab",
         {{"Tuto_Talk_0201"}, {"Tuto_Talk_0202"}, {"Tuto_Talk_0203"}, {"Tuto_Talk_0204"}, {"Tuto_Talk_0205"}},
         false,
         AddUltimateBattleElement<false>,
         {},
         {{1, AddUltimateBattleElement<true>}}},
        {"bundle/gui/tutorial/TutoStepBattle15.prefab",
         {{"Tuto_Talk_0301"}, {"Tuto_Talk_0302"}, {"Tuto_Talk_0303"}, {"Tuto_Talk_0304"}, {"Tuto_Talk_0305"},
          {"Tuto_Talk_0306"}, {"Tuto_Talk_0307"}},
         false,
         AddSkillBattleElement<false>,
         {},
         {{4, AddSkillBattleElement<true>}}},
        {"bundle/gui/tutorial/TutoStepLobby15.prefab",
         {{"Tuto_Talk_0501"}, {"Tuto_Talk_0502"}, {"Tuto_Talk_0503"}, {"Tuto_Talk_0504"}},
         false,
         AddToStageOneElement},
        {"bundle/gui/tutorial/TutoStepBattle35.prefab",
         {{"Tuto_Talk_0401"}, {"Tuto_Talk_0402"}, {"Tuto_Talk_0403"}, {"Tuto_Talk_0404"}, {"Tuto_Talk_0405"},
          {"Tuto_Talk_0406"}, {"Tuto_Talk_0407"}, {"Tuto_Talk_0408"}},
         false,
         AddUltimateTacticElement<TacticParts::None>,
         {},
         {{2, AddUltimateTacticElement<TacticParts::Marker>},
          {3, AddUltimateTacticElement<TacticParts::Pointer>},
          {4, AddUltimateTacticElement<TacticParts::Marker>}}},
        {"bundle/gui/tutorial/TutoStepDeckIn20.prefab",
         {{"Tuto_Talk_2001"}, {"Tuto_Talk_2002"}, {"Tuto_Talk_2003"}, {"Tuto_Talk_2004"}, {"Tuto_Talk_2005"}},
         false,
         AddDeckInLesson<2>},
        {"bundle/gui/tutorial/TutoStepLobby20.prefab",
         {{"Tuto_Talk_2011"}, {"Tuto_Talk_2012"}},
         false,
         AddToMapElement<NTutoEle_ToAdv20>,
         {},
         {},
         true},
        {"bundle/gui/tutorial/TutoStepEnhance25.prefab",
         {{"Tuto_Talk_2501"}, {"Tuto_Talk_2502"}, {"Tuto_Talk_2503"}},
         false,
         AddStageLesson<NTutoEle_AdvEnhance, 3>,
         {},
         {},
         true},
        {"bundle/gui/tutorial/TutoStepLobby25.prefab",
         {{"Tuto_Talk_2511"}, {"Tuto_Talk_2512"}, {"Tuto_Talk_2012"}},
         false,
         AddToMapElement<NTutoEle_ToAdv25>,
         {},
         {},
         true},
        {"bundle/gui/tutorial/TutoStepLobby35.prefab",
         {{"Tuto_Talk_3511"}, {"Tuto_Talk_3512"}, {"Tuto_Talk_3513"}, {"Tuto_Talk_2012"}},
         false,
         AddToMapElement<NTutoEle_ToAdv35>,
         {},
         {},
         true},
        {"bundle/gui/tutorial/TutoStepSchool37.prefab",
         {{"Tuto_Talk_3701"}, {"Tuto_Talk_3702"}, {"Tuto_Talk_3703"}},
         false,
         AddStageLesson<NTutoEle_AdvSchool, 4>},
        {"bundle/gui/tutorial/TutoStepLobby37.prefab",
         {{"Tuto_Talk_3711"}, {"Tuto_Talk_3712"}, {"Tuto_Talk_2012"}},
         false,
         AddToMapElement<NTutoEle_ToAdv30>,
         {},
         {},
         true},
        {"bundle/gui/tutorial/TutoStepItem40.prefab",
         {{"Tuto_Talk_4001"}, {"Tuto_Talk_4002"}, {"Tuto_Talk_4003"}, {"Tuto_Talk_4004"}, {"Tuto_Talk_4005"}},
         false,
         AddItemLesson<5>},
        {"bundle/gui/tutorial/TutoStepLobby40.prefab",
         {{"Tuto_Talk_4011"}, {"Tuto_Talk_4012"}, {"Tuto_Talk_2012"}},
         false,
         AddToMapElement<NTutoEle_ToAdv25>,
         {},
         {},
         true},
        {"bundle/gui/tutorial/TutoStepStars43.prefab",
         {{"Tuto_Talk_4301"}, {"Tuto_Talk_4302"}, {"Tuto_Talk_4303"}},
         false,
         AddStarsOverResultElement,
         {},
         {},
         true},
        {"bundle/gui/tutorial/TutoStepMap43.prefab",
         {{"Tuto_Talk_4311"}, {"Tuto_Talk_4312"}, {"Tuto_Talk_4313"}},
         false,
         AddStageLesson<NTutoEle_StarReward, 6>,
         {1}},
        {"bundle/gui/tutorial/TutoStepLobby43.prefab",
         {{"Tuto_Talk_4321"}, {"Tuto_Talk_4322"}, {"Tuto_Talk_2012"}},
         false,
         AddToMapElement<NTutoEle_ToAdv25>,
         {},
         {},
         true},
        {"bundle/gui/tutorial/TutoStepSchool45.prefab",
         {{"Tuto_Talk_4501"}, {"Tuto_Talk_4502"}, {"Tuto_Talk_4503"}, {"Tuto_Talk_4504"}, {"Tuto_Talk_4505"},
          {"Tuto_Talk_4506"}, {"Tuto_Talk_4507"}, {"Tuto_Talk_4508"}, {"Tuto_Talk_4509"}},
         false,
         AddSchoolTaskElement,
         {1},
         {{5, AddRightMenuElement}, {6, AddRightMenuElement}}},
    };
    return steps;
}

void BuildOverlay(eng::SceneObject& root) {
    auto* overlay = root.AddComponent<NTutorialManagerGui>();
    root.AddComponent<eng::GuiPanel>()->SetDepth(900);
    // The dark background catches no touch: the screen below stays live.
    eng::SceneObject* bg = NMessageBoxSlots::AddChild(root, "Bg", 0.0f, 0.0f);
    auto* sprite = bg->AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(1280, 720);
    sprite->SetAlpha(0.0f);
    auto* fade = bg->AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(0.3f);
    fade->SetEnabled(false);
    overlay->m_BgAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
    overlay->m_FrameObj = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Frame", 0.0f, 0.0f));
    eng::GuiButton* skip = NMessageBoxSlots::AddButton(root, "BtnTutoSkip", 560.0f, 320.0f, overlay,
                                                       "OnClick_SkipTutorial", "lbSkip");
    NMessageBoxSlots::ShowButtonTerm(*skip, "Label_Skip");
    overlay->m_BtnTutoSkip = eng::Ref<eng::SceneObject>(&skip->Owner());
}

void BuildRewardDlg(eng::SceneObject& root) {
    auto* dialog = root.AddComponent<NTutoRewardDlg>();
    NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
    dialog->m_CompleteLabel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "CompleteLabel", 100.0f));
    // The reward's slot is the item screens' slot widget; without its template the dialog shows no slot.
    if (const auto slot = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path)) {
        if (eng::SceneObject* block = slot->Instantiate(&root)) {
            block->SetLocalPosition({0.0f, 20.0f, 0.0f});
            dialog->m_CurrentTutoRewardBlock =
                eng::Ref<NUpdateItemInfo>(block->GetComponent<NUpdateItemInfo>());
        }
    }
    // Switched on by OK: the dialog goes after its time even if nothing else closes it.
    auto* destruct = root.AddComponent<NcAutoDestruct>();
    destruct->m_fLifeTime = 0.3f;
    destruct->SetEnabled(false);
    dialog->m_CloseAutoDestruct = eng::Ref<NcAutoDestruct>(destruct);
    NMessageBoxSlots::ShowButtonTerm(
        *NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -100.0f, dialog, "OnClick_Ok", "lbOk"), "Tag_Confirm");
}

void BuildSkipDlg(eng::SceneObject& root) {
    auto* dialog = root.AddComponent<NPanelSkipTutorialDlg>();
    NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
    dialog->m_TxTutoReward = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxTutoReward", 40.0f));
    NMessageBoxSlots::ShowButtonTerm(
        *NMessageBoxSlots::AddButton(root, "Btn_Skip", -120.0f, -100.0f, dialog, "OnClick_TutoSkip", "lbSkip"),
        "Label_Skip");
    NMessageBoxSlots::ShowButtonTerm(
        *NMessageBoxSlots::AddButton(root, "Btn_Go", 120.0f, -100.0f, dialog, "OnClick_TutoGo", "lbGo"),
        "Label_Tuto_Go");
}

void BuildTalkFrame(eng::SceneObject& root) {
    auto* frame = root.AddComponent<NTutoTalkFrameGui>();
    root.SetLocalPosition({0.0f, -220.0f, 0.0f});
    auto* sprite = root.AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(1000, 200);
    sprite->SetCollider(true);
    root.AddComponent<eng::GuiButton>()->onClick.emplace_back(frame, "OnClick_NextTutoElement");
    frame->m_txTalkName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txTalkName", 70.0f));
    frame->m_txTalkBalloon = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txTalkBalloon", 0.0f));
    eng::GuiButton* next = NMessageBoxSlots::AddButton(root, "BtnNext", 420.0f, -60.0f, frame,
                                                       "OnClick_NextTutoElement", "lbNext", "Label_Next");
    frame->m_BtnObj = eng::Ref<eng::SceneObject>(&next->Owner());
    auto* fade = root.AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(0.2f);
    fade->SetEnabled(false);
    frame->m_TalkFrameAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
    auto* press = root.AddComponent<eng::GuiTweenPosition>();
    press->SetDuration(0.1f);
    press->SetEnabled(false);
    frame->m_TwPos = eng::Ref<eng::GuiTweenPosition>(press);
}

// The next pointer of an element that points at a screen's control: the element moves it onto the control,
// and a touch on it goes on as the talk frame's next does (the element presses the control it stands for).
void AddNextPointer(eng::SceneObject& object, NTutoElementGui& element) {
    eng::SceneObject* pointer = NMessageBoxSlots::AddChild(object, "NextPointer", 0.0f, 0.0f);
    auto* sprite = pointer->AddComponent<eng::GuiSprite>();
    sprite->SetSpriteName("tuto_pointer");
    sprite->SetDimensions(120, 120);
    sprite->SetCollider(true);
    pointer->AddComponent<eng::GuiButton>()->onClick.emplace_back(&element, "OnClick_NextTutoElement");
    element.m_BtnNextObj = eng::Ref<eng::SceneObject>(pointer);
}

void BuildSampleStep(eng::SceneObject& root, const SampleStep& sample) {
    auto* step = root.AddComponent<NTutoStepGui>();
    step->m_ForceRemain = sample.forceRemain;
    step->m_TalkFrameList = {NObjectTemplate::Find(kTalkFramePath)};
    step->m_Live3DList = {NObjectTemplate::Find(NTutoLive3DGui::kLobbyPortraitPaths[0])};
    for (std::size_t i = 0; i < sample.elements.size(); ++i) {
        eng::SceneObject* object = eng::SceneObject::Create("Element" + std::to_string(i), &root);
        const auto other = std::find_if(sample.others.begin(), sample.others.end(),
                                        [i](const auto& entry) { return entry.first == i; });
        NTutoElementGui* element = other != sample.others.end() ? other->second(*object) : sample.addElement(*object);
        element->m_TutoLabelList = sample.elements[i];
        element->m_CardLabelList = {"Tuto_Speaker"};
        element->m_ShowTalkFrame = 0;
        element->m_ShowLive3D = 0;
        element->m_Live3DSelectList = {0};
        if (std::find(sample.pointing.begin(), sample.pointing.end(), i) != sample.pointing.end()) {
            AddNextPointer(*object, *element);
        }
        if (sample.back && i > 0) {
            NTutorialManagerGui::AddBackButton(*object, *element);
        }
        step->m_TutoElementList.emplace_back(element);
    }
}

}  // namespace

void NTutorialManagerGui::RegisterTemplates() {
    NObjectTemplate::Register(std::string(kPath), "UI", BuildOverlay);
    NObjectTemplate::Register(std::string(kRewardDlgPath), "UI", BuildRewardDlg);
    NObjectTemplate::Register(std::string(kSkipDlgPath), "UI", BuildSkipDlg);
    NObjectTemplate::Register(kTalkFramePath, "UI", BuildTalkFrame);
    for (const SampleStep& sample : SampleSteps()) {
        NObjectTemplate::Register(sample.path, "UI",
                                  [&sample](eng::SceneObject& root) { BuildSampleStep(root, sample); });
    }
    RegisterModeTemplates();
}
