/*
 * Opens a skill's details over the battle under the "UI Camera" object, one popup at a time. Start
 * stops time unless tactical mode governs it, and m_Paused records that this popup did so, which
 * lets OnDestroy give back the speed. The static open and close calls work through the shared
 * instance.
 */
#include "client/battle/screen/NInGameSkillInfoPopup.h"

#include "client/battle/NGameOption.h"
#include "client/battle/screen/NUpdateSkillInfo.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NTemplateMissing.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <string>

namespace {

// The tactical mode sets the time scale itself while it is open; the popup then leaves it alone.
bool PausesBattle() {
    // Without a tactical gui the answer is false as well, so the popup then leaves time running.
    const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    return tactical && !tactical->IsOpenTacticalSystem();
}

}  // namespace

void NInGameSkillInfoPopup::Start() {
    if (PausesBattle()) {
        NSession::SetTimeScale(0.0f);
        m_Paused = true;
    }
}

void NInGameSkillInfoPopup::OnDestroy() {
    // Destruction comes later than the close call, and a new popup may hold the instance by then;
    // it must not be cleared by the old one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // Asked again because tactical mode may have opened since Start; the scale is then left to it.
    if (m_Paused && PausesBattle()) {
        const NGameOption* option = NGameOption::sm_Instance.Get();
        // The speed comes from the current option and not from a value saved at Start, so an
        // acceleration of 2 returns as 2; without options it is 1.
        NSession::SetTimeScale(option ? option->GameAcceleration() : 1.0f);
    }
}

void NInGameSkillInfoPopup::OpenInGameSkillInfoPopup(NPlayer* nPlayer,
                                                     std::shared_ptr<NSkillInstance> skillInst) {
    // Runs before the checks below, so the previous popup is gone even when the new one cannot be
    // opened.
    CloseInGameSkillInfoPopup();
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    if (!camera) {
        eng::Log::Warning("OpenMessageBox::UI Camera found failed.");
        return;
    }
    const auto res =
        AssetLoader::LoadAsset<NObjectTemplate>(kPath, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!res) {
        eng::Log::Warning(std::string("OpenInGameSkillInfoPopup:: ") + kPath + " not found.");
        NTemplateMissing::Tell(kPath);
        return;
    }
    eng::SceneObject* object = res->Instantiate(camera);
    NInGameSkillInfoPopup* popup = object ? object->GetComponent<NInGameSkillInfoPopup>() : nullptr;
    // A failed instantiation, a missing popup component and an unset info reference all end here
    // as null, and nothing is filled in.
    if (NUpdateSkillInfo* info = popup ? popup->m_UpdateSkillInfo.Get() : nullptr) {
        info->SetPlayer(nPlayer);
        info->SetSkill_Inst(std::move(skillInst));
    }
}

void NInGameSkillInfoPopup::CloseInGameSkillInfoPopup() {
    NInGameSkillInfoPopup* popup = sm_Instance.Get();
    if (!popup) {
        return;
    }
    // Hidden at once and gone at the frame's end, which gives the battle its speed back.
    sm_Instance.Reset();
    popup->Owner().SetActive(false);
    eng::World::Destroy(&popup->Owner());
}
