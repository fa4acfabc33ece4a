/*
 * Keeps a scrolling list of stat panels matched to a side's battle records by the hero's card
 * sequence number. UpdateDeckAbilityGui hides the rows whose hero has left, adds rows for heroes
 * not yet shown, then starts the refresh on the active rows. The rows themselves are the state:
 * the helpers walk the grid's active children, and a hidden row counts as no panel.
 * RegisterTemplate registers the row that AddTo looks up by path, so it has to run first.
 */
#include "client/battle/screen/results/NDeckAbilityGui.h"

#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

// The hero sequence number a panel shows; nullopt when its ability, unit or hero is gone.
std::optional<std::uint64_t> ShownSeq(const NUpdateAbilityInfo& panel) {
    const NAbilityBase* ability = panel.Ability();
    const NPlayer* unit = ability ? ability->m_Player.Get() : nullptr;
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    if (!card) {
        return std::nullopt;
    }
    return card->CardSeq();
}

const NCardInstance* CardOf(const NPlayerStateInfo& record) {
    const NPlayer* unit = record.m_Player.Get();
    return unit ? unit->CardInst() : nullptr;
}

// The visitor may hide the row it is given, since a hidden row stays among the children. Adding or
// removing rows from inside a visitor would shift the indexes of this walk.
template <class Visit>
void ForEachActivePanel(const eng::GuiGrid* grid, Visit&& visit) {
    if (!grid) {
        return;
    }
    const eng::SceneObject& object = grid->Owner();
    for (int i = 0; i < object.ChildCount(); ++i) {
        eng::SceneObject* row = object.GetChild(i);
        if (!row->ActiveSelf()) {
            continue;
        }
        if (auto* panel = row->GetComponent<NUpdateAbilityInfo>()) {
            visit(*row, *panel);
        }
    }
}

}  // namespace

void NDeckAbilityGui::Start() {
    NAddScrollViewItem::Start();
    m_ProcTime = 0.0f;
}

void NDeckAbilityGui::UpdateDeckAbilityGui(const RecordList& playerList) {
    if (!mGrid) {
        return;
    }
    bool changed = false;
    // The heroes still shown, gathered in the same pass that hides the others: the lists ask every frame,
    // and a search of the grid per record walked every row's components again.
    std::vector<std::uint64_t> shown;
    ForEachActivePanel(mGrid.Get(), [&](eng::SceneObject& row, NUpdateAbilityInfo& panel) {
        const std::optional<std::uint64_t> seq = ShownSeq(panel);
        // A panel that no longer leads to a hero is hidden like one whose hero left the list. With
        // panels 11 and 12 and records 12 and 13, panel 11 is hidden, 12 goes into shown, and the
        // loop below adds a panel for 13.
        if (!seq || !FindPlayerInList(*seq, playerList)) {
            row.SetActive(false);
            changed = true;
        } else {
            shown.push_back(*seq);
        }
    });
    for (const std::shared_ptr<NPlayerStateInfo>& record : playerList) {
        const NCardInstance* card = record ? CardOf(*record) : nullptr;
        // Numbers join shown as panels are added, so a second record of the same hero in one list
        // gets no second panel.
        if (!card || std::find(shown.begin(), shown.end(), card->CardSeq()) != shown.end()) {
            continue;
        }
        if (auto* panel = AddItemSelf<NUpdateAbilityInfo>()) {
            // CardOf reached a card through m_Player, so the unit is there to be dereferenced.
            panel->SetAbility(record->m_Player->m_Ability.Get());
            if (const std::optional<std::uint64_t> seq = ShownSeq(*panel)) {
                shown.push_back(*seq);
            }
            changed = true;
        }
    }
    m_ProcTime = 0.0f;
    // Runs after the adding loop so that new panels are refreshed in the same call.
    ForEachActivePanel(mGrid.Get(),
                       [](eng::SceneObject&, NUpdateAbilityInfo& panel) { panel.StartUpdateGuiCo(); });
    if (changed) {
        ResetPosition();
    }
}

NPlayerStateInfo* NDeckAbilityGui::FindPlayerInList(std::uint64_t card_seq, const RecordList& playerList) {
    NPlayerStateInfo* found = nullptr;
    // There is no early exit: a later record with the same number replaces an earlier one.
    for (const std::shared_ptr<NPlayerStateInfo>& record : playerList) {
        const NCardInstance* card = record ? CardOf(*record) : nullptr;
        if (card && card->CardSeq() == card_seq) {
            found = record.get();
        }
    }
    return found;
}

NUpdateAbilityInfo* NDeckAbilityGui::FindAbilityInfoInGrid(std::uint64_t card_seq) const {
    NUpdateAbilityInfo* found = nullptr;
    ForEachActivePanel(mGrid.Get(), [&](eng::SceneObject&, NUpdateAbilityInfo& panel) {
        // The walk cannot be stopped from here, so the test on found keeps the first match. An
        // empty ShownSeq compares unequal to every number, zero included.
        if (!found && ShownSeq(panel) == card_seq) {
            found = &panel;
        }
    });
    return found;
}

NDeckAbilityGui* NDeckAbilityGui::AddTo(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* page = eng::SceneObject::Create(name, &parent);
    auto* list = page->AddComponent<NDeckAbilityGui>();
    // A side's panels one a line down a clipped list: five heroes run past the page.
    constexpr float kWidth = 420.0f;
    constexpr float kHeight = 400.0f;
    constexpr float kCell = 210.0f;
    AddTemplateParts(*page, *list, kWidth, kHeight, kWidth, kCell, 1, NObjectTemplate::Find(kItemPath));
    // (400 - 210) / 2 puts the first panel's centre at 95. Half its height, 105, then brings its
    // top to 200, the upper edge of a 400 page centred on zero.
    list->mGrid->Owner().SetLocalPosition({0.0f, (kHeight - kCell) * 0.5f, 0.0f});
    return list;
}

void NDeckAbilityGui::RegisterTemplate() {
    NObjectTemplate::Register(kItemPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NUpdateAbilityInfo>();
        // The live life before its maximum, as the fight goes.
        panel->m_IncludeCurrent = true;
        // Whose figures they are: the hero's name heads the panel.
        panel->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", 0.0f, 80.0f, 200));
        constexpr NAbilityRows::Row kShown[] = {NAbilityRows::Row::Life, NAbilityRows::Row::Attack,
                                                NAbilityRows::Row::MagicPower, NAbilityRows::Row::Defence};
        // Has to come before the loop, which moves the labels this call makes.
        NAbilityRows::AddLabels(root, panel->m_RowLabels, kShown);
        // Narrowed to the page's half of the dialog: name, base, bonus and total side by side in 420.
        for (const NAbilityRows::Row row : kShown) {
            const NAbilityRows::RowDef& def = NAbilityRows::Of(row);
            const NAbilityRows::Labels& labels = panel->m_RowLabels[static_cast<std::size_t>(row)];
            const auto place = [](eng::GuiLabel* label, float x, int width) {
                if (label) {
                    label->Owner().SetLocalPosition({x, label->Owner().LocalPosition().y, 0.0f});
                    label->SetDimensions(width, 40);
                }
            };
            eng::SceneObject* name = root.FindChild(std::string(def.name) + "Name");
            // Taken as centres and widths, the four columns span -205 to -75, -65 to 25, 25 to 95
            // and 95 to 205. They do not overlap and stay within 210 either side of the middle.
            place(name ? name->GetComponent<eng::GuiLabel>() : nullptr, -140.0f, 130);
            place(labels.base.Get(), -20.0f, 90);
            place(labels.add.Get(), 60.0f, 70);
            place(labels.total.Get(), 150.0f, 110);
        }
    });
}
