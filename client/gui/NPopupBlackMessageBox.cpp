/*
 * Shows one timed text box under the UI camera and removes it when its time is up. Opening
 * destroys the old box, loads the template, adds it to the camera, records it in the static slot
 * and passes it the delay and text. From then on the box's own Update counts and ends it.
 */
#include "client/gui/NPopupBlackMessageBox.h"

#include "client/gui/NGuiBase.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSprite.h"

void NPopupBlackMessageBox::OpenPopupBlackMessageBox(float delayTime, const std::string& message) {
    // Done before the camera and template are looked up, so a failed open still removes the old
    // box.
    ClosePopupBlackMessageBox();
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    if (!camera) {
        eng::Log::Error("OpenPopupMessageBox::UI Camera found failed.");
        return;
    }
    auto resObj =
        AssetLoader::LoadAsset<NObjectTemplate>(kPrefabPath, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!resObj) {
        eng::Log::Error(std::string("OpenPopupNoTouchBox:: ") + kPrefabPath + " found failed.");
        return;
    }
    eng::SceneObject* object = NGuiBase::AddChild(camera, *resObj, false);
    if (!object) {
        return;
    }
    sm_PopupBloackMessageBox = eng::Ref<eng::SceneObject>(object);
    if (NPopupBlackMessageBox* box = object->GetComponent<NPopupBlackMessageBox>()) {
        box->SetMessageBoxInfo(delayTime, message);
    }
}

void NPopupBlackMessageBox::ClosePopupBlackMessageBox() {
    if (eng::SceneObject* object = sm_PopupBloackMessageBox.Get()) {
        eng::World::Destroy(object);
    }
    // Emptied along with the destroy, so the slot does not go on naming a box that is on its way
    // out.
    sm_PopupBloackMessageBox.Reset();
}

void NPopupBlackMessageBox::SetMessageBoxInfo(float delayTime, const std::string& message) {
    // Replaces the default of 10 seconds. The time already counted is kept, so a call on a running
    // box measures the new delay from its start.
    m_DelayTime = delayTime;
    if (eng::GuiLabel* label = m_lbMessage.Get()) {
        label->SetText(message);
    }
}

void NPopupBlackMessageBox::Start() {
    m_ProcTime = 0.0f;
}

void NPopupBlackMessageBox::Update() {
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    // A delay of 3 ends the box on the first frame whose total is above 3; with 0 or less, the
    // first frame with any elapsed time ends it.
    if (m_ProcTime > m_DelayTime) {
        // A box already replaced ends alone and leaves the newer one open.
        if (sm_PopupBloackMessageBox.Get() == &Owner()) {
            ClosePopupBlackMessageBox();
        } else {
            eng::World::Destroy(&Owner());
        }
    }
}

void NPopupBlackMessageBox::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NPopupBlackMessageBox>();
        // Higher than the wait box at 2000 and the notices at 1500, so this text is drawn over
        // both.
        root.AddComponent<eng::GuiPanel>()->SetDepth(2500);
        auto* back = root.AddComponent<eng::GuiSprite>();
        back->SetDimensions(720, 120);
        back->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.8f));
        eng::SceneObject* text = eng::SceneObject::Create("Label_Message", &root);
        auto* label = text->AddComponent<eng::GuiLabel>();
        label->SetDimensions(680, 100);
        box->m_lbMessage = eng::Ref<eng::GuiLabel>(label);
    });
}
