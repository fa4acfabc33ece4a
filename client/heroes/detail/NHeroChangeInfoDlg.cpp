/*
 * Compares the selected hero before and after a growth step, in two columns with the gains beside
 * them. UpdateGui works on a copy of the hero: it puts back the values the step's manager kept in
 * static fields, reads them, restores the present values and reads again, both times on one
 * borrowed stat unit. The index order of Values ties the label tables, the reading and the
 * template's rows together. Closing either lets the growth screen go on or returns to the previous
 * stage, depending on whether another step is possible.
 */
#include "client/heroes/detail/NHeroChangeInfoDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NSceneCardLevelUpRootGui.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

using ChangeValues = NHeroChangeInfoDlg::Values;
using ChangeLabel = eng::Ref<eng::GuiLabel> NHeroChangeInfoDlg::*;

// The two columns' labels in the order of NHeroChangeInfoDlg::Values.
constexpr std::array<ChangeLabel, 11> kChangeBefore{
    &NHeroChangeInfoDlg::m_txBeforeLevel,
    &NHeroChangeInfoDlg::m_txBeforeExp,
    &NHeroChangeInfoDlg::m_txBeforeSuccessorPoint,
    &NHeroChangeInfoDlg::m_txBeforeSuccessorLevel,
    &NHeroChangeInfoDlg::m_txBeforePotentialPoint,
    &NHeroChangeInfoDlg::m_txBeforePotentialLevel,
    &NHeroChangeInfoDlg::m_txBeforeLife,
    &NHeroChangeInfoDlg::m_txBeforeAd,
    &NHeroChangeInfoDlg::m_txBeforeAp,
    &NHeroChangeInfoDlg::m_txBeforeDef,
    &NHeroChangeInfoDlg::m_txBeforeReg,
};
// Has to match kChangeBefore and ReadChangeValues index for index. Two swapped entries would still
// compile and would show a figure in the wrong row.
constexpr std::array<ChangeLabel, 11> kChangeAfter{
    &NHeroChangeInfoDlg::m_txAfterLevel,
    &NHeroChangeInfoDlg::m_txAfterExp,
    &NHeroChangeInfoDlg::m_txAfterSuccessorPoint,
    &NHeroChangeInfoDlg::m_txAfterSuccessorLevel,
    &NHeroChangeInfoDlg::m_txAfterPotentialPoint,
    &NHeroChangeInfoDlg::m_txAfterPotentialLevel,
    &NHeroChangeInfoDlg::m_txAfterLife,
    &NHeroChangeInfoDlg::m_txAfterAd,
    &NHeroChangeInfoDlg::m_txAfterAp,
    &NHeroChangeInfoDlg::m_txAfterDef,
    &NHeroChangeInfoDlg::m_txAfterReg,
};
// The stats' gain labels, in the order of the stat values.
constexpr std::array<ChangeLabel, 5> kChangeGain{
    &NHeroChangeInfoDlg::m_txLife_Add, &NHeroChangeInfoDlg::m_txAd_Add,  &NHeroChangeInfoDlg::m_txAp_Add,
    &NHeroChangeInfoDlg::m_txDef_Add,  &NHeroChangeInfoDlg::m_txReg_Add,
};
// The place of the successor level in Values. It is the one gain outside the run of stats, so
// ShowGains handles it on its own.
constexpr std::size_t kChangeSuccessorLevel = 3;

void SetChangeText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

// A negative kept value counts as 0. Cast directly, -1 would turn into 4294967295.
std::uint32_t ChangeUnsigned(std::int32_t kept) {
    return static_cast<std::uint32_t>(std::max(kept, 0));
}

// The copy in the state before the step, from what the step's reply handler kept.
void ToBeforeState(NCardInstance& copy, NHeroChangeInfoDlg::Mode mode) {
    using Mode = NHeroChangeInfoDlg::Mode;
    switch (mode) {
        case Mode::Potential:
            copy.SetPotentialTotalPoint(ChangeUnsigned(NCardPotentialManager::sm_LastSelectPotentialPoint));
            break;
        case Mode::Successor:
            copy.SetSuccessorPoint(ChangeUnsigned(NSuccessorManager::sm_LastSuccessorPoint));
            copy.SetSuccessorLevel(ChangeUnsigned(NSuccessorManager::sm_LastSuccessorLevel));
            break;
        case Mode::LevelUp:
            copy.SetCardExp(NCardLevelUpManager::sm_LastSelectExpPoint);
            break;
        // Enhance has nothing to put back, so both columns show the same values and the gains are
        // 0.
        case Mode::Enhance:
            break;
    }
}

// The copy back in the owner's present state.
void ToAfterState(NCardInstance& copy, const NCardInstance& owner, NHeroChangeInfoDlg::Mode mode) {
    using Mode = NHeroChangeInfoDlg::Mode;
    // Restores the same fields that ToBeforeState changes for the mode. A field added to one has
    // to be added to the other, or the after column would still show the old value.
    switch (mode) {
        case Mode::Potential:
            copy.SetPotentialTotalPoint(owner.PotentialTotalPoint());
            break;
        case Mode::Successor:
            copy.SetSuccessorPoint(owner.SuccessorPoint());
            copy.SetSuccessorLevel(owner.SuccessorLevel());
            break;
        case Mode::LevelUp:
            copy.SetCardExp(owner.m_CardExp());
            break;
        case Mode::Enhance:
            break;
    }
}

// The copy's values; the stats only when there is a stat unit to build them on.
ChangeValues ReadChangeValues(NPlayer* unit, const NCardInstance& copy) {
    // Starts out all zero, so the stat entries are defined even when the function returns before
    // reaching them.
    ChangeValues values{};
    values[0] = copy.Level();
    values[1] = copy.m_CardExp();
    values[2] = copy.SuccessorPoint();
    values[3] = copy.SuccessorLevel();
    values[4] = copy.PotentialTotalPoint();
    values[5] = copy.PotentialLevel();
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    if (!ability) {
        return values;
    }
    // The maxima belong to the latest build, so the ability is rebuilt from the copy's current
    // state before they are read. The result is returned by value, which keeps the first column
    // intact when the second call rebuilds the same ability.
    ability->BuildAbility(&copy);
    values[6] = ability->GetLifeMax();
    values[7] = ability->GetAdMax();
    values[8] = ability->GetApMax();
    values[9] = ability->GetArmorMax();
    values[10] = ability->GetResistMax();
    return values;
}

}  // namespace

void NHeroChangeInfoDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NHeroChangeInfoDlg>(this);
}

void NHeroChangeInfoDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NHeroChangeInfoDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the shared reference only while it still points here. If a newer dialog has already
    // registered itself, destroying this one must not remove it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroChangeInfoDlg::InitCardInfo() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!m_wgtMainCardIcon || !manager) {
        return;
    }
    eng::SceneObject* icon =
        manager->CreateGui(kCardIconPath, m_wgtMainCardIcon.Get(), GameLoad::CachingType::Mortality_LoadStep);
    // An icon that could not be created leaves m_Owner empty, and UpdateGui then skips the card
    // but still fills the columns.
    m_Owner = eng::Ref<NUpdateCardInstInfo>(icon ? icon->GetComponent<NUpdateCardInstInfo>() : nullptr);
    if (eng::GuiWidget* widget = icon ? icon->GetComponent<eng::GuiWidget>() : nullptr) {
        widget->SetCollider(false);
    }
}

void NHeroChangeInfoDlg::UpdateGui() {
    InitCardInfo();
    m_OwnerInst = NCardTroopInven::FindSelectCardInst();
    if (!m_OwnerInst) {
        return;
    }
    if (NUpdateCardInstInfo* card = m_Owner.Get()) {
        card->SetCard_Inst(m_OwnerInst);
    }
    // The card is drawn before this check, so a hero without card data still gets its icon, but no
    // figures.
    if (!m_OwnerInst->CardData()) {
        return;
    }
    // Both columns come from one copy on one hidden unit. Without a unit (no unit template) the stats cannot
    // be built: the level, experience, potential and successor rows still show.
    NPlayer* unit = NCardData::GetDummyPlayer();
    // The setters below act on this copy, so the player's real hero never passes through the
    // earlier state.
    auto copy = std::make_shared<NCardInstance>(*m_OwnerInst);
    if (unit) {
        unit->SetCardInst(copy);
    }
    const Mode mode = ChangeMode();
    ToBeforeState(*copy, mode);
    // Has to be read before ToAfterState, which overwrites the earlier values in the same copy.
    const ChangeValues before = ReadChangeValues(unit, *copy);
    ToAfterState(*copy, *m_OwnerInst, mode);
    const ChangeValues after = ReadChangeValues(unit, *copy);
    // The unit goes back only after the second read, since both columns are built on its ability.
    // From here on the pointer serves just to tell whether there were stats.
    NCardData::ReturnDummyPlayer(unit);
    const bool withStats = unit != nullptr;
    ShowColumn(before, withStats, false);
    ShowColumn(after, withStats, true);
    ShowGains(before, after, withStats);
}

void NHeroChangeInfoDlg::ShowColumn(const Values& values, bool withStats, bool after) {
    const std::array<ChangeLabel, 11>& labels = after ? kChangeAfter : kChangeBefore;
    // Without stats the loop stops ahead of the stat rows, so their labels keep their text instead
    // of showing zeros.
    const std::size_t count = withStats ? labels.size() : kFirstStat;
    for (std::size_t i = 0; i < count; ++i) {
        SetChangeText(this->*labels[i], NUtil::GetMoneyString(std::to_string(values[i])));
    }
}

void NHeroChangeInfoDlg::ShowGains(const Values& before, const Values& after, bool withStats) {
    // A gain is signed: a successor level kept from another hero's step may stand above this one's, and
    // its difference must read as the negative number it is, not as a wrapped unsigned one.
    const std::int64_t levels = after[kChangeSuccessorLevel] - before[kChangeSuccessorLevel];
    // With a kept level of 3 and a present level of 5 the label gets 2; with 5 kept and 3 present
    // it gets -2.
    SetChangeText(m_txSuccessorLevel_Add, eng::TextFormat::Format(m_AddFormat, std::to_string(levels)));
    if (!withStats) {
        return;
    }
    for (std::size_t i = 0; i < kChangeGain.size(); ++i) {
        // Entry i of kChangeGain belongs to value kFirstStat + i, so the first gain is that of
        // life.
        const std::int64_t gain = after[kFirstStat + i] - before[kFirstStat + i];
        SetChangeText(this->*kChangeGain[i],
                      eng::TextFormat::Format(m_AddFormat, NUtil::GetMoneyString(std::to_string(gain))));
    }
}

void NHeroChangeInfoDlg::OnNotify_Close() {
    const NCardInstance* owner = m_OwnerInst.get();
    switch (ChangeMode()) {
        case Mode::LevelUp:
            // A missing hero counts as able to go on, which also keeps the call behind the || from
            // using a null pointer. The stage is left only when a hero is there and cannot level
            // up further.
            if (!owner || owner->IsPossibleLevelUp()) {
                if (NSceneCardLevelUpRootGui* root = NSceneCardLevelUpRootGui::sm_Instance.Get()) {
                    root->UpdateEnd();
                }
            } else if (NCardLevelUpManager* manager = NCardLevelUpManager::sm_Instance.Get()) {
                manager->ChangeToPreSceneStage();
            }
            break;
        case Mode::Potential:
            if (!owner || owner->IsPossiblePotentialEnhance()) {
                if (NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get()) {
                    root->UpdateEnd();
                }
            } else if (NCardPotentialManager* manager = NCardPotentialManager::sm_Instance.Get()) {
                manager->ChangeToPreSceneStage();
            }
            break;
        case Mode::Successor:
            // Here the test is turned round: a hero at the highest successor level leaves the
            // stage, while a missing hero or one below it stays and has the screen refreshed.
            if (owner &&
                owner->SuccessorLevel() >= NConstantsCS::CardSuccessorDefine::MAX_CARD_SUCCESSOR_LEVEL) {
                if (NSuccessorManager* manager = NSuccessorManager::sm_Instance.Get()) {
                    manager->ChangeToPreSceneStage();
                }
            } else if (NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get()) {
                root->UpdateGui();
            }
            break;
        case Mode::Enhance:
            break;
    }
    // The base class closes the dialog last, after the screen behind it has been told how to go
    // on.
    NGuiBase::OnNotify_Close();
}

void NHeroChangeInfoDlg::RegisterTemplates() {
    // One layout for the three screens: the card, the two columns and the gains, the close button.
    for (const char* path : {kLevelUpPath, kPotentialPath, kSuccessorPath}) {
        // The builder captures nothing and does not know which of the three paths it serves, so
        // all three get the same rows. What differs between them comes from ChangeMode while the
        // dialog runs.
        NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
            auto* dialog = root.AddComponent<NHeroChangeInfoDlg>();
            NMessageBoxSlots::BuildFrame(root, *dialog, 900, 700);
            const auto label = [&](const std::string& name, float x, float y) {
                eng::GuiLabel* made = NMessageBoxSlots::AddLabel(root, name.c_str(), y);
                // AddLabel takes only a height, so the column's x is set afterwards.
                made->Owner().SetLocalPosition({x, y, 0.0f});
                return eng::Ref<eng::GuiLabel>(made);
            };
            eng::SceneObject* icon = eng::SceneObject::Create("MainCardIcon", &root);
            icon->SetLocalPosition({-330.0f, 200.0f, 0.0f});
            dialog->m_wgtMainCardIcon = eng::Ref<eng::SceneObject>(icon);
            // These names follow the order of Values as well, because the loops below pair
            // names[i] with the label tables by index.
            const char* const names[] = {"Level",
                                         "Exp",
                                         "SuccessorPoint",
                                         "SuccessorLevel",
                                         "PotentialPoint",
                                         "PotentialLevel",
                                         "Life",
                                         "Ad",
                                         "Ap",
                                         "Def",
                                         "Reg"};
            float y = 280.0f;
            // Row i stands at 280 - 45 * i, from Level at 280 down to Reg at -170, with the before
            // column at x = 0 and the after column at 130.
            for (std::size_t i = 0; i < kChangeBefore.size(); ++i, y -= 45.0f) {
                dialog->*kChangeBefore[i] = label("txBefore" + std::string(names[i]), 0.0f, y);
                dialog->*kChangeAfter[i] = label("txAfter" + std::string(names[i]), 130.0f, y);
            }
            // The 3 is the successor level's row, which gives y = 145. It has to change along with
            // kChangeSuccessorLevel if the rows are reordered.
            dialog->m_txSuccessorLevel_Add = label("txSuccessorLevel_Add", 260.0f, 280.0f - 45.0f * 3);
            for (std::size_t i = 0; i < kChangeGain.size(); ++i) {
                // Each gain uses the row formula of its stat, so it lines up with the two figures
                // it is the difference of.
                dialog->*kChangeGain[i] = label("tx" + std::string(names[kFirstStat + i]) + "_Add", 260.0f,
                                                280.0f - 45.0f * static_cast<float>(kFirstStat + i));
            }
            NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -300.0f, dialog, "OnClick_Close", "Label_Ok");
        });
    }
}
