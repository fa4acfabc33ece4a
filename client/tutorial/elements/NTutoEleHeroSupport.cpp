/*
 * Gives the hero lessons their common steps: finding and mirroring a card, placing the pointer,
 * jumping between elements and reaching the detail menu. The functions keep no state; what must
 * last is written into the element or the reference passed in. A lesson calls KeepCard and
 * PlacePointer while picking, and Jump or JumpToLast to skip. Missing screens or steps end in a
 * null, a false or no action, so callers can try again in a later frame.
 */
#include "client/tutorial/elements/NTutoEleHeroSupport.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NTutoData.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <string>

namespace tutoele {

void BackToPreStage() {
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}

void KeepCard(NTutoElementGui& element, eng::Ref<NUpdateCardInstInfo>& kept, NUpdateCardInstInfo* found) {
    // A widget already held wins over a new one, so calling this in each frame is cheap and the
    // card is mirrored once per capture.
    if (!kept && found) {
        kept = eng::Ref<NUpdateCardInstInfo>(found);
        MirrorCard(element, *found);
    }
}

void MirrorCard(NTutoElementGui& element, const NUpdateCardInstInfo& widget) {
    eng::SceneObject* pointer = element.m_BtnNextObj.Get();
    if (!pointer) {
        return;
    }
    // The pointer object may carry a card widget of its own; it is given the same card, so the
    // highlight shows the hero chosen in the list.
    if (auto* copy = pointer->GetComponentInChildren<NUpdateCardInstInfo>(true)) {
        copy->SetCard_Inst(widget.Card_Inst());
    }
}

void PlacePointer(NTutoElementGui& element, const NUpdateCardInstInfo* widget) {
    // Null is passed on, which leaves the pointer without a target instead of on an earlier
    // widget.
    element.PointAt(widget ? &widget->Owner() : nullptr);
}

bool HasCardGroup(int cardGroup, const NTroopDic::CardList& heroes) {
    return std::any_of(heroes.begin(), heroes.end(), [cardGroup](const NTroopDic::CardPtr& card) {
        // Empty entries and cards without data are passed over, so a troop with free places can be
        // searched; an empty list gives false.
        return card && card->CardData() && card->CardData()->m_CardGroup == cardGroup;
    });
}

void Jump(NTutoElementGui& element, int index) {
    if (NTutoStepGui* step = element.TutoStepGui()) {
        step->SetTutoElement(index);
    }
}

void JumpToLast(NTutoElementGui& element) {
    if (const NTutoStepGui* step = element.TutoStepGui(); step && !step->m_TutoElementList.empty()) {
        // Indices start at 0: a list of 7 elements jumps to 6. The test for an empty list prevents
        // a jump to -1.
        Jump(element, static_cast<int>(step->m_TutoElementList.size()) - 1);
    }
}

bool PresentationPlaying(const NHeroManager* manager) {
    const eng::CutScene* cut = manager ? manager->m_PresentCutScene.Get() : nullptr;
    return cut && cut->State() == eng::CutSceneState::Playing;
}

NHeroDetailMenuGui* OpenDetailMenu() {
    // The menu belongs to one kind of hero root, so another kind, or none, gives null through the
    // cast.
    auto* root = dynamic_cast<NSceneHeroV3RootGui*>(NSceneHeroRootGui::sm_Instance.Get());
    return root ? root->CurHeroDetailMenuGui.Get() : nullptr;
}

bool SwitchDetailTab(int tab) {
    NHeroDetailMenuGui* menu = OpenDetailMenu();
    if (!menu) {
        return false;
    }
    // The size is cast to int to compare signed with signed. With two toggles, tabs 0 and 1 pass,
    // while 2 and -1 are logged and refused.
    if (tab < 0 || tab >= static_cast<int>(menu->m_TgMenuList.size()) || !menu->m_TgMenuList[tab]) {
        eng::Log::Warning("NTutoElementGui - the detail menu has no tab " + std::to_string(tab));
        return false;
    }
    menu->m_TgMenuList[tab]->Set(true);
    return true;
}


}  // namespace tutoele
