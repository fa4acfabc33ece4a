// The floating texts over units that name the buffs they got.
#include "client/battle/ability/NBuffInstance.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NBuffPresentGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/battle/NGameState.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace {

// Popups stay away while the battle GUI is hidden and once the battle is finishing.
bool PopupsShown() {
    // A root GUI that does not exist counts as visible; only an existing one that hides the game
    // GUI blocks popups.
    if (const NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get(); root && !root->ShowGameGui()) {
        return false;
    }
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    // Relies on the order of the game states: every state declared after GameFail closes popups.
    // Without a manager this says yes, but PopupParent then gives null and nothing opens.
    return !manager || manager->GetGameState() <= NGameState::NGameState_GameFail;
}

// The GUI camera object under which the popups live; none outside a battle.
eng::SceneObject* PopupParent() {
    NGameManager* manager = NGameManager::sm_GameManager.Get();
    return manager ? manager->UI_Cam() : nullptr;
}

// The popups under the GUI camera object, in order.
template <class Visit>
void ForEachPopup(eng::SceneObject* parent, Visit visit) {
    if (!parent) {
        return;
    }
    // Children without the popup component are skipped. The visitor returns true to stop the walk
    // and false to go on to the next popup.
    for (int i = 0; i < parent->ChildCount(); ++i) {
        if (auto* popup = parent->GetChild(i)->GetComponent<NBuffPresentGui>()) {
            if (visit(*popup)) {
                return;
            }
        }
    }
}

// A new popup over attachObj, above the ones already there; none without a battle, its GUI camera object or
// the template.
NBuffPresentGui* OpenPopup(eng::SceneObject* attachObj, int buffValue, std::string text) {
    eng::SceneObject* parent = PopupParent();
    if (!parent) {
        return nullptr;
    }
    const std::shared_ptr<const NObjectTemplate> popupTemplate = AssetLoader::LoadAsset<NObjectTemplate>(
        NBuffPresentGui::kTemplatePath, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!popupTemplate) {
        return nullptr;
    }
    eng::SceneObject* object = NGuiBase::AddChild(parent, *popupTemplate, false);
    NBuffPresentGui* popup = object ? object->GetComponent<NBuffPresentGui>() : nullptr;
    if (!popup) {
        return nullptr;
    }
    popup->m_BuffPresentValue = buffValue;
    popup->m_BuffString = std::move(text);
    popup->m_AttachObj = eng::Ref<eng::SceneObject>(attachObj);
    // The new popup is already a child of the parent, so it has to be left out of the count. Only
    // popups over the same object count: with two there already, the offset grows by 0.4 on top of
    // what the template set.
    int earlier = 0;
    ForEachPopup(parent, [&](const NBuffPresentGui& other) {
        earlier += &other != popup && other.m_AttachObj.Get() == attachObj ? 1 : 0;
        return false;
    });
    popup->m_Offset.y += static_cast<float>(earlier) * 0.2f;
    return popup;
}

// The localized postFix goes in front of the text, whatever its name suggests.
std::string WithPostFix(std::string_view postFix, const std::string& text) {
    return postFix.empty() ? text : NUtil::Localize(postFix) + text;
}

}  // namespace

// Repeated texts are merged: a popup of this text over the same object takes the new number into
// its own, so 5 followed by 3 shows 8. A new popup opens only when none matched.
void NBuffInstance::OnApplyBuff(std::string_view buffString, eng::SceneObject* attachObj,
                                std::shared_ptr<const NBuffData> /*buffData*/, int buffValue,
                                std::string_view postFix) {
    if (!PopupsShown() || buffString.empty()) {
        return;
    }
    bool taken = false;
    ForEachPopup(PopupParent(), [&](NBuffPresentGui& popup) {
        if (popup.m_BuffString != buffString || popup.m_AttachObj.Get() != attachObj) {
            return false;
        }
        popup.m_BuffPresentValue += buffValue;
        // The popup has to be refreshed after its number changes, or it would go on showing the
        // old one.
        popup.UpdateBuffPresentGui();
        taken = true;
        return true;
    });
    if (taken) {
        return;
    }
    if (NBuffPresentGui* popup =
            OpenPopup(attachObj, buffValue, WithPostFix(postFix, std::string(buffString)))) {
        popup->UpdateBuffPresentGui();
    }
}

// This overload drops a repeat where the text overload adds the numbers up: an unprefixed +5 over
// a unit already showing the same name with 5 opens nothing, while +6 opens a second popup.
void NBuffInstance::OnApplyBuff(const NBuffInstance& buffInst, eng::SceneObject* attachObj,
                                std::shared_ptr<const NBuffData> /*buffData*/, int buffValue,
                                NVitalDealType dealType, std::string_view postFix) {
    if (!PopupsShown()) {
        return;
    }
    const auto& type = buffInst.BuffTypeData();
    if (!type) {
        return;
    }
    // Any deal type other than DeBuff takes the buff description. A name that localizes to nothing
    // ends the call without a popup.
    const std::string name =
        NUtil::Localize(dealType == NVitalDealType::DeBuff ? type->m_DeBuffDescNs : type->m_BuffDescNs);
    if (name.empty()) {
        return;
    }
    const std::string text = WithPostFix(postFix, name);
    bool shown = false;
    ForEachPopup(PopupParent(), [&](const NBuffPresentGui& popup) {
        // A prefixed popup is the same whatever its number; a plain one only with the same number.
        shown = popup.m_AttachObj.Get() == attachObj && popup.m_BuffString == text &&
                (!postFix.empty() || popup.m_BuffPresentValue == buffValue);
        // Each visit overwrites the flag, so the walk has to stop at the first match; otherwise a
        // later popup that does not match would reset it to false.
        return shown;
    });
    if (shown) {
        return;
    }
    if (NBuffPresentGui* popup = OpenPopup(attachObj, buffValue, text)) {
        popup->SetBuffData(buffInst.BuffData());
    }
}
