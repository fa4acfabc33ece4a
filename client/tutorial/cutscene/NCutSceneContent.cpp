/*
 * Builds the cut-scene screens and scenes in code and registers them under their paths. The step
 * screen and the talk frame are both NCutGuiStepGui objects: the step screen carries the figures
 * and the frame's template, from which its Start makes the talk box. Both cut-scene scenes share
 * one builder, while the loading scene gets only the UI root and its loading manager. Register has
 * to run before one of these scenes is loaded or one of the paths is looked up.
 */
#include "client/net/login/NSceneLoadingRootGui.h"
#include "client/tutorial/cutscene/NCutSceneContent.h"

#include "client/base/NClientPaths.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NCutSceneDirector.h"
#include "client/tutorial/NCutSceneManager.h"
#include "client/tutorial/cutscene/NCutGuiStepGui.h"
#include "client/tutorial/cutscene/NCutSceneLoadingManager.h"
#include "client/tutorial/cutscene/NCutSubjectGui.h"
#include "client/tutorial/cutscene/NSceneCutSceneRootGui.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

#include <memory>

namespace {

// Distance of each figure's side object from the centre; its sign also tells
// NCutGuiStepGui::SelectLive3D which way the figure steps aside.
constexpr float kFigureX = 300.0f;

// This frame gets no m_TalkFramePrefab of its own, so SetText ends here and types into the frame's
// label instead of passing the line further in.
void BuildCutStepFrame(eng::SceneObject& root) {
    auto* frame = root.AddComponent<NCutGuiStepGui>();
    root.SetLocalPosition({0.0f, -260.0f, 0.0f});
    auto* area = root.AddComponent<eng::GuiSprite>();
    area->SetDimensions(1000, 180);
    area->SetCollider(true);
    frame->m_TwPos = eng::Ref<eng::GuiTweenPosition>(root.AddComponent<eng::GuiTweenPosition>());
    frame->m_TwPos->SetDuration(0.1f);
    // The bounce answers a click, so it runs in real time even while the game's time is slowed or
    // stopped.
    frame->m_TwPos->SetIgnoreTimeScale(true);
    frame->m_CardName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "CardName", -380.0f, 60.0f, 200));
    frame->m_Text = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Text", 0.0f));
    eng::GuiButton* next = NMessageBoxSlots::AddButton(root, "Btn_Next", 420.0f, -60.0f, frame,
                                                       "OnClick_SkipText", "Label_Next");
    NMessageBoxSlots::ShowButtonTerm(*next, "Label_Next");
    frame->m_NextBtn = eng::Ref<eng::SceneObject>(&next->Owner());
}

// A portrait figure: a model standing left or right that steps back and greys while another speaks.
eng::SceneObject* AddFigure(eng::SceneObject& root, const char* name, float x) {
    // The side object holds the x offset and the figure stays at its local origin. SelectLive3D
    // needs this split: it reads the side from the parent's x and tweens the figure's own local
    // position.
    eng::SceneObject* side = eng::SceneObject::Create(std::string(name) + "Side", &root);
    side->SetLocalPosition({x, 0.0f, 0.0f});
    eng::SceneObject* figure = eng::SceneObject::Create(name, side);
    auto* renderer = figure->AddComponent<eng::Renderer>();
    // Each figure gets a material of its own, so greying one leaves the other's colour alone.
    renderer->SetSharedMaterial(std::make_shared<eng::Material>("CutFigure", "Unlit/Transparent"));
    renderer->GetMaterial()->SetColor("_Color", eng::Color::White());
    figure->AddComponent<eng::GuiTweenPosition>()->SetDuration(0.2f);
    figure->AddComponent<eng::GuiTweenScale>()->SetDuration(0.2f);
    // Switched on at the close, so that the figure goes with the screen's fade.
    figure->AddComponent<NcAutoDestruct>()->SetEnabled(false);
    return figure;
}

// The order of the figures is the index SelectLive3D takes: 0 is the left one, 1 the right one.
// The step screen sets no m_Text or m_CardName, so its lines are visible only through the talk
// box.
void BuildStepGui(eng::SceneObject& root) {
    auto* gui = root.AddComponent<NCutGuiStepGui>();
    gui->m_TalkFramePrefab = NObjectTemplate::Find(NCutSceneContent::kTalkFramePath);
    gui->m_Live3DObjList.emplace_back(AddFigure(root, "Figure0", -kFigureX));
    gui->m_Live3DObjList.emplace_back(AddFigure(root, "Figure1", kFigureX));
}

void BuildSubject(eng::SceneObject& root) {
    auto* subject = root.AddComponent<NCutSubjectGui>();
    subject->m_Subject = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Subject", 200.0f));
}

// The UI root's template must already be registered, as the result of Find is used without a
// check. The two empty objects are given to the manager as its stage and player lists, one entry
// each.
void BuildCutSceneScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    NCutSceneContent::AddDirector();
    auto* manager = eng::SceneObject::Create("NCutSceneManager")->AddComponent<NCutSceneManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    eng::SceneObject* props = eng::SceneObject::Create("StageProb");
    manager->m_StageProbList.emplace_back(props);
    eng::SceneObject* figures = eng::SceneObject::Create("PlayerProb");
    manager->m_PlayerProbList.emplace_back(figures);
}

}  // namespace

// Kept apart from the scene builder so that a scene built elsewhere can have a director too; the
// path it sets is the one NSceneCutSceneRootGui::RegisterTemplate registers.
void NCutSceneContent::AddDirector() {
    auto* director = eng::SceneObject::Create("NCutSceneDirector")->AddComponent<NCutSceneDirector>();
    director->m_CutSceneGuiPath = NSceneCutSceneRootGui::kPrefabPath;
}

void NCutSceneContent::Register() {
    NSceneCutSceneRootGui::RegisterTemplate();
    NObjectTemplate::Register(kTalkFramePath, "UI", BuildCutStepFrame);
    NObjectTemplate::Register(kStepGuiPath, "UI", BuildStepGui);
    NObjectTemplate::Register(kSubjectPath, "UI", BuildSubject);
    // The callbacks look up the UI root when their scene is built, not now, so its template may be
    // registered after this call.
    eng::SceneManager::Register(NCutSceneLoadingManager::kScenePath, [](eng::Scene&) {
        NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
        auto* loading =
            eng::SceneObject::Create("NCutSceneLoadingManager")->AddComponent<NCutSceneLoadingManager>();
        loading->m_SessionPath = NClientPaths::kSessionPath;
        loading->m_MainGuiPath = NSceneLoadingRootGui::kPath;
    });
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildCutSceneScene(); });
    // The same stage under a second path, which NCutSceneLoadingManager falls back to when the row
    // names no scene.
    eng::SceneManager::Register(kBuiltInScenePath, [](eng::Scene&) { BuildCutSceneScene(); });
}
