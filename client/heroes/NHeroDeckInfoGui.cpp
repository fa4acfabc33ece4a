/*
 * Shows the selected troop's heroes on the deck panel and places slot widgets over the formation
 * positions of the deck scene. A troop toggle reaches OnChange_TroopNo, which stores the number
 * and then redraws through UpdateChangeTroopNo, at once or when requested data arrives. That
 * redraw covers the panel, the spawned heroes, the ability panel and the list marks. The troop
 * type comes from the hero scene and the troop number from NCardTroopInven, so the selection has
 * to be stored before anything is drawn.
 */
#include "client/heroes/NHeroDeckInfoGui.h"

#include "client/battle/screen/NHeroDeckAbilityGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/text/EnumTable.h"

#include <algorithm>

namespace {

// The highest troop number accepted: 3 passes, 4 is logged and refused.
constexpr int kDeckTroopMax = 3;

}  // namespace

void NHeroDeckInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroDeckInfoGui>(this);
    // The troop toggles stay hidden until Start knows the troop type; for a type with a single
    // troop they are not shown again.
    for (const eng::Ref<eng::GuiToggle>& toggle : m_PartySelectBtnGroup) {
        if (toggle) {
            toggle->Owner().SetActive(false);
        }
    }
}

void NHeroDeckInfoGui::Start() {
    NGuiBase::Start();
    // The resting place is taken once, before any slide. OpneHeroDeckInfoGui computes both ends
    // from it, so repeated or interrupted slides do not shift the panel.
    m_BaseLocalPosition = Owner().LocalPosition();
    NHeroManager* heroScene = NHeroManager::sm_Instance.Get();
    const TroopType type = heroScene ? heroScene->GetTroopType() : TroopType::Troop_Base;
    if (NCardTroopInven::IsSingleTroopType(type) || m_PartySelectBtnGroup.empty()) {
        return;
    }
    for (const eng::Ref<eng::GuiToggle>& toggle : m_PartySelectBtnGroup) {
        if (toggle) {
            toggle->Owner().SetActive(true);
        }
    }
    // Troop numbers count from 1 and toggles from 0. A stored 0 is raised to 1 and picks toggle 0;
    // troop 3 picks toggle 2.
    const int selected = std::max(1, NCardTroopInven::SelectedTroopsNo());
    const auto index = static_cast<std::size_t>(selected - 1);
    if (index < m_PartySelectBtnGroup.size() && m_PartySelectBtnGroup[index]) {
        m_PartySelectBtnGroup[index]->Set(true);
    }
}

void NHeroDeckInfoGui::OpneHeroDeckInfoGui(bool open) {
    if (eng::GuiTweenAlpha* fade = m_twAlpha.Get()) {
        const eng::GuiSprite* sprite = fade->Owner().GetComponent<eng::GuiSprite>();
        // Starting from the sprite's present alpha lets a fade that is cut short turn round
        // without a jump. Without a sprite it starts from the opposite end.
        fade->SetFrom(sprite ? sprite->Alpha() : (open ? 0.0f : 1.0f));
        fade->SetTo(open ? 1.0f : 0.0f);
        fade->ResetToBeginning();
        fade->SetEnabled(true);
    }
    if (eng::GuiTweenPosition* slide = m_twPos.Get()) {
        // The panel passes through its resting place rather than going back the way it came. With
        // a base x of 100 and a move of 50, opening runs from 150 to 100 and closing from 100 to
        // 50.
        slide->SetFrom(open ? m_BaseLocalPosition + m_MoveVec : m_BaseLocalPosition);
        slide->SetTo(open ? m_BaseLocalPosition : m_BaseLocalPosition - m_MoveVec);
        slide->ResetToBeginning();
        slide->SetEnabled(true);
    }
}

void NHeroDeckInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroDeckInfoGui::OnChange_TroopNo(int troopNo) {
    const auto index = static_cast<std::size_t>(std::max(0, troopNo - 1));
    // The toggle's own value decides, so a call for a toggle that was just switched off leaves the
    // selected troop alone. Numbers 0 and 1 both mean the first toggle.
    const bool switchedOn = index < m_PartySelectBtnGroup.size() && m_PartySelectBtnGroup[index] &&
                            m_PartySelectBtnGroup[index]->Value();
    if (switchedOn) {
        const int no = troopNo == 0 ? 1 : troopNo;
        if (no > kDeckTroopMax) {
            eng::Log::Info("SetDeckInfoGui::troopIdxs({}) over limit.", no);
            return;
        }
        // The number is stored before the redraw because SetDeckInfoGui fetches the heroes by the
        // stored selection, not by its argument.
        NCardTroopInven::SetSelectedTroopsNo(no);
        // An out-of-date troop is asked for first; its reply redraws the panel.
        if (!NCardTroopInven::Request_TroopsInfo(TroopType::Troop_Base)) {
            UpdateChangeTroopNo(static_cast<NTroopsNo>(no));
        }
    }
    // A filled list means the slot widgets are in use. They are rebuilt because another troop may
    // have another formation, with other positions.
    if (!m_TroopInGuiList.empty()) {
        UpdateTroopIn();
    }
}

void NHeroDeckInfoGui::UpdateChangeTroopNo(NTroopsNo troopNo) {
    SetDeckInfoGui(troopNo, 0);
    if (NHeroManager* heroScene = NHeroManager::sm_Instance.Get()) {
        heroScene->SetSpawnDeckList(troopNo, 0);
    }
    NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
    // The ability panel is reached through the root, so a non-null panel also vouches for the root
    // used two lines below.
    if (NHeroDeckAbilityGui* ability = root ? root->m_HeroDeckAbilityGui.Get() : nullptr) {
        ability->UpdateHeroDeckAbilityGui(GetTroopType(), false);
        root->UpdateCampType();
    }
    if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        list->UpdateHeroDeckEmphasis();
    }
}

TroopType NHeroDeckInfoGui::GetTroopType() const {
    NHeroManager* heroScene = NHeroManager::sm_Instance.Get();
    return heroScene ? heroScene->GetTroopType() : TroopType::None;
}

void NHeroDeckInfoGui::SetDeckInfoGui(NTroopsNo troopNo, std::uint8_t /*deck_slot_pos*/) {
    if (m_CampDeckList.empty()) {
        eng::Log::Error("SetDeckInfoGui::troopIdxs() - m_CampDeckList is null");
        return;
    }
    const NTroopsNo no = troopNo == NTroopsNo::TroopsNo_None ? NTroopsNo::TroopsNo_1 : troopNo;
    if (static_cast<int>(no) > kDeckTroopMax) {
        eng::Log::Error("SetDeckInfoGui::troopIdxs({}) over limit.", eng::EnumToString(no));
        return;
    }
    const TroopType type = GetTroopType();
    // The troopNo argument has only been range-checked by now; whose heroes appear depends on
    // SelectedTroopsNo, which callers must set first.
    const NTroopDic::CardList heroes =
        NCardTroopInven::TroopDic().GetDeckCardArray(type, NCardTroopInven::SelectedTroopsNo());
    eng::SceneObject* cards = m_CampDeckList[0].Get();
    if (heroes.empty() || !cards || !cards->ActiveInHierarchy()) {
        return;
    }
    const std::vector<NUpdateCardInstInfo*> widgets =
        cards->GetComponentsInChildren<NUpdateCardInstInfo>(true);
    // Cleared, not only emptied: a slot the troop no longer fills must stop showing the hero who left.
    for (NUpdateCardInstInfo* widget : widgets) {
        widget->SetCard_Inst(nullptr);
        widget->InitCardInfo();
    }
    for (const NTroopDic::CardPtr& hero : heroes) {
        const int slot = hero->GetDeckSlotPos(type);
        // The order of the widgets in the hierarchy is the slot order: slot 1 goes to widget 0 and
        // slot 5 to widget 4. A slot beyond the last widget is left out.
        const auto index = static_cast<std::size_t>(std::max(0, slot - 1));
        if (index < widgets.size()) {
            widgets[index]->SetCard_Inst(hero);
        }
    }
}

void NHeroDeckInfoGui::ClearTroopInGuiList() {
    for (const eng::Ref<eng::SceneObject>& widget : m_TroopInGuiList) {
        if (eng::SceneObject* object = widget.Get()) {
            eng::World::Destroy(object);
        }
    }
    // Emptying the list matters beyond the destroyed objects, since OnChange_TroopNo reads a
    // non-empty list as widgets in use.
    m_TroopInGuiList.clear();
}

void NHeroDeckInfoGui::UpdateTroopIn() {
    // The old widgets go first, so each early return below leaves none standing over outdated
    // positions.
    ClearTroopInGuiList();
    if (m_CampDeckList.empty()) {
        eng::Log::Error("UpdateTroopIn::m_CampDeckList is null.");
        return;
    }
    // A template set directly wins; the path is looked up when there is none.
    std::optional<NObjectTemplate> widget = m_HeroTroopInGui;
    if (!widget && !m_HeroTroopInGuiPath.empty()) {
        widget = NObjectTemplate::Find(m_HeroTroopInGuiPath);
    }
    if (!widget) {
        return;
    }
    // The slot widgets stand over the formation positions of the live deck scene only.
    const NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get();
    NFormationType formation = NCardTroopInven::GetCampFormation(
        NCardTroopInven::SelectedTroopType(), static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()), 0);
    // A troop without a stored formation is laid out as 3-2 here, so that its slots still have
    // positions.
    if (formation == NFormationType::FormationType_None) {
        formation = NFormationType::FormationType_32;
    }
    const auto* positions = deckScene ? deckScene->GetCampObjList(formation) : nullptr;
    if (!positions) {
        return;
    }
    // An empty position is passed over but still counted. Positions A, empty, C give widgets for
    // slots 1 and 3, which keeps the slot numbers true to the formation.
    for (std::size_t i = 0; i < positions->size(); ++i) {
        eng::SceneObject* position = (*positions)[i].Get();
        if (!position) {
            continue;
        }
        NSceneRootGuiBase* screen = NSceneRootGuiBase::sm_BaseInstance.Get();
        eng::SceneObject* slot = NGuiBase::AddChild(screen ? &screen->Owner() : nullptr, *widget, false);
        if (!slot) {
            continue;
        }
        if (auto* troopIn = slot->GetComponent<NHeroTroopInGui>()) {
            troopIn->m_AttachObj = eng::Ref<eng::SceneObject>(position);
            troopIn->InitTroopIn(static_cast<int>(i) + 1, NTroopsNo::TroopsNo_None);
        }
        // The widget is recorded even if it lacks NHeroTroopInGui, so that ClearTroopInGuiList can
        // destroy it later.
        m_TroopInGuiList.emplace_back(slot);
    }
}

void NHeroDeckInfoGui::ChangeTroopIn() {
    // One active widget is enough for a rebuild. With none, nothing happens, so this call does not
    // bring up slot widgets that were not showing.
    const bool shown = std::any_of(m_TroopInGuiList.begin(), m_TroopInGuiList.end(),
                                   [](const eng::Ref<eng::SceneObject>& w) { return w && w->ActiveSelf(); });
    if (shown) {
        UpdateTroopIn();
    }
}

// Matches the slot number each widget reports, not its place in the list, because skipped
// positions make the two differ. Returns null when no widget has that slot.
NHeroTroopInGui* NHeroDeckInfoGui::FindHeroTroopInGui(int slot) const {
    for (const eng::Ref<eng::SceneObject>& widget : m_TroopInGuiList) {
        NHeroTroopInGui* troopIn = widget ? widget->GetComponent<NHeroTroopInGui>() : nullptr;
        if (troopIn && troopIn->DeckSlot() == slot) {
            return troopIn;
        }
    }
    return nullptr;
}

void NHeroDeckInfoGui::OnToggle_TroopEdit() {
    NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get();
    // The edit mode follows the toggle both ways; without a live deck scene the click has no
    // effect.
    if (m_tgTroopEdit && deckScene) {
        deckScene->SetDeckEditMode(m_tgTroopEdit->Value());
    }
}
