/*
 * Draws the guild's pool of sent heroes as sorted rows. A redraw reads the direction toggle and
 * the sort popup, drops the old rows, copies the pool from the guild inventory, sets the counter
 * and the empty message, then sorts through CardSort and adds the rows. Stat sorts build a hidden
 * unit from each hero to get its total and hold the totals just for that sort, while the other
 * sorts read the card table. The BySession variant asks the inventory for the card list first and
 * redraws at once if that request returns false.
 */
#include "client/guild/war/NGuildSendTroopListGui.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/war/NGuildWarTemplates.h"
#include "client/model/NCardInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

using GameSort::SortTool;
using GameSort::SortType;

// The sort types whose key is a unit's total stat.
bool IsStatTotalSort(SortType type) {
    switch (type) {
        case SortType::Attack:
        case SortType::Magic:
        case SortType::Defence:
        case SortType::Regist:
        case SortType::Life:
        case SortType::Mana:
        case SortType::Critical:
            return true;
        default:
            return false;
    }
}

// The key taken from the card's table row alone. Stat sorts use it too when the compare units are
// missing. An empty key sends CardSort on to its tie-break values.
std::optional<double> PoolTableKey(const NCardData& row, SortType type) {
    const auto ability = row.m_AbilityData();
    switch (type) {
        case SortType::Elemental:
            return static_cast<double>(row.m_Attribute);
        case SortType::Job:
            return static_cast<double>(row.m_JobType);
        default:
            return ability ? SortTool::InitialStat(*ability, type) : std::nullopt;
    }
}

// -1 when the first comes first: the greater first with isLow, the smaller first otherwise.
int PoolOrder(double a, double b, bool isLow) {
    if (a == b) {
        return 0;
    }
    // With a = 5 and b = 3, isLow gives true == true, so -1 and the 5 comes first; without isLow
    // the result is 1 and the 3 comes first.
    return (a > b) == isLow ? -1 : 1;
}

}  // namespace

void NGuildSendTroopListGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildSendTroopListGui>(this);
}

void NGuildSendTroopListGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildSendTroopListGui::SetPoupList(const std::vector<SortType>* array) {
    eng::GuiPopupList* popup = m_PopupSort.Get();
    if (!array || !popup) {
        return;
    }
    // Kept in the same order as the popup is filled from, because a redraw turns the position of
    // the chosen item into an index into this list. A null list or popup leaves the earlier
    // choices in place.
    m_SortTypes = *array;
    m_CardInvenSortName = SortTool::FillSortPopup(*popup, m_SortTypes);
}

std::optional<double> NGuildSendTroopListGui::TotalStat(std::shared_ptr<const NCardInstance> hero,
                                                        NPlayer& unit) const {
    // The unit is rebuilt in place and its total read straight away, which is why one unit can
    // serve hero after hero.
    unit.BuildPlayerNoModel(std::move(hero));
    const NAbilityBase* ability = unit.m_Ability.Get();
    if (!ability) {
        return std::nullopt;
    }
    switch (m_SelectSort) {
        case SortType::Attack:
            return ability->GetTotalAdMax();
        case SortType::Magic:
            return ability->GetTotalApMax();
        case SortType::Defence:
            return ability->GetTotalArmorMax();
        case SortType::Regist:
            return ability->GetTotalResistMax();
        case SortType::Life:
            return static_cast<double>(ability->GetTotalLifeMax());
        case SortType::Mana:
            return ability->GetTotalManaMax();
        case SortType::Critical:
            return ability->GetTotalFatalChanceMax();
        default:
            return std::nullopt;
    }
}

int NGuildSendTroopListGui::CardSort(const NCardInstance* c1, const NCardInstance* c2) {
    const NCardData* r1 = c1 ? c1->CardData().get() : nullptr;
    const NCardData* r2 = c2 ? c2->CardData().get() : nullptr;
    // A missing ability row also gives 0, even for the element and job sorts, whose keys do not
    // need it.
    if (!r1 || !r2 || !r1->m_AbilityData() || !r2->m_AbilityData()) {
        return 0;
    }
    std::optional<double> k1;
    std::optional<double> k2;
    NPlayer* unitA = m_ComparePlayerA.Get();
    NPlayer* unitB = m_ComparePlayerB.Get();
    // Without both units a stat sort compares the table's initial stats, so two heroes of the same
    // card tie on the key and the values below decide.
    if (IsStatTotalSort(m_SelectSort) && unitA && unitB) {
        const auto total = [this](const NCardInstance& hero, NPlayer& unit) -> std::optional<double> {
            // During a redraw the totals are already in the map. Outside one the map is empty, so
            // the unit is built from a copy of the hero, as TotalStat takes a shared pointer and
            // there is just a raw one here.
            if (const auto held = m_StatTotals.find(hero.Card_Seq()); held != m_StatTotals.end()) {
                return held->second;
            }
            return TotalStat(std::make_shared<const NCardInstance>(hero), unit);
        };
        k1 = total(*c1, *unitA);
        k2 = total(*c2, *unitB);
    } else {
        k1 = PoolTableKey(*r1, m_SelectSort);
        k2 = PoolTableKey(*r2, m_SelectSort);
    }
    // Both keys must exist to be compared; if one is missing, or they are equal, the order comes
    // from the chain below.
    if (k1 && k2) {
        if (const int order = PoolOrder(*k1, *k2, m_IsLow); order != 0) {
            return order;
        }
    }
    // The first differing value decides, in the same direction as the key. With m_IsLow set,
    // grades 4 and 4 tie, then enhance steps 2 and 5 put the second hero first, whatever the
    // levels.
    const double chain1[] = {static_cast<double>(r1->m_InitGrade), static_cast<double>(c1->GetCardEnhance()),
                             static_cast<double>(c1->Level()), static_cast<double>(r1->m_CardIndex)};
    const double chain2[] = {static_cast<double>(r2->m_InitGrade), static_cast<double>(c2->GetCardEnhance()),
                             static_cast<double>(c2->Level()), static_cast<double>(r2->m_CardIndex)};
    for (std::size_t i = 0; i < std::size(chain1); ++i) {
        if (const int order = PoolOrder(chain1[i], chain2[i], m_IsLow); order != 0) {
            return order;
        }
    }
    return 0;
}

void NGuildSendTroopListGui::UpdateGuildSendTroopListGui() {
    if (const eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        m_IsLow = toggle->Value();
    }
    // The popup reports its choice as text, so its position among the items selects the sort type:
    // the third item gives at = 2 and m_SortTypes[2]. An index beyond the known types keeps the
    // previous sort.
    if (const eng::GuiPopupList* popup = m_PopupSort.Get(); popup && !popup->Value().empty()) {
        const auto& items = popup->Items();
        const auto at =
            static_cast<std::size_t>(std::find(items.begin(), items.end(), popup->Value()) - items.begin());
        if (at < m_SortTypes.size()) {
            m_SelectSort = m_SortTypes[at];
        }
    }
    // Done ahead of the early returns, so a missing inventory or an empty pool does not leave the
    // last draw's rows showing.
    UnActiveChild();
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return;
    }
    // A local list, so sorting it leaves the inventory's own order alone.
    NTroopDic::CardList pool = guilds->SendTroops();
    NGuildScreenParts::SetText(
        m_Counter,
        eng::TextFormat::Format("{0} / {1}", pool.size(), NConstantsCS::GuildSetting::SendTroopInvenMax));
    NGuildScreenParts::SetText(m_lbEmptyMessage, m_EmptyMessage);
    if (eng::GuiLabel* empty = m_lbEmptyMessage.Get()) {
        empty->Owner().SetActive(pool.empty());
    }
    if (pool.empty()) {
        return;
    }
    // Cleared before and after the sort: a hero's stats can change while its seq stays the same,
    // and a total kept from an earlier redraw would then misplace it.
    m_StatTotals.clear();
    if (NPlayer* unit = m_ComparePlayerA.Get(); unit && m_ComparePlayerB && IsStatTotalSort(m_SelectSort)) {
        for (const NTroopDic::CardPtr& hero : pool) {
            if (hero && hero->CardData()) {
                // A hero without a total gets no entry, so CardSort finds no key for it and falls
                // back to grade and the rest.
                if (const std::optional<double> total = TotalStat(hero, *unit)) {
                    m_StatTotals.emplace(hero->Card_Seq(), *total);
                }
            }
        }
    }
    // Stable, so heroes that compare equal keep their pool order and do not swap places between
    // redraws of the same pool.
    std::stable_sort(pool.begin(), pool.end(),
                     [this](const NTroopDic::CardPtr& a, const NTroopDic::CardPtr& b) {
                         return CardSort(a.get(), b.get()) < 0;
                     });
    m_StatTotals.clear();
    for (const NTroopDic::CardPtr& hero : pool) {
        eng::SceneObject* row = AddItemSelf();
        if (!row) {
            continue;
        }
        if (m_ChildCollitionDisable) {
            if (auto* touch = row->GetComponent<eng::GuiWidget>()) {
                touch->SetCollider(false);
            }
        }
        auto* card = row->GetComponent<NUpdateCardInstInfo>();
        // A row that cannot show a hero is destroyed, so it does not stay behind as a blank cell.
        if (!card) {
            eng::World::Destroy(row);
            continue;
        }
        card->m_bFromCardSelector = true;
        card->SetCard_Inst(hero);
    }
    ResetPosition();
}

// When the request returns true the present rows stay as they are and nothing is redrawn here; the
// new list needs a later call to UpdateGuildSendTroopListGui.
void NGuildSendTroopListGui::UpdateGuildSendTroopListGuiBySession() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && !guilds->Request_GuildCardList(false)) {
        UpdateGuildSendTroopListGui();
    }
}

// Refreshes the hero's row where it stands. The pool is not sorted again and the counter is not
// touched, so a change that affects the order shows its new place at the next full redraw.
void NGuildSendTroopListGui::UpdateGuildSendTroopListGuiByCardSeq(std::uint64_t card_seq) {
    const eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& rows = grid->Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        auto* card = rows.GetChild(i)->GetComponent<NUpdateCardInstInfo>();
        if (card && card->Card_Inst() && card->Card_Inst()->Card_Seq() == card_seq) {
            card->StartUpdateByCardInstCo();
        }
    }
}

void NGuildSendTroopListGui::OnToggleHighLow() {
    if (eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        // Flips the toggle and leaves m_IsLow alone; the redraw copies the toggle's value into it,
        // so the new direction shows once that redraw runs.
        toggle->Set(!toggle->Value());
    }
    UpdateGuildSendTroopListGuiBySession();
}

NGuildSendTroopListGui* NGuildSendTroopListGui::AddTo(eng::SceneObject& parent, float x, float y) {
    eng::SceneObject* root = NMessageBoxSlots::AddChild(parent, "NGuildSendTroopListGui", x, y);
    auto* list = root->AddComponent<NGuildSendTroopListGui>();
    eng::SceneObject* view = eng::SceneObject::Create("Scroll", root);
    list->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    grid->SetMaxPerLine(4);
    grid->SetCellWidth(100.0f);
    grid->SetCellHeight(120.0f);
    list->mGrid = eng::Ref<eng::GuiGrid>(grid);
    list->mChildPrefab = NObjectTemplate::Find(NGuildWarTemplates::kCardPath);
    list->m_lbEmptyMessage =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*root, "lbEmptyMessage", 0, 0, 300));
    list->m_Counter = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*root, "Counter", -120, 260, 120));
    list->m_PopupSort = eng::Ref<eng::GuiPopupList>(
        NMessageBoxSlots::AddChild(*root, "PopupSort", 20, 260)->AddComponent<eng::GuiPopupList>());
    // A new sort choice redraws from the pool already held, without the request that the direction
    // button goes through.
    list->m_PopupSort->onChange.emplace_back(list, "UpdateGuildSendTroopListGui");
    // Below the counter's row: the dialogs holding the list keep their Close button at its right end.
    eng::SceneObject* toggles = NMessageBoxSlots::AddChild(*root, "ToggleParent", 150, 200);
    list->m_ToggleParent = eng::Ref<eng::SceneObject>(toggles);
    list->m_ToggleHighLow = eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddHighLowToggle(*toggles, 0, 0));
    NMessageBoxSlots::AddButton(*toggles, "Btn_HighLow", 60, 0, list, "OnToggleHighLow",
                                "Label_Guild_HighLow");
    // Two hidden units without a model for the stat sorts.
    for (eng::Ref<NPlayer>* compare : {&list->m_ComparePlayerA, &list->m_ComparePlayerB}) {
        eng::SceneObject* object = eng::SceneObject::Create("ComparePlayer", root);
        object->AddComponent<NAbilityBase>();
        *compare = eng::Ref<NPlayer>(object->AddComponent<NPlayer>());
        // Inactive because the units serve TotalStat as calculators and are not meant to appear in
        // the list.
        object->SetActive(false);
    }
    return list;
}
