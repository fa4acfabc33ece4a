/*
 * Keeps at most one input blocker registered in sm_Instance and ends it on a timer. Both public
 * open calls go through Open, which closes the current blocker, instantiates the template under
 * the UI camera and sets the wait mode; Awake does the registering. Update then counts real time
 * until the limit for that mode, and OnDestroy clears the registration if it still belongs to the
 * dying object.
 */
#include "client/gui/NPopupNoTouchBox.h"

#include "client/base/NUtil.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"

void NPopupNoTouchBox::OpenPopupNoTouchBox(bool bUnlimitWait) {
    Open(kPrefabPath, bUnlimitWait);
}

void NPopupNoTouchBox::OpenPopupNoTouchBoxV2(bool bUnlimitWait) {
    Open(kPrefabPathV2, bUnlimitWait);
}

void NPopupNoTouchBox::Open(const char* path, bool bUnlimitWait) {
    // Closing comes before the lookups, so an open that fails below still removes the previous
    // blocker and leaves none.
    ClosePopupNoTouchBox();
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    if (!camera) {
        eng::Log::Error("OpenPopupNoTouchBox::UI Camera found failed.");
        return;
    }
    auto resObj =
        AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!resObj) {
        eng::Log::Error(std::string("OpenPopupNoTouchBox:: ") + path + " found failed.");
        return;
    }
    eng::SceneObject* object = NGuiBase::AddChild(camera, *resObj, false);
    NPopupNoTouchBox* blocker = object ? object->GetComponent<NPopupNoTouchBox>() : nullptr;
    if (!blocker) {
        return;
    }
    // The mode is set on the finished instance; until then the blocker holds the default, a
    // limited wait.
    blocker->m_UnLimitWait = bUnlimitWait;
    if (eng::GuiLabel* label = blocker->m_waitMessage.Get()) {
        label->Owner().SetActive(bUnlimitWait);
    }
}

void NPopupNoTouchBox::ClosePopupNoTouchBox() {
    if (NPopupNoTouchBox* blocker = sm_Instance.Get()) {
        eng::World::Destroy(&blocker->Owner());
    }
    // Cleared here rather than left to OnDestroy, so the slot is empty as soon as this returns,
    // even if the object's own clean-up comes later.
    sm_Instance.Reset();
}

void NPopupNoTouchBox::Awake() {
    sm_Instance = eng::Ref<NPopupNoTouchBox>(this);
    m_ProcTime = 0.0f;
}

void NPopupNoTouchBox::Start() {
    m_ProcTime = 0.0f;
}

void NPopupNoTouchBox::Update() {
    // Unscaled time keeps the limit running while the game's time scale is 0. The comparison is
    // strict: a limited wait at exactly 20.0 stays open until the next frame adds to it.
    m_ProcTime += eng::Time::UnscaledDeltaTime();
    if (m_ProcTime > (m_UnLimitWait ? kUnlimitedWait : kLimitedWait)) {
        // A blocker already replaced ends alone.
        if (sm_Instance.Get() == this) {
            ClosePopupNoTouchBox();
        } else {
            eng::World::Destroy(&Owner());
        }
    }
}

void NPopupNoTouchBox::OnDestroy() {
    // A replaced blocker can be destroyed after its successor has registered; without this test it
    // would wipe the successor's registration.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPopupNoTouchBox::RegisterTemplate() {
    for (const char* path : {kPrefabPath, kPrefabPathV2}) {
        // Comparing pointers is enough here, because the list holds these same two constants.
        bool second = path == kPrefabPathV2;
        NObjectTemplate::Register(path, "UI", [second](eng::SceneObject& root) {
            auto* blocker = root.AddComponent<NPopupNoTouchBox>();
            root.AddComponent<eng::GuiPanel>()->SetDepth(3000);
            auto* catcher = root.AddComponent<eng::GuiWidget>();
            catcher->SetDimensions(8192, 8192);
            catcher->SetCollider(true);
            eng::SceneObject* wait = eng::SceneObject::Create("Label_Wait", &root);
            // The second layout keeps its text low, clear of the growth presentations.
            wait->SetLocalPosition({0.0f, second ? -300.0f : 0.0f, 0.0f});
            auto* label = wait->AddComponent<eng::GuiLabel>();
            label->SetDimensions(600, 40);
            label->SetText(NUtil::Localize("SystemMSG_WaitForServer"));
            // The text starts hidden; Open switches it on for an unlimited wait.
            wait->SetActive(false);
            blocker->m_waitMessage = eng::Ref<eng::GuiLabel>(label);
        });
    }
}
