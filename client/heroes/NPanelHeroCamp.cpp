#include "client/heroes/NPanelHeroCamp.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NPanelHeroCampEnhance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NPanelHeroCamp::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelHeroCamp>(this);
}

void NPanelHeroCamp::Start() {
    NGuiBase::Start();
    UpdateForcus();
}

void NPanelHeroCamp::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NFormationType NPanelHeroCamp::CurrentCampType() {
    const NFormationType formation = NCardTroopInven::GetCampFormation(
        NCardTroopInven::SelectedTroopType(), static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()), 0);
    return formation == NFormationType::FormationType_None ? NFormationType::FormationType_32 : formation;
}

bool NPanelHeroCamp::IsCurrentCampType(NFormationType campType) {
    return CurrentCampType() == campType;
}

// The formation cards and their focus frame are the template's; they come with the hero screen's look.
void NPanelHeroCamp::UpdateForcus() {}

void NPanelHeroCamp::OnClickCampType(NFormationType type) {
    if (IsCurrentCampType(type)) {
        if (m_ShotCutEnhance) {
            OpenHeroCampEnhance(static_cast<int>(type));
        } else {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Camp"), NUtil::Localize("AlreadySelectedCamp"),
                                          nullptr, "");
        }
        return;
    }
    static constexpr const char* kAnswers[] = {"", "SetCampType32", "SetCampType23", "SetCampType41",
                                               "SetCampType14"};
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Message_Hero_FormationChange_Name"),
        eng::TextFormat::Format(NUtil::Localize("Message_Hero_FormationChange"),
                                NConstants::GetCampName(type)),
        NMessageBoxSlots::MakeRecord(this, kAnswers[static_cast<int>(type)]), std::nullopt);
}

void NPanelHeroCamp::SetCampType(NFormationType type) {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_TroopsFormationChange(type, session->GetStageTroopType()));
    }
}

void NPanelHeroCamp::OpenHeroCampEnhance(int type) {
    const auto formation = static_cast<NFormationType>(type);
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const int level = user ? user->GetCampTypeLevel(formation) : 0;
    if (level >= NConstantsCS::Troops::maxLevel) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_HeroRf_MaxRfErr_Name"),
                                      NUtil::Localize("Message_HeroRf_MaxRfErr"), nullptr, "");
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* dialog = manager ? manager->PushDialog(m_HeroCampEnhanceGuiPrefab) : nullptr;
    if (auto* enhance = dialog ? dialog->GetComponent<NPanelHeroCampEnhance>() : nullptr) {
        enhance->SelectCampType(formation, level);
    }
}
