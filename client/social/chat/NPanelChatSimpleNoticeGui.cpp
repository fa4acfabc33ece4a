/*
 * Shows the latest chat line in a small strip that removes itself. Add_Chat makes the strip when
 * there is none, or reuses the open one through sm_Instance, and UpdateGui fills the row and
 * restarts the timer. Update destroys the strip once the timer runs out, chat notices are no
 * longer allowed or the chat window opens.
 */
#include "client/social/chat/NPanelChatSimpleNoticeGui.h"

#include "client/gui/NManagerBase.h"
#include "client/social/chat/NChatGetInfoFormGui.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/social/chat/NPanelChatGMNoticeGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"

void NPanelChatSimpleNoticeGui::Add_Chat(const tsChatData& data) {
    if (NChatWindowGui::sm_Instance || NPanelChatGMNoticeGui::sm_Instance) {
        return;
    }
    if (!sm_Instance) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        if (!manager) {
            return;
        }
        eng::SceneObject* made = manager->CreateGui(kPath, nullptr, GameLoad::CachingType::Mortality_LoadStep);
        if (made && !made->GetComponent<NPanelChatSimpleNoticeGui>()) {
            eng::World::Destroy(made);
        }
    }
    if (NPanelChatSimpleNoticeGui* strip = sm_Instance.Get()) {
        strip->UpdateGui(data);
    }
}

void NPanelChatSimpleNoticeGui::UpdateGui(const tsChatData& data) {
    NChatGetInfoFormGui* form = m_ChatGui.Get();
    if (!form) {
        return;
    }
    // Each line restarts the wait: with 5 seconds set, lines at second 0 and second 4 keep the
    // strip until second 9.
    m_LastRealTime = static_cast<float>(eng::Time::UnscaledTime());
    form->UpdateGui(data);
    if (eng::GuiSprite* back = m_BackSprite.Get()) {
        // The row is filled first, since the width is read from the line it now holds.
        back->SetWidth(form->Table_Width() + 20);
    }
}

void NPanelChatSimpleNoticeGui::Awake() {
    sm_Instance = eng::Ref<NPanelChatSimpleNoticeGui>(this);
    // Starts the wait at creation; from the default 0 the strip would count the time since the
    // clock began and could expire on its first Update.
    m_LastRealTime = static_cast<float>(eng::Time::UnscaledTime());
}

void NPanelChatSimpleNoticeGui::Update() {
    const NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    const bool expired = static_cast<float>(eng::Time::UnscaledTime()) - m_LastRealTime >= m_AutoDestroyTime;
    if (expired || !manager || !manager->IsChatNoticeView() || NChatWindowGui::sm_Instance) {
        eng::World::Destroy(&Owner());
    }
}

void NPanelChatSimpleNoticeGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the reference only if it still points here, so a newer strip is not forgotten.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelChatSimpleNoticeGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* strip = root.AddComponent<NPanelChatSimpleNoticeGui>();
        strip->m_AutoDestroyTime = 5.0f;
        root.SetLocalPosition({0.0f, 300.0f, 0.0f});
        auto* back = root.AddComponent<eng::GuiSprite>();
        back->SetDimensions(200, 40);
        strip->m_BackSprite = eng::Ref<eng::GuiSprite>(back);
        eng::SceneObject* row = eng::SceneObject::Create("Row", &root);
        strip->m_ChatGui = eng::Ref<NChatGetInfoFormGui>(NChatGetInfoFormGui::Build(*row));
    });
}
