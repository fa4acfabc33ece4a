/*
 * On start, loads the widget template named by the marker's data, pushes it as a dialog, ties it
 * to the marker and sets its text. An empty path, a refused path, a missing manager or a failed
 * load each end the start with no widget.
 */
#include "client/battle/screen/NSpawnGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/gui/NGuiAttachment.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NSpawnGui::Start() {
    NGuiBase::Start();
    if (m_GuiPath.empty()) {
        return;
    }
    // The path is a field of the marker's data: it must name a key inside the bundles, nothing else.
    if (!m_GuiPath.starts_with("bundle/") || !NBundlePath::IsSafe(m_GuiPath)) {
        eng::Log::Error("NSpawnGui - refused path " + m_GuiPath);
        return;
    }
    NGameManager* manager = NGameManager::sm_GameManager.Get();
    const auto res = manager ? AssetLoader::LoadAsset<NObjectTemplate>(
                                   m_GuiPath, true, GameLoad::CachingType::Mortality_LoadStep)
                             : nullptr;
    // The manager is not null here, since a template is loaded only when there is one.
    eng::SceneObject* gui = res ? manager->PushDialog(std::optional<NObjectTemplate>(*res)) : nullptr;
    if (!gui) {
        return;
    }
    m_Spawned = eng::Ref<eng::SceneObject>(gui);
    // Following and text are both optional: a widget lacking either component is still pushed.
    if (auto* follow = gui->GetComponent<NGuiAttachment>()) {
        follow->m_AttachObj = eng::Ref<eng::SceneObject>(&Owner());
    }
    if (auto* label = gui->GetComponentInChildren<eng::GuiLabel>(true)) {
        const std::string text = NUtil::Localize(m_String);
        // An empty translation means m_String is shown as it stands.
        label->SetText(text.empty() ? m_String : text);
    }
}
