/*
 * Fills a troop automatically. The deck type and formation give a default role for each slot,
 * which the player may change one by one. A run then walks the hero grades from 6 down to 1, picks
 * the best-scoring hero for each slot's role, and sends the result as one troop change. The run is
 * spread over many frames and reads the deck type and m_AutoRolTypeList as it goes; m_IsAutoDeck
 * marks it as going and stays set, because the run ends by closing the dialog. One unit,
 * m_ScoreUnit, is reused to rate the heroes and destroyed afterwards.
 */
#include "client/heroes/NPanelAutoDeckDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/effects/NParamComp.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NAutoDeckTroop.h"
#include "client/heroes/NPanelAutoRolDlg.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetTroopCardChange.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace {

using Rol = NPanelAutoDeckDlg::NAutoRolType;
using Deck = NPanelAutoDeckDlg::NAutoDeckType;
constexpr Rol T = Rol::rol_tanker, M = Rol::rol_melee, AD = Rol::rol_ad, AP = Rol::rol_ap,
              S = Rol::rol_support;

// Default roles by deck type (rows) and formation 32, 23, 41, 14 (columns).
constexpr std::array<std::array<std::array<Rol, 5>, 4>, 4> kTroopRoles{{
    {{{T, T, AD, S, AP}, {T, M, T, AD, AP}, {T, AD, AD, S, AP}, {M, T, T, M, AD}}},
    {{{T, T, AD, AD, AD}, {T, T, T, AD, AD}, {T, AD, AD, AD, AD}, {T, T, T, T, AD}}},
    {{{T, T, AP, AP, AP}, {T, T, T, AP, AP}, {T, AP, AP, AP, AP}, {T, T, T, T, AP}}},
    {{{T, T, M, M, S}, {T, T, T, M, S}, {T, M, M, M, S}, {T, T, T, T, S}}},
}};
// The same rows and columns as above, with three slots instead of five.
constexpr std::array<std::array<std::array<Rol, 3>, 4>, 4> kInvadeRoles{{
    {{{T, AD, AP}, {T, M, AD}, {AD, AD, AP}, {M, T, T}}},
    {{{T, AD, AD}, {T, T, AD}, {AD, AD, AD}, {AD, AD, AD}}},
    {{{T, AP, AP}, {T, T, AP}, {AP, AP, AP}, {AP, AP, AP}}},
    {{{T, T, M}, {T, T, T}, {T, T, M}, {T, T, M}}},
}};

// Looks up a role with the deck type counted from 0 but formation and slot counted from 1. Deck
// type 0, formation 2 and slot 2 read table[0][1][1], which is the melee role in both tables.
// Anything outside the table gives rol_ad instead of reading past it.
template <std::size_t N>
Rol TableRole(const std::array<std::array<std::array<Rol, N>, 4>, 4>& table, Deck deck,
              NFormationType formation, int slot) {
    const int f = static_cast<int>(formation) - 1;
    const int d = static_cast<int>(deck);
    if (f < 0 || f >= 4 || d < 0 || d >= 4 || slot < 1 || slot > static_cast<int>(N)) {
        return Rol::rol_ad;
    }
    return table[static_cast<std::size_t>(d)][static_cast<std::size_t>(f)]
                [static_cast<std::size_t>(slot - 1)];
}

// A hero without a data row has grade 0, which the run's loop from 6 to 1 never reaches, so such a
// hero is not placed.
int InitGrade(const NCardInstance& hero) {
    return hero.CardData() ? hero.CardData()->m_InitGrade : 0;
}

int CardGroup(const NCardInstance& hero) {
    return hero.CardData() ? hero.CardData()->m_CardGroup : 0;
}

// Two heroes clash when they are the same card or share a card group, so two copies of one hero
// cannot stand in a troop together. Heroes without a data row all have group 0 and therefore clash
// with each other.
bool SameFamily(const NTroopDic::CardList& heroes, const NCardInstance& hero) {
    return std::any_of(heroes.begin(), heroes.end(), [&](const NTroopDic::CardPtr& other) {
        return other->CardSeq() == hero.CardSeq() || CardGroup(*other) == CardGroup(hero);
    });
}

// The country the enemy guild banned while a war is readied or fought; None otherwise.
NCountry GuildWarBannedCountry() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds ||
        (guilds->WarState() != NGuildWarState::Ready && guilds->WarState() != NGuildWarState::War) ||
        !guilds->GuildWarInst()) {
        return NCountry::None;
    }
    return guilds->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_ban_country;
}

}  // namespace

void NPanelAutoDeckDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelAutoDeckDlg>(this);
}

void NPanelAutoDeckDlg::Start() {
    NGuiBase::Start();
    // The builder fills the troop, so the hero screen shows the troop, not one hero's detail, beneath it.
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    if (root && root->HeroDetailMode() == NHeroDetailMode::Detail) {
        root->SetHeroDetailMode(NHeroDetailMode::Deck, true, false);
    }
    // The calculation notice is shown only while a run is going.
    if (eng::SceneObject* calc = m_CalcObj.Get()) {
        calc->SetActive(false);
    }
    UpdateAutoDeckDlg();
}

void NPanelAutoDeckDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Covers a run cut short before its own cleanup: the rating unit is an object of its own that
    // this dialog created and has to destroy.
    if (NPlayer* unit = m_ScoreUnit.Get()) {
        eng::World::Destroy(&unit->Owner());
    }
    // Leaves sm_Instance alone when another dialog has taken it over.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NPanelAutoDeckDlg::NAutoRolType NPanelAutoDeckDlg::GetAutoRolType(NAutoDeckType deckType,
                                                                  NFormationType formation, int slot) {
    return TableRole(kTroopRoles, deckType, formation, slot);
}

NPanelAutoDeckDlg::NAutoRolType NPanelAutoDeckDlg::GetAutoRolTypeForInvade(NAutoDeckType deckType,
                                                                           NFormationType formation,
                                                                           int slot) {
    return TableRole(kInvadeRoles, deckType, formation, slot);
}

NPanelAutoDeckDlg::NAutoRolType NPanelAutoDeckDlg::GetAutoRolType(int slot) const {
    return GetAutoRolType(m_SelectAutoDeckType, NCardTroopInven::GetCampFormation(), slot);
}

NPanelAutoDeckDlg::NAutoRolType NPanelAutoDeckDlg::GetAutoRolTypeForInvade(int slot) const {
    return GetAutoRolTypeForInvade(m_SelectAutoDeckType, NCardTroopInven::GetCampFormation(), slot);
}

bool NPanelAutoDeckDlg::IsInvadeScene() {
    const NSession* session = NSession::Existing();
    // Without a session the dialog works as for a normal troop.
    return session && session->CurrentStage() == NSceneStage::SceneStage_Invade;
}

// Turns on every panel of one list and hides the whole other list; picking the one panel for the
// formation is left to the caller.
void NPanelAutoDeckDlg::ShowBaseTroop(bool isBase) {
    for (const auto& panel : m_AutoDeckTroopList) {
        if (panel) {
            panel->Owner().SetActive(isBase);
        }
    }
    for (const auto& panel : m_AutoDeckInvadeTroopList) {
        if (panel) {
            panel->Owner().SetActive(!isBase);
        }
    }
}

// Rebuilds the role list from the defaults, so roles the player changed by hand are lost when the
// deck type changes. It then shows the panel of the current formation and draws the roles on it.
void NPanelAutoDeckDlg::UpdateAutoDeckDlg() {
    m_AutoRolTypeList.clear();
    const bool invade = IsInvadeScene();
    const std::vector<eng::Ref<NAutoDeckTroop>>& panels = invade ? m_AutoDeckInvadeTroopList : m_AutoDeckTroopList;
    const NSession* session = NSession::Existing();
    const NFormationType formation = NCardTroopInven::GetCampFormation(
        session ? session->GetStageTroopType() : TroopType::Troop_Base, m_SelectedTroopsNo, 0);
    // Formations count from 1 and panels from 0. A formation of 0 wraps round to a huge index,
    // which the size check below turns into no panel.
    const auto shown = static_cast<std::size_t>(formation) - 1;
    const int slots = static_cast<int>(invade ? NConstantsCS::Troops::Invade_Troop_Member_Max
                                              : NConstantsCS::Troops::Troop_Member_Max);
    // A dialog without its panels (a bare one) still takes the default roles of every slot.
    const NAutoDeckTroop* panel = shown < panels.size() ? panels[shown].Get() : nullptr;
    // The number of icons on the panel decides how many roles there are, and the run visits no
    // more slots in a grade than that.
    const int roles = panel ? static_cast<int>(panel->m_SpRol.size()) : slots;
    for (int slot = 1; slot <= roles; ++slot) {
        m_AutoRolTypeList.push_back(invade ? GetAutoRolTypeForInvade(slot) : GetAutoRolType(slot));
    }
    if (panels.empty()) {
        return;
    }
    // The order matters: this switches on all panels of the current mode, the loop leaves only the
    // formation's panel on, and DrawRoles fills active panels only.
    ShowBaseTroop(!invade);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i]) {
            panels[i]->Owner().SetActive(i == shown);
        }
    }
    DrawRoles();
}

void NPanelAutoDeckDlg::DrawRoles() {
    for (const auto* panels : {&m_AutoDeckTroopList, &m_AutoDeckInvadeTroopList}) {
        for (const auto& panel : *panels) {
            if (!panel || !panel->Owner().ActiveSelf()) {
                continue;
            }
            // Stops at the shorter of the two lists, since a panel may have more or fewer icons
            // than there are roles.
            for (std::size_t j = 0; j < panel->m_SpRol.size() && j < m_AutoRolTypeList.size(); ++j) {
                if (eng::GuiSprite* icon = panel->m_SpRol[j].Get()) {
                    // The sprite is looked up by the enumerator's own name, so renaming a role
                    // also changes which picture is asked for.
                    icon->SetSpriteName(eng::EnumToString(m_AutoRolTypeList[j]));
                }
            }
        }
    }
}

void NPanelAutoDeckDlg::SetAutoDeckType(NAutoDeckType type) {
    // A run reads the type and the roles again for each slot across frames, so a change now would
    // mix two deck types in one troop.
    if (m_IsAutoDeck) {
        return;
    }
    m_SelectAutoDeckType = type;
    UpdateAutoDeckDlg();
}

void NPanelAutoDeckDlg::OnToggle_AutoDeckType(eng::GuiToggle* tg) {
    // Switching to another type also reports the toggle that goes off; only the one now on sets
    // the type.
    if (!tg || !tg->Value()) {
        return;
    }
    if (const NParamComp* param = tg->Owner().GetComponent<NParamComp>()) {
        SetAutoDeckType(static_cast<NAutoDeckType>(param->m_ParamA));
    }
}

void NPanelAutoDeckDlg::OnClick_OpenRolDlg(int slot) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* dialog =
        manager ? manager->PushDialog(kAutoRolDlgPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    if (auto* roles = dialog ? dialog->GetComponent<NPanelAutoRolDlg>() : nullptr) {
        // The role dialog has to know the slot, counted from 1, so that the choice can come back
        // through SetAutoRolTypeList.
        roles->SetSelectSlot(slot);
    }
}

void NPanelAutoDeckDlg::SetAutoRolTypeList(int slot, NAutoRolType autoRolType) {
    // A slot outside the list is ignored. A valid one changes just its own entry, so slot 3 writes
    // index 2 and the other roles stay.
    const int index = slot - 1;
    if (index < 0 || index >= static_cast<int>(m_AutoRolTypeList.size())) {
        return;
    }
    m_AutoRolTypeList[static_cast<std::size_t>(index)] = autoRolType;
    DrawRoles();
}

void NPanelAutoDeckDlg::OnClick_AutoDeck() {
    // A run already going would fill the same troop a second time from a stale deck.
    if (!m_IsAutoDeck) {
        StartTask(AutoDeckCo(false));
    }
}

void NPanelAutoDeckDlg::OnClick_AutoDeckAll() {
    if (!m_IsAutoDeck) {
        // True makes the run start from an empty troop, so heroes already placed compete for their
        // slots again.
        StartTask(AutoDeckCo(true));
    }
}

// Rates a hero for a role by building it on a shared unit without a model and adding bonuses to
// its battle ability. A projectile Mage with ability 5000 and 300 ap scores 5000 + 2000 + 800 +
// 300 = 8100 for rol_ap; with 50 ad it scores 5000 + 2000 + 50 = 7050 for rol_ad. The result is
// kept per card and role, because sorting asks for the same score many times.
std::int64_t NPanelAutoDeckDlg::RoleScore(const NTroopDic::CardPtr& hero, NAutoRolType role) {
    const auto key = std::make_pair(hero->CardSeq(), role);
    if (auto known = m_RoleScores.find(key); known != m_RoleScores.end()) {
        return known->second;
    }
    NPlayer* unit = m_ScoreUnit.Get();
    if (!unit) {
        eng::SceneObject* object = NCardData::CreatePlayer();
        unit = object ? object->GetComponent<NPlayer>() : nullptr;
        // This 0 is not stored as a score; FindBestCardInst sees the failure by m_ScoreUnit still
        // being empty.
        if (!unit) {
            return 0;
        }
        m_ScoreUnit = eng::Ref<NPlayer>(unit);
    }
    // The unit is built on a copy of the card instance rather than on the object the inventory
    // holds. Building comes first because the ability and stats below are read from the unit.
    unit->BuildPlayerNoModel(std::make_shared<NCardInstance>(*hero));
    unit->SetTeamFlag(NTeamFlag::User);
    NAbilityBase* stats = unit->m_Ability.Get();
    const std::int64_t power =
        NCardManager::GetCardBattleAbility(hero.get(), unit, {}, NTeamFlag::User, false);
    const NTargetingType targeting =
        hero->CardData() ? hero->CardData()->GetBaseTargetingType() : NTargetingType::None;
    const bool melee = targeting == NTargetingType::Melee || targeting == NTargetingType::MeleeSpot;
    const bool projectile = targeting == NTargetingType::Projectile;
    const NJobType job = hero->GetJobType();
    const std::int64_t ad = stats ? stats->GetTotalAdMax() : 0;
    const std::int64_t ap = stats ? stats->GetTotalApMax() : 0;
    std::int64_t score = power;
    switch (role) {
        case Rol::rol_ad:
            score += (projectile ? 2000 : 0) + (job == NJobType::Hunter ? 800 : 0) + ad;
            break;
        case Rol::rol_ap:
            score += (projectile ? 2000 : 0) + (job == NJobType::Mage ? 800 : 0) + ap;
            break;
        case Rol::rol_support: {
            const std::int64_t support = NCardManager::GetCardSupportAbility(hero.get());
            score += (projectile ? 2000 : 0) + ap;
            // The support value counts in full for a Mage, who also gets 800, and for a Hunter,
            // but not for other jobs. A projectile Hunter with a support value of 400 gains 2000 +
            // ap + 400.
            score += job == NJobType::Mage ? 800 + support : (job == NJobType::Hunter ? support : 0);
            break;
        }
        case Rol::rol_tanker:
            score += (melee ? 2000 : 0) + (job == NJobType::Warrior ? 800 : 0);
            if (stats) {
                // Life is divided by ten so that it does not drown armor and resistance: 12000
                // life adds 1200. The first term is widened so that the sum is made in 64 bits.
                score += std::int64_t{stats->GetArmorMax()} + stats->GetTotalResistMax() +
                         stats->GetTotalLifeMax() / 10;
            }
            break;
        case Rol::rol_melee:
            score += (melee ? 2000 : 0) + (job == NJobType::Warrior ? 800 : 0) + ad + ap;
            // Both kinds of attack count here, so a melee hero is not marked down for using ap.
            break;
        default:
            break;
    }
    if (stats) {
        // The unit is used again for the next hero, so effects and buffs are cleared to keep them
        // out of that hero's score.
        stats->ClearAblilityEff();
        stats->ClearBuffInstALL();
    }
    m_RoleScores.emplace(key, score);
    return score;
}

// Decides whether a hero may join the troop being built. The deck passed in is the one under
// construction, so the answer for the same hero can change from slot to slot as heroes are added.
bool NPanelAutoDeckDlg::Eligible(const NCardInstance& hero, const NTroopDic::CardList& deckList,
                                 TroopType troopType, NTroopsNo troopsNo) const {
    if (hero.GetJobType() == NJobType::Core || hero.IsSendTroop() || hero.IsSendTraining() ||
        hero.GetPeriodEndCheck()) {
        return false;
    }
    // In the road trial a hero whose remaining hp rate is 0 cannot be placed.
    if (troopType == TroopType::Troop_RoadTrial && hero.m_NetCardInfo.road_trial_hp_rate == 0) {
        return false;
    }
    if (SameFamily(deckList, hero)) {
        return false;
    }
    // In an invade the troops fight side by side, so a hero's family may appear in only one of
    // them. The troop being filled is left out because deckList already stands for it, and a full
    // rebuild must be free to use its stored heroes again.
    if (IsInvadeScene()) {
        for (int no = 1; no <= static_cast<int>(NConstantsCS::Troops::Base_Troop_Max); ++no) {
            if (no != static_cast<int>(troopsNo) &&
                SameFamily(NCardTroopInven::TroopDic().GetDeckCardList(troopType, static_cast<NTroopsNo>(no)),
                           hero)) {
                return false;
            }
        }
    }
    return true;
}

// Returns the first hero of the list that may join, or null when none may. The list is the
// caller's own and is reordered in place.
NTroopDic::CardPtr NPanelAutoDeckDlg::FindBestCardInst(NAutoRolType autoRolType, NAutoRolType preRolType,
                                                       NTroopDic::CardList& allDeckList,
                                                       const NTroopDic::CardList& deckList,
                                                       TroopType troopType, NTroopsNo troopsNo) {
    if (allDeckList.empty()) {
        return nullptr;
    }
    // Without the unit template no hero can be rated, so none is chosen.
    RoleScore(allDeckList.front(), autoRolType);
    // The call above is made for its side effect of creating the unit; its score is simply kept
    // for later.
    if (!m_ScoreUnit) {
        return nullptr;
    }
    if (autoRolType != preRolType) {
        // Scores are worked out once per hero and role; equal scores keep the pool's order.
        std::stable_sort(allDeckList.begin(), allDeckList.end(),
                         [&](const NTroopDic::CardPtr& a, const NTroopDic::CardPtr& b) {
                             return RoleScore(a, autoRolType) > RoleScore(b, autoRolType);
                         });
    }
    // Eligibility is tested on the walk, not when the list is built, because each hero placed
    // rules out its family for the slots that follow.
    for (const NTroopDic::CardPtr& hero : allDeckList) {
        if (Eligible(*hero, deckList, troopType, troopsNo)) {
            return hero;
        }
    }
    return nullptr;
}

// Works in stages with frames between them: show the notice, collect the pool, choose heroes slot
// by slot, send the change, clean up and close. With allDeck false, heroes already in the troop
// keep their slots and only the gaps are filled; with true, the whole troop is chosen again.
eng::Task NPanelAutoDeckDlg::AutoDeckCo(bool allDeck) {
    m_IsAutoDeck = true;
    // Scores are valid for one run only, since a hero's stats may have changed since they were
    // worked out.
    m_RoleScores.clear();
    if (eng::SceneObject* calc = m_CalcObj.Get()) {
        calc->SetActive(true);
    }
    // Gives the notice a frame to appear before the heavy work begins.
    co_await eng::NextFrame{};

    NSession* session = NSession::Existing();
    const TroopType troopType = session ? session->GetStageTroopType() : TroopType::Troop_Base;
    // Copied so that the whole run fills the same troop, whatever is selected in later frames.
    const NTroopsNo troopsNo = m_SelectedTroopsNo;
    const bool invade = IsInvadeScene();
    NAutoRolType previous = Rol::rol_max;
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    NTroopDic::CardList deck = heroes.GetDeckCardList(troopType, troopsNo);
    co_await eng::NextFrame{};

    // The pool is a copy, so the filters below remove heroes from this run without touching the
    // troop inventory.
    NTroopDic::CardList pool = heroes.GetDeckCardList();
    if (troopType == TroopType::Troop_Dragon) {
        const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
        const NAttribute attribute =
            towers && towers->TowerData() ? towers->TowerData()->m_Attribute : NAttribute::None;
        if (attribute != NAttribute::None) {
            // Keeps heroes of the tower's attribute, and those of Nanuki and Collabo whatever
            // their attribute. A tower without an attribute filters nobody.
            std::erase_if(pool, [attribute](const NTroopDic::CardPtr& hero) {
                const NCardData* row = hero->CardData().get();
                return row && row->m_Attribute != attribute && row->m_Country != NCountry::Nanuki &&
                       row->m_Country != NCountry::Collabo;
            });
        }
    }
    if (troopType == TroopType::Troop_GuildWar) {
        const NCountry banned = GuildWarBannedCountry();
        if (banned != NCountry::None) {
            // Heroes of the country the enemy guild banned are taken out of the pool before any
            // slot is filled.
            std::erase_if(pool, [banned](const NTroopDic::CardPtr& hero) {
                const NCardData* row = hero->CardData().get();
                return row && row->m_Country == banned;
            });
        }
    }
    co_await eng::NextFrame{};

    // Taken before a full rebuild empties the deck, because the heroes left out of the new troop
    // are found by comparing with it.
    const NTroopDic::CardList before = deck;
    std::vector<NetTroopCardChange> changes;
    if (allDeck) {
        deck.clear();
    }
    const std::size_t troopMax =
        invade ? NConstantsCS::Troops::Invade_Troop_Member_Max : NConstantsCS::Troops::Troop_Member_Max;
    int slotCounter = 0;
    // The deck also counts heroes that need no change entry, so a troop of five with three heroes
    // in place has room for two more.
    auto room = [&] { return changes.size() < troopMax && deck.size() < troopMax; };
    auto listed = [&](const NTroopDic::CardPtr& hero) {
        return std::any_of(changes.begin(), changes.end(),
                           [&](const NetTroopCardChange& c) { return c.src_card_seq == hero->CardSeq(); });
    };
    // Grade comes before score: every slot is offered to grade 6 heroes first, and a lower grade
    // only gets what they leave. slotCounter is kept between grades, so the next grade goes on at
    // the slot where this one ran out.
    for (int grade = 6; grade >= 1 && room(); --grade) {
        NTroopDic::CardList gradeList;
        std::copy_if(pool.begin(), pool.end(), std::back_inserter(gradeList),
                     [grade](const NTroopDic::CardPtr& hero) { return InitGrade(*hero) == grade; });
        if (gradeList.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < troopMax && i < m_AutoRolTypeList.size() && room(); ++i) {
            // The tanker type fills from slot 1 upwards and the others from the last slot down, so
            // the highest grades go to the front or to the back. With five slots and the counter
            // at 0, that is slot 1 or slot 5.
            const int slot = m_SelectAutoDeckType == Deck::AutoDeck_Tanker
                                 ? slotCounter + 1
                                 : static_cast<int>(troopMax) - slotCounter;
            const bool anyChanged = std::any_of(deck.begin(), deck.end(), listed);
            // A hero's stored position is still the old one during a rebuild. If a hero stored in
            // slot 2 has been moved to slot 5, slot 2 would look occupied and be skipped, so the
            // test is dropped once a full rebuild has listed a change.
            if (!(allDeck && anyChanged)) {
                const bool occupied =
                    std::any_of(deck.begin(), deck.end(), [&](const NTroopDic::CardPtr& hero) {
                        return hero->GetDeckSlotPos(troopType, troopsNo) == slot;
                    });
                if (occupied) {
                    // An occupied slot is passed at once, without waiting for a frame.
                    ++slotCounter;
                    continue;
                }
            }
            const std::size_t roleIndex = static_cast<std::size_t>(slot - 1);
            const NAutoRolType role =
                roleIndex < m_AutoRolTypeList.size() ? m_AutoRolTypeList[roleIndex] : Rol::rol_tanker;
            const NTroopDic::CardPtr best =
                FindBestCardInst(role, previous, gradeList, deck, troopType, troopsNo);
            previous = role;
            if (best) {
                // Added at once so that the next search sees the hero's family as taken. The
                // counter moves only when a hero is found; otherwise the slot stays open for the
                // next grade.
                deck.push_back(best);
                ++slotCounter;
                // A hero already standing in this slot needs no entry in the request.
                if (best->GetDeckSlotPos(troopType, troopsNo) == slot) {
                    continue;
                }
                changes.push_back({best->CardSeq(), static_cast<std::uint8_t>(slot)});
            }
            // Spreads the searches over frames, so that rating and sorting many heroes does not
            // freeze the screen.
            co_await eng::NextFrame{};
        }
    }

    // Once anything changes, the request carries the whole troop, so heroes that stay are added
    // with their present slots. Two kept heroes and three new ones give three changes against a
    // deck of five, and the two are added here.
    if (!changes.empty() && changes.size() != deck.size()) {
        for (const NTroopDic::CardPtr& hero : deck) {
            if (!listed(hero)) {
                changes.push_back({hero->CardSeq(), hero->GetDeckSlotPos(troopType, troopsNo)});
            }
        }
    }
    if (!changes.empty()) {
        // Heroes of the troop that the new troop leaves out go as slot-0 entries of the one request, so
        // that no separate withdrawal can be answered after the troop-wide change.
        for (const NTroopDic::CardPtr& hero : before) {
            // Every hero of the new troop is listed by now, so one who is not has been dropped.
            // Inserting at the front puts the withdrawals ahead of the placements.
            if (!listed(hero)) {
                changes.insert(changes.begin(), NetTroopCardChange{hero->CardSeq(), 0});
            }
        }
        // Looked up again because frames have passed since the first time. The request runs as the
        // session's task, not the dialog's, since the dialog closes below.
        if ((session = NSession::Existing())) {
            session->StartTask(session->Process_TroopsCardChangeAll(troopType, troopsNo, &changes));
        }
    }
    if (NPlayer* unit = m_ScoreUnit.Get()) {
        eng::World::Destroy(&unit->Owner());
    }
    co_await eng::NextFrame{};
    if (eng::SceneObject* calc = m_CalcObj.Get()) {
        calc->SetActive(false);
    }
    co_await eng::NextFrame{};
    // The dialog closes even when nothing was changed. m_IsAutoDeck is still set, so a click
    // during these last frames cannot start another run.
    OnClick_Close();
}

void NPanelAutoDeckDlg::RegisterTemplates() {
    NObjectTemplate::Register(NConstants::NPanelAutoDeckDlg_Path, "UI", [](eng::SceneObject& root) {
        root.SetName("NPanelAutoDeckDlg");
        auto* dialog = root.AddComponent<NPanelAutoDeckDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 520);
        const auto button = [](eng::SceneObject& parent, const char* name, float x, float y, const char* term) {
            eng::GuiButton* made = NMessageBoxSlots::AddButton(parent, name, x, y, nullptr, "", "Label");
            // Cleared so that the handler the caller adds is the only one the button runs.
            made->onClick.clear();
            NMessageBoxSlots::ShowButtonTerm(*made, term);
            return made;
        };
        // The deck types: a toggle each, its parameter naming the type.
        static constexpr const char* kTypeTerms[] = {"Label_AutoDeck_Balans", "Label_AutoDeck_Ad",
                                                     "Label_AutoDeck_Ap", "Label_AutoDeck_Tanker"};
        // The loop index is the deck type itself: it picks the caption, goes into m_ParamA and
        // ends up as the row in the role tables. The order of kTypeTerms therefore has to match
        // the order of the types.
        for (int type = 0; type < 4; ++type) {
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(
                root, "TgDeckType" + std::to_string(type + 1), -270.0f + 180.0f * type, 200.0f, 46);
            toggle->Owner().AddComponent<NParamComp>()->m_ParamA = type;
            // The dialog opens on the balanced type: its toggle shows it chosen.
            toggle->SetStartsActive(type == 0);
            NMessageBoxSlots::AddLabel(toggle->Owner(), "Label", 0.0f)->SetText(NUtil::Localize(kTypeTerms[type]));
            // Holds references to the dialog and the toggle, so a late change after either is gone
            // does nothing.
            toggle->onChange.emplace_back([dialog = eng::Ref<NPanelAutoDeckDlg>(dialog),
                                           tg = eng::Ref<eng::GuiToggle>(toggle)] {
                if (NPanelAutoDeckDlg* shown = dialog.Get()) {
                    shown->OnToggle_AutoDeckType(tg.Get());
                }
            });
        }
        // A panel per formation, one role icon and its button per slot.
        const auto panels = [&](std::vector<eng::Ref<NAutoDeckTroop>>& list, const char* name, int slots) {
            // Panels are added in formation order, because UpdateAutoDeckDlg finds the one to show
            // at index formation - 1.
            for (int formation = 1; formation <= 4; ++formation) {
                eng::SceneObject* object =
                    NMessageBoxSlots::AddChild(root, name + std::to_string(formation), 0.0f, 40.0f);
                auto* panel = object->AddComponent<NAutoDeckTroop>();
                for (int slot = 1; slot <= slots; ++slot) {
                    eng::SceneObject* icon = NMessageBoxSlots::AddChild(*object, "SpRol" + std::to_string(slot),
                                                                         -360.0f + 180.0f * slot, 40.0f);
                    auto* sprite = icon->AddComponent<eng::GuiSprite>();
                    sprite->SetDimensions(80, 80);
                    panel->m_SpRol.emplace_back(sprite);
                    button(*object, ("Btn_Rol" + std::to_string(slot)).c_str(), -360.0f + 180.0f * slot, -40.0f,
                           "Label_AutoDeck_Role")
                        ->onClick.emplace_back([dialog = eng::Ref<NPanelAutoDeckDlg>(dialog), slot] {
                            if (NPanelAutoDeckDlg* shown = dialog.Get()) {
                                shown->OnClick_OpenRolDlg(slot);
                            }
                        });
                }
                // All panels start hidden; UpdateAutoDeckDlg switches on the one that fits the
                // formation and mode.
                object->SetActive(false);
                list.emplace_back(panel);
            }
        };
        // The slot count passed here sets the number of icons, and through it the number of roles
        // the dialog works with.
        panels(dialog->m_AutoDeckTroopList, "AutoDeckTroop", static_cast<int>(NConstantsCS::Troops::Troop_Member_Max));
        panels(dialog->m_AutoDeckInvadeTroopList, "AutoDeckInvadeTroop",
               static_cast<int>(NConstantsCS::Troops::Invade_Troop_Member_Max));
        eng::SceneObject* calc = NMessageBoxSlots::AddChild(root, "CalcObj", 0.0f, -120.0f);
        NMessageBoxSlots::AddLabel(*calc, "TxCalc", 0.0f)->SetText(NUtil::Localize("Label_AutoDeck_Calc"));
        dialog->m_CalcObj = eng::Ref<eng::SceneObject>(calc);
        NMessageBoxSlots::ShowButtonTerm(
            *NMessageBoxSlots::AddButton(root, "Btn_AutoDeck", -200.0f, -200.0f, dialog, "OnClick_AutoDeck", "Label"),
            "Label_AutoDeck_Fill");
        NMessageBoxSlots::ShowButtonTerm(*NMessageBoxSlots::AddButton(root, "Btn_AutoDeckAll", 0.0f, -200.0f, dialog,
                                                                      "OnClick_AutoDeckAll", "Label"),
                                         "Label_AutoDeck_All");
        NMessageBoxSlots::ShowButtonTerm(
            *NMessageBoxSlots::AddButton(root, "Btn_Close", 200.0f, -200.0f, dialog, "OnClick_Close", "Label"),
            "Label_Close");
    });
    NObjectTemplate::Register(kAutoRolDlgPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NPanelAutoRolDlg");
        auto* dialog = root.AddComponent<NPanelAutoRolDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 240);
        struct Role {
            const char* name;
            const char* operation;
            const char* term;
        };
        // Each row ties a button to an operation found by its name, so the spelling here must
        // match the method in NPanelAutoRolDlg. The buttons stand 170 apart, from -340 to 340, so
        // a sixth row would need a new spacing to stay centred.
        static constexpr Role kRoles[] = {{"Btn_Melee", "OnClick_Rolo_Melee", "Label_Rol_Melee"},
                                          {"Btn_Ad", "OnClick_Rolo_Ad", "Label_Rol_Ad"},
                                          {"Btn_Ap", "OnClick_Rolo_Ap", "Label_Rol_Ap"},
                                          {"Btn_Support", "OnClick_Rolo_Support", "Label_Rol_Support"},
                                          {"Btn_Tanker", "OnClick_Rolo_Tanker", "Label_Rol_Tanker"}};
        for (std::size_t i = 0; i < std::size(kRoles); ++i) {
            NMessageBoxSlots::ShowButtonTerm(*NMessageBoxSlots::AddButton(root, kRoles[i].name,
                                                                          -340.0f + 170.0f * static_cast<float>(i),
                                                                          0.0f, dialog, kRoles[i].operation, "Label"),
                                             kRoles[i].term);
        }
    });
}

