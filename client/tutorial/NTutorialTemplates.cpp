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
#include "client/tutorial/elements/NTutoEle_Lobby.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTalkFramePath = "bundle/gui/tutorial/NTutoTalkFrame.prefab";

NTutoElementGui* AddTalkElement(eng::SceneObject& object) {
    return object.AddComponent<NTutoElementGui>();
}

// The lobby's first lesson: talk, the school button, talk; its last touch clears the tutorial.
NTutoElementGui* AddLobbySchoolElement(eng::SceneObject& object) {
    return object.AddComponent<NTutoEle_LobbySchool>();
}

// A step of the sample pack: its elements' talk pages (one element per entry), whether it stays and the
// elements' class.
struct SampleStep {
    const char* path;
    std::vector<std::vector<std::string>> elements;
    bool forceRemain;
    NTutoElementGui* (*addElement)(eng::SceneObject&) = AddTalkElement;
};

const std::vector<SampleStep>& SampleSteps() {
    static const std::vector<SampleStep> steps = {
        {"bundle/gui/tutorial/TutoStep01.prefab",
         {{"Tuto_Talk_0001", "Tuto_Talk_0002"}, {"Tuto_Talk_0003"}},
         false},
        {"bundle/gui/tutorial/TutoStep02.prefab", {{"Tuto_Talk_0004"}}, false},
        {"bundle/gui/tutorial/TutoStep03.prefab", {{"Tuto_Talk_0005"}}, true},
        {"bundle/gui/tutorial/TutoStep04.prefab",
         {{"Tuto_Talk_0001"}, {"Tuto_Talk_0006"}, {"Tuto_Talk_0007"}},
         false,
         AddLobbySchoolElement},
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
    NMessageBoxSlots::ShowButtonTerm(*next, "Label_Next");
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

void BuildSampleStep(eng::SceneObject& root, const SampleStep& sample) {
    auto* step = root.AddComponent<NTutoStepGui>();
    step->m_ForceRemain = sample.forceRemain;
    step->m_TalkFrameList = {NObjectTemplate::Find(kTalkFramePath)};
    step->m_Live3DList = {NObjectTemplate::Find(NTutoLive3DGui::kLobbyPortraitPaths[0])};
    for (std::size_t i = 0; i < sample.elements.size(); ++i) {
        eng::SceneObject* object = eng::SceneObject::Create("Element" + std::to_string(i), &root);
        NTutoElementGui* element = sample.addElement(*object);
        element->m_TutoLabelList = sample.elements[i];
        element->m_CardLabelList = {"Tuto_Speaker"};
        element->m_ShowTalkFrame = 0;
        element->m_ShowLive3D = 0;
        element->m_Live3DSelectList = {0};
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
}
