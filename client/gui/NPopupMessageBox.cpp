/*
 * Shows and times the wait box. Open either refreshes the box already in the slot or builds one
 * from the template under the GUI camera, and both ways end in Show, which sets text, spinner and
 * wait mode. Update then counts real time and closes a limited box. Open and Close take the slot
 * as an argument, and the timed close goes through the virtual CloseOwnKind, so a derived kind can
 * keep a slot of its own.
 */
#include "client/gui/NPopupMessageBox.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSprite.h"

namespace {

// Prefers the camera held by the manager and searches the world by name only when there is no
// manager or it has no camera.
eng::SceneObject* WaitBoxParent() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        if (eng::SceneObject* camera = manager->m_UiCam.Get()) {
            return camera;
        }
    }
    return eng::World::Get().Find("UI Camera");
}

}  // namespace

void NPopupMessageBox::OpenPopupMessageBox(std::string_view strDesc, bool showSpiral, bool bUnlimitWait) {
    Open(sm_PopupMessageBox, kPrefabPath, strDesc, showSpiral, bUnlimitWait);
}

void NPopupMessageBox::ClosePopupMessageBox() {
    Close(sm_PopupMessageBox);
}

void NPopupMessageBox::Open(eng::Ref<eng::SceneObject>& slot, const char* path, std::string_view strDesc,
                            bool showSpiral, bool bUnlimitWait) {
    if (eng::SceneObject* open = slot.Get()) {
        if (auto* box = open->GetComponent<NPopupMessageBox>()) {
            box->Show(strDesc, showSpiral, bUnlimitWait, true);
        }
        // An occupied slot ends the call even if the object has no box component, so a second
        // object is not created over it.
        return;
    }
    eng::SceneObject* parent = WaitBoxParent();
    if (!parent) {
        eng::Log::Error("OpenPopupMessageBox::UI Camera found failed.");
        return;
    }
    auto resObj =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!resObj) {
        eng::Log::Error(std::string("OpenPopupMessageBox:: ") + path + " found failed.");
        return;
    }
    eng::SceneObject* object = NGuiBase::AddChild(parent, *resObj, false);
    // Stored even when null, which leaves the slot empty so that the next open tries again.
    slot = eng::Ref<eng::SceneObject>(object);
    if (auto* box = object ? object->GetComponent<NPopupMessageBox>() : nullptr) {
        box->Show(strDesc, showSpiral, bUnlimitWait, false);
    }
}

void NPopupMessageBox::Show(std::string_view strDesc, bool showSpiral, bool bUnlimitWait, bool reopen) {
    // A reopened box gets its full time again, however long it has been showing.
    m_ProcTime = 0.0f;
    if (eng::GuiLabel* label = m_txDesc.Get()) {
        label->SetText(std::string(strDesc));
        // On a reopen the unlimited wait sticks: a box opened unlimited and reopened as limited
        // still waits for an explicit close.
        m_UnLimitWait = bUnlimitWait || (reopen && m_UnLimitWait);
    }
    if (eng::SceneObject* spiral = m_objSpiral.Get()) {
        // The spinner follows the same rule, with its own active state as the memory of the
        // earlier open.
        spiral->SetActive(showSpiral || (reopen && spiral->ActiveSelf()));
    }
}

void NPopupMessageBox::Close(eng::Ref<eng::SceneObject>& slot) {
    if (eng::SceneObject* open = slot.Get()) {
        eng::World::Destroy(open);
    }
    slot.Reset();
}

void NPopupMessageBox::CloseOwnKind() {
    ClosePopupMessageBox();
}

void NPopupMessageBox::Awake() {
    if (eng::SceneObject* spiral = m_objSpiral.Get()) {
        // The spinner starts hidden, and Show turns it on when asked.
        spiral->SetActive(false);
    }
}

void NPopupMessageBox::Start() {
    m_ProcTime = 0.0f;
}

void NPopupMessageBox::Update() {
    // Leaves before counting, so no time builds up during an unlimited wait.
    if (m_UnLimitWait) {
        return;
    }
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    // A life time of 3 closes at 3 seconds; 0 leaves only the 10 second limit, and 30 is cut short
    // by it too.
    if ((m_LifeTime > 0.0f && m_ProcTime >= m_LifeTime) || m_ProcTime > kMaxWait) {
        CloseOwnKind();
    }
}

void NPopupMessageBox::Build(eng::SceneObject& root, NPopupMessageBox& box) {
    root.AddComponent<eng::GuiPanel>()->SetDepth(2000);
    auto* blocker = root.AddComponent<eng::GuiWidget>();
    // A widget far larger than the text, with a collider, so that touches around the text are
    // caught as well.
    blocker->SetDimensions(8192, 8192);
    blocker->SetCollider(true);
    eng::SceneObject* desc = eng::SceneObject::Create("Label_Desc", &root);
    auto* label = desc->AddComponent<eng::GuiLabel>();
    label->SetDimensions(600, 40);
    box.m_txDesc = eng::Ref<eng::GuiLabel>(label);
    eng::SceneObject* spiral = eng::SceneObject::Create("Spiral", &root);
    spiral->SetLocalPosition({0.0f, 60.0f, 0.0f});
    spiral->AddComponent<eng::GuiSprite>()->SetDimensions(64, 64);
    box.m_objSpiral = eng::Ref<eng::SceneObject>(spiral);
}

void NPopupMessageBox::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        Build(root, *root.AddComponent<NPopupMessageBox>());
    });
}
