/*
 * Turns the player's hero cards into a scrollable grid of card widgets, filtered, grouped, sorted
 * and, if wanted, folded to one card per family. A refresh runs from UpdateGui through
 * UpdateHeroDeckInven, which either asks the session for fresh data or goes on to
 * UpdateHeroDeckInvenBySession; there the sort controls are read, the cards classified and sorted,
 * and the rows added. The selection and the sorted order live in NCardTroopInven and the saved
 * choices in NConfigManager, so both outlast a rebuild. On the hero stage a rebuild does nothing
 * until Start has opened its gate. The remaining methods look up, refresh, remove or bulk-select
 * single rows without a rebuild.
 */
#include "client/heroes/NHeroDeckInvenGui.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NHeroGradeFilter.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextCollator.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <set>

namespace {

using GameSort::SortTool;
using SortType = GameSort::SortType;

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool InAnyTroop(const NCardInstance& hero) {
    return hero.BaseInfo().InTroopCheck();
}

// The hero's stat for a stat sort: its compare player's total when one is given, else the row's initial
// value (no factor).
std::optional<double> StatOf(SortType type, const NCardInstance& hero, NPlayer* player) {
    // The card row and its ability row are dereferenced unchecked, so a caller must have tested
    // both, as MakeSortEntry does.
    const NAbilityData& row = *hero.CardData()->m_AbilityData();
    NAbilityBase* ability = nullptr;
    if (player) {
        // One player is rebuilt for each hero from a copy of its card, so the totals read below
        // belong to this hero alone and must be taken out before the next build.
        player->BuildPlayerNoModel(std::make_shared<const NCardInstance>(hero));
        ability = player->m_Ability.Get();
    }
    switch (type) {
        case SortType::Attack:
            return ability ? ability->GetTotalAdMax() : row.m_InitAD;
        case SortType::Magic:
            return ability ? ability->GetTotalApMax() : row.m_InitAP;
        case SortType::Defence:
            return ability ? ability->GetTotalArmorMax() : row.m_InitArmor;
        case SortType::Regist:
            return ability ? ability->GetTotalResistMax() : row.m_InitResist;
        case SortType::Life:
            return ability ? static_cast<double>(ability->GetTotalLifeMax())
                           : static_cast<double>(row.m_InitHP);
        case SortType::Mana:
            return ability ? ability->GetTotalManaMax() : row.m_InitMana;
        case SortType::Critical:
            return ability ? ability->GetTotalFatalChanceMax() : row.m_InitFatalChance;
        // Sorts without a stat give no value; MakeSortEntry stores 0 for them, and CompareEntries
        // does not read the stat in those sorts.
        default:
            return std::nullopt;
    }
}

// Three-way comparison in which the larger value is ahead: 5 against 3 gives 1, 3 against 5 gives
// -1, and equal values give 0, which lets the caller go on to its next key.
template <class T>
int LargerWins(const T& a, const T& b) {
    return a > b ? 1 : (a < b ? -1 : 0);
}

}  // namespace

void NHeroDeckInvenGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NHeroDeckInvenGui>(this);
}

void NHeroDeckInvenGui::Start() {
    NAddScrollViewItem::Start();
    UpdateInvenoGui();
    ShowSelectBox(false);
    // Outside the hero stage the saved order is neither restored nor, later on, written, and no
    // rebuild is asked for here.
    if (!IsHeroStage()) {
        return;
    }
    // Opens the gate in UpdateHeroDeckInvenBySession, which on the hero stage returns at once
    // while this is false. It has to come before the UpdateGui below, or that refresh would end
    // without building a row.
    m_bStageHeroUpdate = true;
    if (eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        toggle->Set(NConfigManager::HeroHighLow());
    }
    // The saved number is a sort type used as a position: the hero screen offers CardInvenDefault.
    const int saved = NConfigManager::HeroPopSort();
    // A saved number outside the popup's positions, for instance 12 with eight choices, is ignored
    // and the popup keeps the choice it has.
    if (eng::GuiPopupList* popup = m_PopupSort.Get();
        popup && saved >= 0 && saved < static_cast<int>(popup->Items().size())) {
        popup->SetValue(popup->Items()[static_cast<std::size_t>(saved)]);
    }
    // The first rebuild, now that the saved order stands: the refreshes asked before this step were
    // ignored, and a saved order equal to the popup's first choice changes no value that would ask again.
    UpdateGui();
}

void NHeroDeckInvenGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // The shared instance is released only if it still points here; a panel that has taken the
    // place in the meantime keeps it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // The selection list is shared and not owned by this panel, so it has to be emptied here or
    // the marks would carry over to whatever reads it next.
    NCardTroopInven::ClearSelectionCardList();
}

// Without a session the answer is false, so callers then behave as on any other stage.
bool NHeroDeckInvenGui::IsHeroStage() const {
    const NSession* session = NSession::sm_Session();
    return session && session->CurrentStage() == NSceneStage::SceneStage_Hero;
}

// Folding shows one card per m_CardGroup with the number of copies. It follows the saved overlap
// setting, but stays off without a session and on the visit stage whatever the setting says.
bool NHeroDeckInvenGui::FoldingOn() const {
    const NSession* session = NSession::sm_Session();
    return session && session->CurrentStage() != NSceneStage::SceneStage_VisitHero &&
           NConfigManager::CardOverlap();
}

// ---- configuration -------------------------------------------------------------------------------------

void NHeroDeckInvenGui::SetPoupList(const std::vector<SortType>* sortTypes) {
    // A null list or a missing popup leaves the current choices alone. m_SortTypes must stay in
    // step with the popup's items, because a rebuild turns the chosen item's position into the
    // sort type at the same position.
    eng::GuiPopupList* popup = m_PopupSort.Get();
    if (!sortTypes || !popup) {
        return;
    }
    m_SortTypes = *sortTypes;
    for (std::string& label : SortTool::FillSortPopup(*popup, m_SortTypes)) {
        m_CardInvenSortName.push_back(std::move(label));
    }
}

// None and repeated classes are dropped. PassesFilters hides a hero whose class is in this list;
// the rows already shown stay until the next rebuild.
void NHeroDeckInvenGui::SetExceptCardClass(NCardClass cardClass) {
    if (cardClass != NCardClass::None && !Holds(m_ExceptCardClass, cardClass)) {
        m_ExceptCardClass.push_back(cardClass);
    }
}

// Works at two moments: the stored guid keeps the hero out of later rebuilds, and the removal
// takes away a row that is already shown. Passing an empty guid replaces the old exclusion, but
// the earlier hero's row comes back only with a rebuild.
void NHeroDeckInvenGui::SetExceptCardGuid(std::string guid) {
    m_ExceptCardGuid = std::move(guid);
    if (!m_ExceptCardGuid.empty()) {
        RemoveCard(std::string_view(m_ExceptCardGuid));
    }
}

// This is a list of what may be shown, not of what is marked: once it holds 10 and 12, heroes with
// other card indexes are hidden. While it is empty it limits nothing.
void NHeroDeckInvenGui::SetSelectCardIndex(std::uint32_t cardIndex) {
    if (!Holds(m_SelectCardIndexs, cardIndex)) {
        m_SelectCardIndexs.push_back(cardIndex);
    }
}

// Adds a card group to those that may be shown. The list takes effect only while
// m_SelectGroupCheck is set as well.
void NHeroDeckInvenGui::SetSelectCardGroup(int cardGroup) {
    if (!Holds(m_SelectCardGroups, cardGroup)) {
        m_SelectCardGroups.push_back(cardGroup);
    }
}

void NHeroDeckInvenGui::SetSelectCardGroup(const std::vector<int>& cardGroups) {
    for (int group : cardGroups) {
        SetSelectCardGroup(group);
    }
}

// ---- order ---------------------------------------------------------------------------------------------

NHeroDeckInvenGui::SortEntry NHeroDeckInvenGui::MakeSortEntry(const NCardInstance* hero) const {
    // Gathers all the keys of one hero up front, so a sort builds the compare player and the
    // collation key once per hero instead of once per comparison. A hero lacking its card or
    // ability row is returned before it is marked valid.
    SortEntry entry;
    entry.hero = hero;
    if (!hero || !hero->CardData() || !hero->CardData()->m_AbilityData()) {
        return entry;
    }
    const NCardData& row = *hero->CardData();
    entry.valid = true;
    entry.nameKey = SortTool::NameCollator().SortKey(row.GetCardNameNS());
    // Player totals are used when both compare players are set, and each hero is then built on A.
    // If either is absent, the stats come from the ability row's initial values.
    NPlayer* player = m_ComparePlayerA && m_ComparePlayerB ? m_ComparePlayerA.Get() : nullptr;
    entry.stat = StatOf(m_SelectSort, *hero, player).value_or(0.0);
    entry.grade = row.m_InitGrade;
    entry.enhance = hero->GetCardEnhance();
    entry.level = hero->Level();
    entry.cardIndex = row.m_CardIndex;
    return entry;
}

// Returns a negative number when a belongs before b. The chosen sort decides first; ties then go
// to grade, enhancement, level, name and card index in that order. If either entry is invalid the
// result is 0, so SortCards must keep such entries out of its sort.
int NHeroDeckInvenGui::CompareEntries(const SortEntry& a, const SortEntry& b) const {
    if (!a.valid || !b.valid) {
        return 0;
    }
    // wins: 1 when a wins, -1 when b wins.
    const int cmp = eng::TextCollator::CompareKeys(a.nameKey, b.nameKey);
    int wins = 0;
    switch (m_SelectSort) {
        case SortType::Name:
            // The sign is turned round so that the lower collation key wins, in line with the
            // other cases where 1 stands for a win by a.
            wins = -cmp;
            break;
        case SortType::Elemental:
            wins = LargerWins(static_cast<int>(a.hero->CardData()->m_Attribute),
                              static_cast<int>(b.hero->CardData()->m_Attribute));
            break;
        case SortType::Job:
            wins = LargerWins(static_cast<int>(a.hero->CardData()->m_JobType),
                              static_cast<int>(b.hero->CardData()->m_JobType));
            break;
        case SortType::Attack:
        case SortType::Magic:
        case SortType::Defence:
        case SortType::Regist:
        case SortType::Life:
        case SortType::Mana:
        case SortType::Critical:
            wins = LargerWins(a.stat, b.stat);
            break;
        // Any other sort type, None among them, leaves wins at 0, so the order comes from the
        // tie-breakers below.
        default:
            break;
    }
    if (wins == 0) {
        wins = LargerWins(a.grade, b.grade);
    }
    if (wins == 0) {
        wins = LargerWins(a.enhance, b.enhance);
    }
    if (wins == 0) {
        wins = LargerWins(a.level, b.level);
    }
    if (wins == 0) {
        wins = -cmp;
    }
    // Copies of the same card with equal grade, enhancement and level still tie after this key;
    // the method then returns 0 and the sort may leave them in either order.
    if (wins == 0) {
        wins = LargerWins(a.cardIndex, b.cardIndex);
    }
    if (wins == 0) {
        return 0;
    }
    // The winner comes first while m_IsLow is true and last while it is false. With attack 300
    // against 200, wins is 1: m_IsLow true gives -1, so a goes first, and false gives 1, so a goes
    // after b. The flag also reverses the tie-breakers.
    return (wins > 0) == m_IsLow ? -1 : 1;
}

// Compares a single pair with freshly made entries. Each entry holds its own copy of the stat, so
// building the second hero on the same compare player does not disturb the first.
int NHeroDeckInvenGui::CardSort(const NCardInstance* c1, const NCardInstance* c2) const {
    return CompareEntries(MakeSortEntry(c1), MakeSortEntry(c2));
}

void NHeroDeckInvenGui::SortCards(CardList& cards) const {
    if (cards.size() < 2) {
        return;
    }
    std::vector<SortEntry> entries;
    entries.reserve(cards.size());
    for (std::size_t at = 0; at < cards.size(); ++at) {
        entries.push_back(MakeSortEntry(cards[at].get()));
        // Remembers the place in cards, since the entries get moved about while cards stays as it
        // is. If the entry with order 2 ends up first, cards[2] is moved to the front of the
        // result.
        entries.back().order = at;
    }
    // A hero without ability row ties with every other, which is no order a sort may be given: such heroes
    // keep their places after the sorted ones.
    const auto unsortable =
        std::stable_partition(entries.begin(), entries.end(), [](const SortEntry& e) { return e.valid; });
    // Stops at the first invalid entry, so the comparison sees valid ones alone and gives
    // std::sort the consistent order it requires.
    std::sort(entries.begin(), unsortable,
              [this](const SortEntry& a, const SortEntry& b) { return CompareEntries(a, b) < 0; });
    CardList sorted;
    sorted.reserve(cards.size());
    for (const SortEntry& entry : entries) {
        // Moving out is possible because each position occurs in exactly one entry; no pointer is
        // taken twice and none is lost.
        sorted.push_back(std::move(cards[entry.order]));
    }
    cards = std::move(sorted);
}

// ---- filters and groups --------------------------------------------------------------------------------

void NHeroDeckInvenGui::SetDutyFilter(const NHeroDutyFilter& duties) {
    // Copies the switches without refreshing, so a change shows with the next rebuild.
    // PassesFilters puts them together again in the same order.
    m_ExceptMasterCard = duties.masterCard;
    m_ExceptSendGuild = duties.sendGuild;
    m_ExceptSendTraining = duties.sendTraining;
    m_ExceptPeriod = duties.period;
    m_ExceptionMaxLevel = duties.maxLevel;
}

// A hero passes when no single reason hides it. Null heroes and heroes without a card row fail at
// once, which is why GetCardClassifying may use CardData on whatever passes.
bool NHeroDeckInvenGui::PassesFilters(const NCardInstance* hero) const {
    if (!hero || !hero->CardData()) {
        return false;
    }
    const NCardData& row = *hero->CardData();
    const int grade = hero->GetCardGrade();
    const NHeroDutyFilter duties{m_ExceptMasterCard, m_ExceptSendGuild, m_ExceptSendTraining, m_ExceptPeriod,
                                 m_ExceptionMaxLevel};
    // Several limits have a value that switches them off: a selected grade of 0 or less, a
    // selected enhancement below 1, and empty lists. The level limit is exclusive: with
    // m_ExceptUnderLevel at 10, a level 9 hero is hidden and a level 10 hero passes.
    return !(
        hero->CardGuid() == m_ExceptCardGuid || (m_ExceptionTroop && InAnyTroop(*hero)) ||
        duties.Hides(hero->BaseInfo(), hero->IsMasterCard(), hero->Level() >= hero->MaxLevel()) !=
            NHeroDuty::None ||
        (m_ExceptMercenary && hero->IsMercenary()) || (m_ExceptLockCard && hero->IsLock()) ||
        (m_ExceptMaxGrade && grade == static_cast<int>(NConstantsCS::Restriction::MaxCardGrade)) ||
        (m_ExceptEndPeriod && hero->GetPeriodEndCheck()) ||
        (!m_SelectCardIndexs.empty() &&
         !Holds(m_SelectCardIndexs, static_cast<std::uint32_t>(row.m_CardIndex))) ||
        (m_SelectCardGrade > 0 && grade != m_SelectCardGrade) || hero->Level() < m_ExceptUnderLevel ||
        (m_SelectCardEnhance >= 1 && hero->GetCardEnhance() != m_SelectCardEnhance) ||
        (!m_ExceptCardClass.empty() && Holds(m_ExceptCardClass, row.m_CardClass)) ||
        (!m_SelectCardGroups.empty() && m_SelectGroupCheck && !Holds(m_SelectCardGroups, row.m_CardGroup)));
}

// Tells whether the hero is placed in a troop of the type the current stage works with.
// AddBestCard uses it to keep such a hero visible when its family is folded. Without a session or
// without troop data the answer is false.
bool NHeroDeckInvenGui::InStageTroop(const NCardInstance& hero) const {
    const NSession* session = NSession::sm_Session();
    const TroopType stage = session ? session->GetStageTroopType() : TroopType::None;
    const NCardInfo& info = hero.BaseInfo();
    if (!info.card_troop_info) {
        return false;
    }
    for (const NetCardTroopInfo& troop : *info.card_troop_info) {
        if (troop.troop_type != stage || stage == TroopType::None) {
            continue;
        }
        // What counts as placed depends on the type: a road trial entry needs a remaining rate
        // other than 0, a base entry must be for the deck last used, and for other types an entry
        // of the type is enough.
        if (stage == TroopType::Troop_RoadTrial) {
            if (info.road_trial_hp_rate != 0) {
                return true;
            }
        } else if (stage == TroopType::Troop_Base) {
            if (static_cast<int>(troop.troop_no) == NConfigManager::LastDeck()) {
                return true;
            }
        } else {
            return true;
        }
    }
    return false;
}

// Folds one hero into its family. Each copy is counted, the first is shown, and a later one takes
// over only with a strictly higher m_InitGrade and while the shown one is not in the stage's
// troop. For copies of grade 3, 5 and 4 the second replaces the first, the third is just counted,
// and the count ends at 3. The result is true only for a replacement.
bool NHeroDeckInvenGui::AddBestCard(CardList& group, const CardPtr& hero, GroupCountMap& cardGroupCountMap,
                                    OverlapMap& card_overlap) {
    const int family = hero->CardData()->m_CardGroup;
    ++cardGroupCountMap[family];
    // The map spans all groups of one pass, so a family already shown in one group is recognised
    // when a copy arrives for another.
    const auto [shown, added] = card_overlap.try_emplace(family, hero);
    if (added) {
        group.push_back(hero);
        return false;
    }
    const CardPtr representative = shown->second;
    if (hero->CardData()->m_InitGrade <= representative->CardData()->m_InitGrade ||
        InStageTroop(*representative)) {
        return false;
    }
    // Searches just the group it was given; if the old representative sits elsewhere, nothing is
    // erased here and the caller deals with it.
    group.erase(std::remove(group.begin(), group.end(), representative), group.end());
    shown->second = hero;
    group.push_back(hero);
    return true;
}

void NHeroDeckInvenGui::GetCardClassifying(const CardList& card_all, Groups& groups,
                                           GroupCountMap& cardGroupCountMap) {
    if (card_all.empty()) {
        return;
    }
    const bool folding = FoldingOn();
    OverlapMap card_overlap;
    // Guards against the same instance appearing twice in the input, which would give a second row
    // or a count too high. The filters are tested first, so only heroes that pass are recorded.
    std::set<const NCardInstance*> listed;
    for (const CardPtr& hero : card_all) {
        if (!PassesFilters(hero.get()) || !listed.insert(hero.get()).second) {
            continue;
        }
        const NCardData& row = *hero->CardData();
        CardList* group = nullptr;
        // The first matching case wins, so an amplifier card that is also new goes to the
        // amplifier group. The first two cases depend on one-time flags that the caller clears
        // after the pass.
        if ((m_bFirstEnhanceAmpTopSort && row.m_EnhanceAmp > 1.0f) ||
            (m_bFirstExpAmpTopSort && row.m_ExpAmp > 1.0f)) {
            group = &groups.amp_cards;
        } else if (m_bFirstNewTopSort && hero->newCard) {
            // With a real sort chosen, heroes in troops and heroes sent away join other_cards, so
            // the sort runs across all of them. With None they get groups of their own, shown
            // ahead of the rest.
            group = &groups.new_cards;
        } else if (!InAnyTroop(*hero) || m_SelectSort != SortType::None) {
            const bool away = hero->IsSendTraining() || hero->IsSendTroop();
            group = !away || m_SelectSort != SortType::None ? &groups.other_cards : &groups.guild_in_cards;
        } else {
            group = &groups.troop_in_cards;
        }
        // Without folding neither the family map nor the counts are touched, and each hero that
        // passes gets its own row.
        if (!folding) {
            group->push_back(hero);
            continue;
        }
        // The copy has been counted inside AddBestCard by now, so leaving the loop step here loses
        // nothing from the family's number.
        if (!AddBestCard(*group, hero, cardGroupCountMap, card_overlap) || group != &groups.other_cards) {
            continue;
        }
        // The replaced representative may sit in an earlier group: the first copy of the family found there
        // leaves it.
        for (CardList* earlier :
             {&groups.amp_cards, &groups.new_cards, &groups.troop_in_cards, &groups.guild_in_cards}) {
            const auto found = std::find_if(earlier->begin(), earlier->end(), [&](const CardPtr& c) {
                return c->CardData()->m_CardGroup == row.m_CardGroup;
            });
            if (found != earlier->end()) {
                earlier->erase(found);
                break;
            }
        }
    }
}

NHeroDeckInvenGui::CardList NHeroDeckInvenGui::GetCardClassifyingList() const {
    // Applies the same filters as the grid but does not group, fold or sort: the result has each
    // passing copy, in the deck list's order.
    CardList passed;
    for (const CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
        if (PassesFilters(hero.get())) {
            passed.push_back(hero);
        }
    }
    return passed;
}

// Counts over the whole deck list whatever the filters hide. The grade compared is the instance's
// own, not the m_InitGrade that folding goes by.
int NHeroDeckInvenGui::GetItemCount(int group, int grade) const {
    int count = 0;
    for (const CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
        count += hero && hero->CardData() && hero->CardData()->m_CardGroup == group &&
                 hero->GetCardGrade() == grade;
    }
    return count;
}

// Hands out the shared list itself, so later changes to the selection are seen through the
// pointer. AddCardGui also accepts null and then marks nothing.
const std::vector<std::uint64_t>* NHeroDeckInvenGui::SelectedObjects() const {
    return &NCardTroopInven::SelectionCardList();
}

// ---- rebuild -------------------------------------------------------------------------------------------

void NHeroDeckInvenGui::UpdateHeroDeckInven() {
    // Outdated data is requested first and the method returns without drawing. With current data,
    // or with no session to ask, the grid is built straight from the local list.
    NSession* session = NSession::sm_Session();
    if (NCardTroopInven::DirtyFlag() && session) {
        session->StartTask(session->Process_CardInvenInfo());
        return;
    }
    UpdateHeroDeckInvenBySession(false);
}

// Nothing is awaited, so once the task runs the refresh goes through in one step. It is skipped
// while the data manager does not exist.
eng::Task NHeroDeckInvenGui::UpdateGuiCo() {
    if (NDataManager::sm_Instance) {
        UpdateHeroDeckInven();
    }
    co_return;
}

void NHeroDeckInvenGui::UpdateGui() {
    StartTask(UpdateGuiCo());
}

void NHeroDeckInvenGui::UpdateHeroDeckInvenBySession(bool /*bRefresh*/) {
    const bool heroStage = IsHeroStage();
    // Keeps early refreshes from reading the controls before Start has restored them, since the
    // lines below would save the controls' values over the player's saved order.
    if (heroStage && !m_bStageHeroUpdate) {
        return;
    }
    const bool overlap = NConfigManager::CardOverlap();
    if (eng::SceneObject* open = m_UICardOverlapOpenObj.Get()) {
        open->SetActive(overlap);
    }
    if (eng::SceneObject* close = m_UICardOverlapCloseObj.Get()) {
        close->SetActive(!overlap);
    }
    if (eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        // The toggle is the source of the direction, and m_IsLow keeps its value if there is none.
        // Only the hero stage saves it, so other screens cannot change the hero screen's setting.
        m_IsLow = toggle->Value();
        if (heroStage) {
            NConfigManager::SetHeroHighLow(m_IsLow);
        }
    }
    // Maps the popup's text to its position and that position to a sort type: the third item picks
    // m_SortTypes[2]. A text that is not found yields the item count, which the range check
    // rejects, leaving the sort as it was.
    if (eng::GuiPopupList* popup = m_PopupSort.Get(); popup && !popup->Value().empty()) {
        const auto& items = popup->Items();
        const auto at =
            static_cast<std::size_t>(std::find(items.begin(), items.end(), popup->Value()) - items.begin());
        if (at < items.size() && at < m_SortTypes.size() && m_SortTypes[at] != m_SelectSort) {
            m_SelectSort = m_SortTypes[at];
            if (heroStage) {
                NConfigManager::SetHeroPopSort(static_cast<int>(m_SelectSort));
            }
        }
    }
    const std::vector<std::uint64_t>* selecteds = SelectedObjects();
    UnActiveChild();
    Groups groups = AddClassifiedCards(NCardTroopInven::TroopDic().GetDeckCardList(), selecteds);
    const std::array<CardList*, 5> order{&groups.amp_cards, &groups.new_cards, &groups.troop_in_cards,
                                         &groups.guild_in_cards, &groups.other_cards};
    // Publishes the heroes in the order the grid shows them, while the hero root exists. The old
    // list must be emptied first because the groups are appended one after another.
    if (NSceneHeroRootGui::sm_Instance) {
        NCardTroopInven::ClearSortCardList();
        for (CardList* group : order) {
            NCardTroopInven::AddSortCard(*group);
        }
    }
    ResetPosition();
    UpdateHeroCounter();
}

NHeroDeckInvenGui::Groups NHeroDeckInvenGui::AddClassifiedCards(const CardList& heroes,
                                                                const std::vector<std::uint64_t>* selecteds) {
    Groups groups;
    GroupCountMap cardGroupCountMap;
    GetCardClassifying(heroes, groups, cardGroupCountMap);
    // These flags serve a single pass: they are cleared once the heroes are classified, and a
    // caller wanting the same heroes on top again has to set them before the next rebuild.
    m_bFirstEnhanceAmpTopSort = false;
    m_bFirstNewTopSort = false;
    m_bFirstExpAmpTopSort = false;
    const std::array<CardList*, 5> order{&groups.amp_cards, &groups.new_cards, &groups.troop_in_cards,
                                         &groups.guild_in_cards, &groups.other_cards};
    // Each group is sorted by itself, so a weak hero in an earlier group still stands before a
    // strong one in a later group.
    for (CardList* group : order) {
        SortCards(*group);
    }
    // AddCardGui adds to this number once per group, so it has to start from zero before the first
    // of the five calls.
    m_ViewHeroCount = 0;
    for (CardList* group : order) {
        AddCardGui(*group, selecteds, cardGroupCountMap);
    }
    return groups;
}

void NHeroDeckInvenGui::AddCardGui(const CardList& cards, const std::vector<std::uint64_t>* selecteds,
                                   const GroupCountMap& cardGroupCountMap) {
    if (cards.empty()) {
        return;
    }
    // Counts rows rather than copies: a folded family of three adds 1. UpdateHeroCounter uses the
    // sum to decide on the empty message.
    m_ViewHeroCount += static_cast<int>(cards.size());
    const bool folding = FoldingOn();
    for (const CardPtr& hero : cards) {
        if (!hero || !hero->CardData()) {
            continue;
        }
        NUpdateCardInstInfo* card = AddItemSelf<NUpdateCardInstInfo>();
        if (!card) {
            continue;
        }
        // The count is switched off first and turned on again below only for a folded family.
        card->m_bShwoCardCnt = false;
        card->SetCard_Inst(hero);
        card->SetCardCnt(0);
        // Selection is looked up by sequence number, so marks set before the rebuild return on the
        // new rows.
        card->SetSelected(selecteds && Holds(*selecteds, hero->Card_Seq()), true);
        if (!folding) {
            continue;
        }
        // The number covers the copies that passed the filters, including those without a row, so
        // a family with three passing copies shows one card with 3.
        if (const auto count = cardGroupCountMap.find(hero->CardData()->m_CardGroup);
            count != cardGroupCountMap.end()) {
            card->m_bShwoCardCnt = true;
            card->SetCardCnt(count->second);
            card->UpdateCardCount();
        }
    }
}

// Works with two different numbers: the counter shows all heroes owned, while the empty message
// depends on the rows shown. With 50 heroes and filters that hide them all, the counter reads 50
// and the message appears. Without a user the maximum reads 0.
void NHeroDeckInvenGui::UpdateHeroCounter() {
    const int count = static_cast<int>(NCardTroopInven::TroopDic().GetDeckCardList().size());
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::int64_t size = user ? user->BaseInfo().card_inven_max_count : 0;
    if (eng::GuiLabel* label = m_txHeroCounter.Get()) {
        label->Owner().SetActive(count > 0);
        label->SetText(std::to_string(count));
    }
    if (eng::GuiLabel* label = m_txHeroCounterMax.Get()) {
        label->Owner().SetActive(count > 0);
        label->SetText(eng::TextFormat::Format("/{0}", size));
    }
    if (eng::GuiLabel* label = m_lbEmptyMessage.Get()) {
        label->SetText(m_EmptyMessage);
        label->Owner().SetActive(m_ViewHeroCount < 1);
    }
    if (eng::GuiButton* button = m_BtnExtend.Get()) {
        const bool enabled = size < NConstantsCS::Restriction::MaxInvenCardCount;
        button->SetIsEnabled(enabled);
        button->SetState(enabled ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
    }
}

// ---- single cards --------------------------------------------------------------------------------------

std::vector<NUpdateCardInstInfo*> NHeroDeckInvenGui::Cards(bool activeOnly) const {
    // Collects the card widgets afresh from the grid's children in row order, skipping children
    // that have none. The pointers are not owned and must not be kept across a removal or a
    // rebuild.
    std::vector<NUpdateCardInstInfo*> cards;
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return cards;
    }
    eng::SceneObject& rows = grid->Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        eng::SceneObject* row = rows.GetChild(i);
        // The test covers the parents too: if the grid or something above it is inactive, the
        // active-only list is empty.
        if (activeOnly && !row->ActiveInHierarchy()) {
            continue;
        }
        if (auto* card = row->GetComponent<NUpdateCardInstInfo>()) {
            cards.push_back(card);
        }
    }
    return cards;
}

// Brings one hero up to date without a rebuild. An existing row is refreshed in place; otherwise a
// row is added without filtering or sorting, so its proper place comes with the next rebuild.
void NHeroDeckInvenGui::UpdateHeroDeckInven(const std::shared_ptr<NCardInstance>& cardInst) {
    if (!mGrid) {
        return;
    }
    if (!cardInst) {
        eng::Log::Info("UpdateHeroDeckInven::cardInst is null.");
        return;
    }
    if (NUpdateCardInstInfo* card = FindCharCardGui(std::string_view(cardInst->CardGuid()))) {
        card->StartUpdateByCardInstCo();
        return;
    }
    NUpdateCardInstInfo* card = AddItemSelf<NUpdateCardInstInfo>();
    if (!card) {
        eng::Log::Info("UpdateHeroDeckInven::NCharCardGui check.");
        return;
    }
    card->SetCard_Inst(cardInst);
    ResetPosition();
    UpdateHeroCounter();
}

void NHeroDeckInvenGui::UpdateCharCardGui(std::string_view cardguid) {
    if (NUpdateCardInstInfo* card = FindCharCardGui(cardguid)) {
        card->StartUpdateByCardInstCo();
    }
}

// Includes inactive rows, so a row shown later does not come up with an old emphasis.
void NHeroDeckInvenGui::UpdateHeroDeckEmphasis() {
    for (NUpdateCardInstInfo* card : Cards(false)) {
        card->UpdateEmphasis();
    }
}

void NHeroDeckInvenGui::UpdateHeroUnSelect() {
    for (NUpdateCardInstInfo* card : Cards(false)) {
        card->SetSelected(false, true);
    }
}

void NHeroDeckInvenGui::SelectTargetCard(const NCardInstance* inst) {
    if (!inst) {
        return;
    }
    if (NUpdateCardInstInfo* card = FindCharCardGui(std::string_view(inst->CardGuid()))) {
        card->SetSelected(true, true);
    }
}

// The row is detached before it is destroyed, so that Cards and the grid's layout stop finding it
// whenever the destruction itself takes effect. The caller must pass a card that exists.
void NHeroDeckInvenGui::DestroyCard(NUpdateCardInstInfo* card) {
    eng::SceneObject* row = &card->Owner();
    row->SetParent(nullptr);
    eng::World::Destroy(row);
}

// Numbers without a row are passed over. Layout and counter are updated once after the loop rather
// than for each card.
void NHeroDeckInvenGui::RemoveCard(const std::vector<std::uint64_t>& removeCardSeqList) {
    for (std::uint64_t seq : removeCardSeqList) {
        if (NUpdateCardInstInfo* card = FindCharCardGui(seq)) {
            DestroyCard(card);
        }
    }
    RepositionGrid();
    UpdateHeroCounter();
}

// Besides the row, this takes the hero out of the published sort list, whose entries are addressed
// by guid text. The condition is the one under which a rebuild fills that list.
void NHeroDeckInvenGui::RemoveCard(std::uint64_t cardGuid) {
    RemoveCard(std::vector<std::uint64_t>{cardGuid});
    if (NSceneHeroRootGui::sm_Instance) {
        NCardTroopInven::RemoveSortCard(std::to_string(cardGuid));
    }
}

// Text that does not parse as a guid removes nothing.
void NHeroDeckInvenGui::RemoveCard(std::string_view cardGuid) {
    if (const auto seq = NCardInstance::ParseGuid(cardGuid)) {
        RemoveCard(*seq);
    }
}

// The index counts active card rows, not the grid's children: with the first child inactive, index
// 0 is the second child's card. An index out of range gives null.
NUpdateCardInstInfo* NHeroDeckInvenGui::FindCharCardGuiByArrayIndex(int index) const {
    const auto cards = Cards(true);
    return index >= 0 && index < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

namespace {

// Returns the first match in row order, or null. Rows without a card are skipped before the test,
// so the match function may rely on a valid hero.
template <class Match>
NUpdateCardInstInfo* FirstCard(const std::vector<NUpdateCardInstInfo*>& cards, Match match) {
    for (NUpdateCardInstInfo* card : cards) {
        if (card->Card_Inst() && match(*card->Card_Inst())) {
            return card;
        }
    }
    return nullptr;
}

}  // namespace

NUpdateCardInstInfo* NHeroDeckInvenGui::FindCharCardGui(std::uint64_t cardSeq) const {
    return FirstCard(Cards(false), [&](const NCardInstance& hero) { return hero.Card_Seq() == cardSeq; });
}

NUpdateCardInstInfo* NHeroDeckInvenGui::FindCharCardGui(const NCardInstance* cardInst) const {
    return cardInst ? FindCharCardGui(cardInst->Card_Seq()) : nullptr;
}

NUpdateCardInstInfo* NHeroDeckInvenGui::FindCharCardGuiByIndex(int cardIndex) const {
    return FirstCard(Cards(false), [&](const NCardInstance& hero) {
        return hero.CardData() && hero.CardData()->m_CardIndex == cardIndex;
    });
}

// Compares by number after parsing the row's guid; a guid that fails to parse equals no number, so
// such a row is never returned.
NUpdateCardInstInfo* NHeroDeckInvenGui::FindCharCardGuiByGuid(std::uint64_t guid) const {
    return FirstCard(Cards(false), [&](const NCardInstance& hero) {
        return hero.CardData() && NCardInstance::ParseGuid(hero.CardGuid()) == guid;
    });
}

// When the family is folded this finds its representative; unfolded, it finds whichever copy
// stands first.
NUpdateCardInstInfo* NHeroDeckInvenGui::FindCharCardGuiByGroup(int cardGroup) const {
    return FirstCard(Cards(false), [&](const NCardInstance& hero) {
        return hero.CardData() && hero.CardData()->m_CardGroup == cardGroup;
    });
}

// Matches the guid text exactly, unlike the search by number, so a differently written form of the
// same number is not found.
NUpdateCardInstInfo* NHeroDeckInvenGui::FindCharCardGui(std::string_view cardguid) const {
    return FirstCard(Cards(false), [&](const NCardInstance& hero) { return hero.CardGuid() == cardguid; });
}

// ---- screen controls -----------------------------------------------------------------------------------

bool NHeroDeckInvenGui::ShowSelectBox(bool bShow) {
    // Moves the selection box onto the row of the session's selected hero. The result tells
    // whether that row was found in this call, not whether the box is visible: hiding searches as
    // well and can return true.
    const NSession* session = NSession::sm_Session();
    const std::string s = session ? session->SelectCardGuid() : std::string();
    eng::SceneObject* box = m_spSelectBox.Get();
    // Asking to show the guid that was placed last changes nothing and returns false. With no
    // selected guid the box is hidden, so it does not stay on a former card.
    if ((bShow && s == m_lastSelectGuid) || !box || s.empty()) {
        if (box && s.empty()) {
            box->SetActive(false);
        }
        return false;
    }
    bool found = false;
    for (NUpdateCardInstInfo* card : Cards(false)) {
        if (card->Card_Inst() && card->Card_Inst()->CardData() && card->Card_Inst()->CardGuid() == s) {
            box->SetPosition(card->Owner().Position());
            m_lastSelectGuid = s;
            found = true;
            break;
        }
    }
    box->SetActive(found && bShow);
    return found;
}

// The controls are merely deactivated; a rebuild still reads their values, so the last order goes
// on applying under the new title.
void NHeroDeckInvenGui::HideTopMenu(std::string_view titleString) {
    if (eng::GuiLabel* title = m_txTitle.Get()) {
        title->SetText(std::string(titleString));
    }
    if (eng::SceneObject* holder = m_ToggleParent.Get()) {
        holder->SetActive(false);
    }
    if (eng::GuiPopupList* popup = m_PopupSort.Get()) {
        popup->Owner().SetActive(false);
    }
}

void NHeroDeckInvenGui::ShowHeroDeckInvenGui(bool show, bool immediately) {
    eng::GuiTweenAlpha* tween = m_TwAlpha.Get();
    if (!tween) {
        return;
    }
    const auto* own = Owner().GetComponent<eng::GuiWidget>();
    // Starts from the present alpha so that reversing a running fade does not jump. Without a
    // widget it starts from the opposite end: 0 when showing, 1 when hiding.
    tween->SetFrom(own ? own->Alpha() : (show ? 0.0f : 1.0f));
    tween->SetTo(show ? 1.0f : 0.0f);
    // Only a hide that is not immediate waits, for 0.4; showing starts at once whatever the second
    // argument says.
    tween->SetDelay(immediately || show ? 0.0f : 0.4f);
    tween->ResetToBeginning();
    tween->SetEnabled(true);
}

// Selling and decomposition are offered on the hero stage alone; elsewhere both buttons are
// hidden.
void NHeroDeckInvenGui::UpdateInvenoGui() {
    const bool shown = IsHeroStage();
    for (eng::SceneObject* button : {m_SellButton.Get(), m_DecompositionButton.Get()}) {
        if (button) {
            button->SetActive(shown);
        }
    }
}

// Flips the toggle first, because the rebuild takes the direction from it and not from a
// parameter.
void NHeroDeckInvenGui::OnToggleHighLow() {
    if (eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        toggle->Set(!toggle->Value());
    }
    UpdateGui();
}

// Rebuilds straight from the local list without the check for outdated data, as the setting
// changes how the cards are shown and not which ones exist.
void NHeroDeckInvenGui::OnClick_CardOverlap() {
    NConfigManager::SetCardOverlap(!NConfigManager::CardOverlap());
    UpdateHeroDeckInvenBySession(false);
}

namespace {

// Opens nothing if the manager or the template is missing, or if the panel is open already, so
// repeated clicks do not stack a second one.
void OpenPanel(const std::optional<NObjectTemplate>& prefab, bool alreadyOpen, eng::SceneObject* parent) {
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    if (manager && prefab && !alreadyOpen) {
        manager->PushDialog(parent, *prefab);
    }
}

}  // namespace

// The dialog is placed under this panel's parent, making it a sibling rather than a child of the
// inventory.
void NHeroDeckInvenGui::OnClick_OnpenHeroSellDlg() {
    OpenPanel(m_HeroSellPrefab, static_cast<bool>(NHeroSellInfoGui::sm_Instance), Owner().Parent());
}

void NHeroDeckInvenGui::OnClick_OpenDecompositionDlg() {
    OpenPanel(m_HeroDecompositionPrefab, static_cast<bool>(NHeroDecompositionGui::sm_Instance),
              Owner().Parent());
}

// Shows a notice when there is no user or no further extension is possible; otherwise it opens the
// price dialog and leaves the purchase to TryExtend.
void NHeroDeckInvenGui::OnClick_TryExtend() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !NConstantsCS::CardInven::CanExtend(user->BaseInfo().card_inven_max_count)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("ERROR_BOXEXTEND_MAX_CARD"), nullptr, {});
        return;
    }
    NOkPriceDlg* dialog = NOkPriceDlg::Push();
    if (!dialog) {
        return;
    }
    dialog->m_strCaption = NUtil::Localize("CardInven_Extend");
    dialog->m_strBtnDesc = NUtil::Localize("Extend");
    // The text receives the slots added, the present maximum and the upper limit, in that order,
    // so a translation has to number its placeholders accordingly.
    dialog->m_strContent = eng::TextFormat::Format(
        NUtil::Localize("CardInven_Extend_Ask"), NConstantsCS::CardInven::EXTEND_COUNT,
        user->BaseInfo().card_inven_max_count, NConstantsCS::Restriction::MaxInvenCardCount);
    dialog->AddPrice(WealthType::Ruby, NConstantsCS::CardInven::EXTEND_RUBY_FACTOR);
    // The handler is bound by its name as text, so renaming the method means changing this string
    // too; the compiler will not notice a mismatch.
    dialog->SetEvent(this, "TryExtend");
}

// The balance is checked at this point and not when the dialog opens, so it is the amount held at
// confirmation that counts. If it falls short, no request is sent.
void NHeroDeckInvenGui::TryExtend() {
    // The balance check reports a shortfall itself.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, NConstantsCS::CardInven::EXTEND_RUBY_FACTOR,
                                           2)) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_InvenExtend(false));
    }
}

// ---- bulk selection ------------------------------------------------------------------------------------

void NHeroDeckInvenGui::HeroGradeSelect(const std::vector<bool>& bGrades, bool bReinforceHero,
                                        bool bUseEnhantHero, bool bCoreHero, bool bSuccessor) {
    // The loop runs over a local list, so marking heroes on the way cannot disturb it.
    const CardList heroes = NCardTroopInven::TroopDic().GetDeckCardList();
    if (heroes.empty()) {
        return;
    }
    NHeroSellInfoGui* sell = NHeroSellInfoGui::sm_Instance.Get();
    NHeroDecompositionGui* decomposition = NHeroDecompositionGui::sm_Instance.Get();
    const NHeroGradeFilter filter{bGrades, bReinforceHero, bUseEnhantHero, bCoreHero, bSuccessor};
    for (const CardPtr& hero : heroes) {
        const bool take = hero && filter.Matches(*hero);
        if (!take) {
            continue;
        }
        bool state = false;
        // If both panels exist the sale takes precedence, and StartHeroGradeSelect tests them in
        // the same order. The result says whether the panel took the hero and becomes the card's
        // mark.
        if (sell) {
            state = sell->AddSellHeroInfo(hero, true);
        } else if (decomposition) {
            state = decomposition->AddDecompositionHeroInfo(hero.get());
        }
        if (NUpdateCardInstInfo* card = FindCharCardGui(hero->Card_Seq())) {
            card->SetSelected(state, true);
        } else {
            // Heroes that pass the filter but have no row, such as folded copies, are marked in
            // the shared list directly.
            NCardTroopInven::SetSelected(hero->Card_Seq(), true);
        }
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (sell && user) {
        const auto gold = static_cast<std::int32_t>(static_cast<std::uint32_t>(user->Gold() & 0xFFFFFFFF));
        // The sum is made in 64 bits so that it cannot wrap before the comparison. Reaching the
        // limit exactly already brings up the question; the heroes stay entered until one of the
        // two methods named below is called.
        if (static_cast<std::int64_t>(gold) + sell->TotalSellPrice() >=
            NConstantsCS::WealthDefine::GOLD_CNT_MAX) {
            NSkipWealthDlg::OpenMessageBox(WealthType::Gold, this, "StartHeroGradeSelect", this,
                                           "CancleHeroGradeSelect");
            return;
        }
    }
    StartHeroGradeSelect();
}

// Looks the panels up again instead of taking them from HeroGradeSelect, since the question may
// stay open for a while and a panel can be gone by the answer.
void NHeroDeckInvenGui::StartHeroGradeSelect() {
    if (NHeroSellInfoGui* sell = NHeroSellInfoGui::sm_Instance.Get()) {
        sell->OnClick_StartHeroSell();
    } else if (NHeroDecompositionGui* decomposition = NHeroDecompositionGui::sm_Instance.Get()) {
        decomposition->OnClick_StartHeroDecomposition();
    }
}

// Only the sale needs undoing, because the question about the gold limit is asked only while the
// sell panel is open.
void NHeroDeckInvenGui::CancleHeroGradeSelect() {
    if (NHeroSellInfoGui* sell = NHeroSellInfoGui::sm_Instance.Get()) {
        sell->RemoveAllSellHeroInfo();
    }
}
