/*
 * Turns one experience change into a before and after table. A player borrowed from NCardData is
 * built twice, first with a copy of the hero at the old experience and then with a copy at the new
 * one, and seven figures are read after each build. The figures fill 21 labels, three to a row,
 * and reports go out when the change carries the hero to the top level. RandomLevelFiguresOf,
 * AllLabels and the two tables in RegisterTemplate share one row order, so a new stat has to be
 * added to them all at the same position.
 */
#include "client/heroes/detail/NRandomLevelResultDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NAchieveDetailType.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

// The level and the six base stats the dialog compares, in its label order.
struct RandomLevelFigures {
    std::int64_t values[7] = {};
};

// The ability has to be built for this same hero beforehand: the level comes from the hero, but
// the six stats are whatever the last BuildAbility left behind.
RandomLevelFigures RandomLevelFiguresOf(const NCardInstance& hero, const NAbilityBase& ability) {
    return {{hero.Level(), ability.GetLifeMax(), ability.GetManaMax(), ability.GetAdMax(),
             ability.GetArmorMax(), ability.GetApMax(), ability.GetResistMax()}};
}

std::string RandomLevelGrouped(std::int64_t value) {
    return NUtil::GetMoneyString(std::to_string(value));
}

}  // namespace

// A label's index is row * 3 + cell: index 10 is row 3, cell 1, the damage row's after label. A
// label that is not bound gives a null entry, so the callers test each one.
std::array<eng::GuiLabel*, 21> NRandomLevelResultDlg::AllLabels() const {
    return {m_txBeforeLevel.Get(), m_txAfterLevel.Get(),   m_txAddLevel.Get(),       m_txBeforeLife.Get(),
            m_txAfterLife.Get(),   m_txAddLife.Get(),      m_txBeforeMana.Get(),     m_txAfterMana.Get(),
            m_txAddMana.Get(),     m_txBeforeDamage.Get(), m_txAfterDamage.Get(),    m_txAddDamage.Get(),
            m_txBeforeArmor.Get(), m_txAfterArmor.Get(),   m_txAddArmor.Get(),       m_txBeforeAp.Get(),
            m_txAfterAp.Get(),     m_txAddAp.Get(),        m_txBeforeApRegist.Get(), m_txAfterApRegist.Get(),
            m_txAddApRegist.Get()};
}

void NRandomLevelResultDlg::Awake() {
    NGuiBase::Awake();
    for (eng::GuiLabel* label : AllLabels()) {
        if (label) {
            label->SetText("");
        }
    }
}

void NRandomLevelResultDlg::UpdateRandomLevelResultDlg(std::shared_ptr<NCardInstance> cardInst,
                                                       int updateExp) {
    // Read before the hero is moved into the call below. Without a hero the 0 is of no account,
    // since the other overload returns at once on null.
    const int beforeExp = cardInst ? cardInst->m_CardExp() : 0;
    UpdateRandomLevelResultDlg(std::move(cardInst), beforeExp, updateExp);
}

void NRandomLevelResultDlg::UpdateRandomLevelResultDlg(std::shared_ptr<NCardInstance> cardInst, int beforeExp,
                                                       int updateExp) {
    if (!cardInst) {
        return;
    }
    NPlayer* dummy = NCardData::GetDummyPlayer();
    NAbilityBase* ability = dummy ? dummy->m_Ability.Get() : nullptr;
    // The borrowed player is handed back on this exit too. Neither the hero nor the dialog has
    // been changed yet, so the labels keep their text.
    if (!ability) {
        NCardData::ReturnDummyPlayer(dummy);
        return;
    }
    m_CardInst = cardInst;
    m_UpdateExp = updateExp;
    // The old experience is set on a copy. Setting it on cardInst would take the player's own hero
    // back to its earlier level.
    auto before = std::make_shared<NCardInstance>(*cardInst);
    before->SetCardExp(beforeExp);
    dummy->SetCardInst(before);
    ability->BuildAbility(before.get());
    // Taken by value before the ability is built again: the second BuildAbility reuses the same
    // object and would overwrite these stats.
    const RandomLevelFigures was = RandomLevelFiguresOf(*before, *ability);

    // From here the change is real: the shared hero itself holds the new experience, and the after
    // copy is made from it. The before copy therefore has to be finished by this point.
    cardInst->SetCardExp(updateExp);
    // A copy of the hero as it now stands: the pooled unit keeps no hold on the player's own hero.
    auto after = std::make_shared<NCardInstance>(*cardInst);
    dummy->SetCardInst(after);
    ability->BuildAbility(after.get());
    const RandomLevelFigures now = RandomLevelFiguresOf(*after, *ability);
    // The ability belongs to the borrowed player and is not touched after this. All that follows
    // works on the two sets of copied figures.
    NCardData::ReturnDummyPlayer(dummy);

    const std::array<eng::GuiLabel*, 21> labels = AllLabels();
    for (std::size_t row = 0; row < 7; ++row) {
        // A hero going from level 12 to level 15 gives was 12, now 15 and a gain of 3 in row 0.
        // The third text wraps the gain in a colour tag and a plus sign.
        const std::int64_t gain = now.values[row] - was.values[row];
        const std::string texts[3] = {
            RandomLevelGrouped(was.values[row]),
            eng::TextFormat::Format("{0}", RandomLevelGrouped(now.values[row])),
            eng::TextFormat::Format("[00aa00](+{0})", RandomLevelGrouped(gain)),
        };
        for (std::size_t cell = 0; cell < 3; ++cell) {
            // A template may leave labels out; an unbound one is skipped and the rest of the row
            // is still written.
            if (eng::GuiLabel* label = labels[row * 3 + cell]) {
                label->SetText(texts[cell]);
            }
        }
    }

    constexpr auto kTop = static_cast<std::int64_t>(NConstantsCS::Restriction::MaxCardLevel);
    NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    // Row 0 is the level. Both halves are needed so that the reports mark the crossing: from one
    // below kTop to kTop they go out, while a hero already at kTop before the gain sends none,
    // however much experience is added.
    if (was.values[0] < kTop && now.values[0] >= kTop) {
        const std::uint32_t index = cardInst->CardIndex();
        if (achieve) {
            achieve->UpdateAchieveCondition(NAchieveDetailType::Hero_SystemMaxLevel, index, 1);
            achieve->UpdateAchieveCondition(NAchieveDetailType::Hero_MaxLevel, index, 1);
        }
        // Tested apart from the achievements, so that either report still goes out when the other
        // inventory does not exist.
        if (NNotifyInven* notify = NNotifyInven::sm_Instance.Get()) {
            notify->AddNotify(NNotifyInven::NNotifyType::CardLevelMax, cardInst->GetCardName());
        }
    }
    // Outside the level test: each call that got as far as filling the labels reports this one,
    // even when the level stayed the same.
    if (achieve) {
        achieve->UpdateAchieveCondition(NAchieveDetailType::Deck_Strength, 0, 1);
    }
}

// The random level-up's result, opened by the hero screen after the presentation.
void NRandomLevelResultDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NRandomLevelResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        // Before, after and gain of the level and the six stats, one line each.
        eng::Ref<eng::GuiLabel>* rows[][3] = {
            {&dialog->m_txBeforeLevel, &dialog->m_txAfterLevel, &dialog->m_txAddLevel},
            {&dialog->m_txBeforeLife, &dialog->m_txAfterLife, &dialog->m_txAddLife},
            {&dialog->m_txBeforeMana, &dialog->m_txAfterMana, &dialog->m_txAddMana},
            {&dialog->m_txBeforeDamage, &dialog->m_txAfterDamage, &dialog->m_txAddDamage},
            {&dialog->m_txBeforeArmor, &dialog->m_txAfterArmor, &dialog->m_txAddArmor},
            {&dialog->m_txBeforeAp, &dialog->m_txAfterAp, &dialog->m_txAddAp},
            {&dialog->m_txBeforeApRegist, &dialog->m_txAfterApRegist, &dialog->m_txAddApRegist},
        };
        // Matches the table above cell for cell: names[row][cell] is the object that carries the
        // label stored through rows[row][cell]. Swapping entries in one table alone would put
        // figures under the wrong name.
        const char* names[][3] = {
            {"TxBeforeLevel", "TxAfterLevel", "TxAddLevel"},
            {"TxBeforeLife", "TxAfterLife", "TxAddLife"},
            {"TxBeforeMana", "TxAfterMana", "TxAddMana"},
            {"TxBeforeDamage", "TxAfterDamage", "TxAddDamage"},
            {"TxBeforeArmor", "TxAfterArmor", "TxAddArmor"},
            {"TxBeforeAp", "TxAfterAp", "TxAddAp"},
            {"TxBeforeApRegist", "TxAfterApRegist", "TxAddApRegist"},
        };
        for (int row = 0; row < 7; ++row) {
            // Rows run down from y 120 in steps of 30, so the seventh lies at -60, above the close
            // button at -100.
            const float y = 120.0f - 30.0f * static_cast<float>(row);
            for (int cell = 0; cell < 3; ++cell) {
                eng::GuiLabel* label = NMessageBoxSlots::AddLabel(root, names[row][cell], y);
                // AddLabel is given just a height, so the column is set afterwards: x is -160, 0
                // and 160 for before, after and gain.
                label->Owner().SetLocalPosition({-160.0f + 160.0f * static_cast<float>(cell), y, 0.0f});
                *rows[row][cell] = eng::Ref<eng::GuiLabel>(label);
            }
        }
        // The handler is given as text, so renaming it means changing this string as well.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -100.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
