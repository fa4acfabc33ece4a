/*
 * Fills the dialog that shows what a hero enhance brought, and decides where closing it leads.
 * UpdateGui makes fresh icons, takes the selected card as the target, replays the materials one by
 * one from the earlier point total and then compares the target's values at the earlier and the
 * later total. Both totals are static fields of NEnhanceManager, so they must still belong to this
 * enhance when UpdateGui runs. The widgets come from RegisterTemplate, which binds them to the
 * same fields that the filling code writes.
 */
#include "client/heroes/growth/NEnhanceResultDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NHeroEnhanceGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// One stat row of the comparison: the enhance level, life, physical and magic attack, defence, resistance.
struct EnhanceResultRow {
    // Pointers to members let one table serve twice: RegisterTemplate assigns the labels through
    // it and UpdateComparison writes their texts through it.
    eng::Ref<eng::GuiLabel> NEnhanceResultDlg::*before;
    eng::Ref<eng::GuiLabel> NEnhanceResultDlg::*after;
    eng::Ref<eng::GuiLabel> NEnhanceResultDlg::*increase;
};

// The row order is shared with the values in ReadEnhanceResultValues and the names in
// RegisterTemplate, so a change here must be made in all three. The level must stay first: it is
// the only row shown without a stat unit, and its increase is formatted differently.
constexpr std::array<EnhanceResultRow, 6> kEnhanceResultRows{{
    {&NEnhanceResultDlg::m_txBeforeEnhance, &NEnhanceResultDlg::m_txAfterEnhance,
     &NEnhanceResultDlg::m_txEnhance_Add},
    {&NEnhanceResultDlg::m_txBeforeLife, &NEnhanceResultDlg::m_txAfterLife, &NEnhanceResultDlg::m_txLife_Add},
    {&NEnhanceResultDlg::m_txBeforeAd, &NEnhanceResultDlg::m_txAfterAd, &NEnhanceResultDlg::m_txAd_Add},
    {&NEnhanceResultDlg::m_txBeforeAp, &NEnhanceResultDlg::m_txAfterAp, &NEnhanceResultDlg::m_txAp_Add},
    {&NEnhanceResultDlg::m_txBeforeDef, &NEnhanceResultDlg::m_txAfterDef, &NEnhanceResultDlg::m_txDef_Add},
    {&NEnhanceResultDlg::m_txBeforeReg, &NEnhanceResultDlg::m_txAfterReg, &NEnhanceResultDlg::m_txReg_Add},
}};
using EnhanceResultValues = std::array<std::int64_t, kEnhanceResultRows.size()>;

// Limits a signed total to the unsigned 32-bit range instead of letting it wrap: -5 becomes 0, and
// anything above 0xFFFFFFFF becomes 0xFFFFFFFF.
std::uint32_t EnhanceResultPoints(std::int64_t points) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(points, 0, 0xFFFFFFFFll));
}

std::string EnhanceResultMoney(std::int64_t value) {
    return NUtil::GetMoneyString(std::to_string(value));
}

// A label that is unset or already gone is skipped, so one missing text does not stop the others
// from being filled.
void SetEnhanceResultText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

// The six values of the copy at those points, on the stat unit; the level only without a unit.
void ReadEnhanceResultValues(NPlayer* unit, NCardInstance& copy, std::int32_t points,
                             EnhanceResultValues& values) {
    // The points must be set before anything is read, because both the level and the stats are
    // taken from the copy. A negative total counts as 0.
    copy.SetEnchancePoint(static_cast<int>(EnhanceResultPoints(points)));
    values[0] = copy.GetCardEnhance();
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    if (!ability) {
        // Values 1 to 5 keep what the caller put there, which is zero for UpdateComparison.
        return;
    }
    // The same unit serves both readings, so its ability is rebuilt from the copy each time before
    // the maxima are read. Without this the second reading would not reflect the new points.
    ability->BuildAbility(&copy);
    values[1] = ability->GetLifeMax();
    values[2] = ability->GetAdMax();
    values[3] = ability->GetApMax();
    values[4] = ability->GetArmorMax();
    values[5] = ability->GetResistMax();
}

}  // namespace

void NEnhanceResultDlg::Awake() {
    NGuiBase::Awake();
    // The dialog that woke last is the one published here.
    sm_Instance = eng::Ref<NEnhanceResultDlg>(this);
}

void NEnhanceResultDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only while it still points at this dialog, so an older dialog destroyed late does
    // not wipe out the entry of a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    // The enhance scene's presentation state ends with its result; a battle's own state is not this
    // dialog's to end.
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        manager && NEnhanceManager::sm_Instance) {
        manager->SetIsScenePresentation(false);
    }
}

// Destroys the icons that still exist and forgets them all, so a later call cannot destroy the
// same icon twice.
void NEnhanceResultDlg::DropIcons() {
    for (const eng::Ref<eng::SceneObject>& icon : m_MadeIcons) {
        if (eng::SceneObject* live = icon.Get()) {
            eng::World::Destroy(live);
        }
    }
    m_MadeIcons.clear();
}

void NEnhanceResultDlg::InitCardInfo() {
    DropIcons();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Gives the card component of a new icon under the holder, or null when there is no manager,
    // no holder or no icon. The icon is recorded before its component is looked up, so DropIcons
    // removes it even if it carries no card.
    const auto make = [&](const eng::Ref<eng::SceneObject>& holder,
                          const char* path) -> NUpdateCardInstInfo* {
        eng::SceneObject* icon =
            manager && holder
                ? manager->PushDialog(path, holder.Get(), GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
        if (!icon) {
            return nullptr;
        }
        m_MadeIcons.emplace_back(icon);
        return icon->GetComponent<NUpdateCardInstInfo>();
    };
    if (m_wgtMainCardIcon) {
        m_Owner = eng::Ref<NUpdateCardInstInfo>(make(m_wgtMainCardIcon, kOwnerIconPath));
    }
    m_Mats.clear();
    for (const eng::Ref<eng::SceneObject>& holder : m_wgtMatCardIconList) {
        NUpdateCardInstInfo* card = make(holder, kMatIconPath);
        // A null card is stored as well. This keeps the index in m_Mats equal to the index of the
        // holder, and so to that of the progress text beside it.
        m_Mats.emplace_back(card);
        if (card) {
            // Icons start hidden and UpdateMaterialProgress shows those it fills: with three
            // materials, only the first three appear.
            card->Owner().SetActive(false);
        }
    }
}

void NEnhanceResultDlg::UpdateGui(const std::vector<std::shared_ptr<NCardInstance>>& mats) {
    // Runs first because it creates the owner and material icons that the steps below fill, and
    // removes those of an earlier fill.
    InitCardInfo();
    m_OwnerInst = NCardTroopInven::FindSelectCardInst();
    if (NUpdateCardInstInfo* owner = m_Owner.Get()) {
        owner->SetCard_Inst(m_OwnerInst);
    }
    // Without a target or its card data there is nothing to calculate, so the icons stay but no
    // text is written.
    if (!m_OwnerInst || !m_OwnerInst->CardData()) {
        return;
    }
    if (m_txCost) {
        UpdateMaterialProgress(*m_OwnerInst, mats);
        m_txCost->SetText(EnhanceResultMoney(NDataManager::GetPriceHeroEnhanceGold(m_OwnerInst.get(), mats)));
    }
    UpdateComparison(*m_OwnerInst);
}

// Keeps a running total that starts at the points held before the enhance. After each material the
// calculator turns the total into a level and a share of that level, and the text shows a level
// change if there was one, otherwise the share.
void NEnhanceResultDlg::UpdateMaterialProgress(const NCardInstance& target,
                                               const std::vector<std::shared_ptr<NCardInstance>>& mats) {
    const std::uint16_t grade = NEnhanceManager::EnhanceGrade(target);
    std::int64_t points = NEnhanceManager::sm_LastSelectEnhancePoint;
    int level = 0;
    float fraction = 0.0f;
    // This call sets the starting level; its fraction is replaced before any text uses it.
    NCardData::EnhanceCalculator(grade, EnhanceResultPoints(points), level, fraction);
    std::size_t slot = 0;
    for (const std::shared_ptr<NCardInstance>& mat : mats) {
        // A material past the icons or the progress texts is neither shown nor counted.
        if (!mat) {
            continue;
        }
        if (slot >= m_Mats.size() || slot >= m_lbEnhanceValue.size()) {
            break;
        }
        if (NUpdateCardInstInfo* icon = m_Mats[slot].Get()) {
            icon->Owner().SetActive(true);
            icon->SetCard_Inst(mat);
        }
        points += NEnhanceManager::GetMaterialEnhancePoint(mat.get());
        int reached = 0;
        // Suppose the level is 1 and a material lifts it to 3: its text reads 1 > 3 after the
        // prefix, and 3 becomes the level to compare with. If the next material ends at a fraction
        // of 0.4 within level 3, its text is 40%.
        NCardData::EnhanceCalculator(grade, EnhanceResultPoints(points), reached, fraction);
        std::string text;
        if (level < reached) {
            text = eng::TextFormat::Format("[00AE00]{0} > {1}", level, reached);
            level = reached;
        } else {
            // The share of the current level reached after this material.
            text = eng::TextFormat::Format("{0:f0}%", fraction * 100.0f);
        }
        SetEnhanceResultText(m_lbEnhanceValue[slot], text);
        // Advances only for a material that exists, so null entries leave no gap in the row of
        // icons.
        ++slot;
    }
}

void NEnhanceResultDlg::UpdateComparison(const NCardInstance& target) {
    // The stats come from a hidden unit given copies of the target at the two point totals; the unit may be
    // missing (no unit template), and then only the enhance levels are compared.
    NPlayer* unit = NCardData::GetDummyPlayer();
    // The points are changed on this copy, so the target keeps its own. The unit holds the same
    // copy that both readings modify.
    auto copy = std::make_shared<NCardInstance>(target);
    if (unit) {
        unit->SetCardInst(copy);
    }
    EnhanceResultValues before{};
    EnhanceResultValues after{};
    ReadEnhanceResultValues(unit, *copy, NEnhanceManager::sm_LastSelectEnhancePoint, before);
    ReadEnhanceResultValues(unit, *copy, NEnhanceManager::sm_NextSelectEnhancePoint, after);
    // The unit is given back once both readings are done. After this the pointer is only tested
    // for null, to choose how many rows to show.
    NCardData::ReturnDummyPlayer(unit);
    const std::size_t rows = unit ? kEnhanceResultRows.size() : 1;
    for (std::size_t i = 0; i < rows; ++i) {
        const EnhanceResultRow& row = kEnhanceResultRows[i];
        SetEnhanceResultText(this->*row.before, EnhanceResultMoney(before[i]));
        SetEnhanceResultText(this->*row.after, EnhanceResultMoney(after[i]));
        // The level's increase is a plain number, the stats' are money texts.
        const std::string change =
            i == 0 ? std::to_string(after[i] - before[i]) : EnhanceResultMoney(after[i] - before[i]);
        SetEnhanceResultText(this->*row.increase, eng::TextFormat::Format(m_AddFormat, change));
    }
}

// At the top level the enhance stage is left, if its manager exists; otherwise the panel, if there
// is one, is refreshed. The base close runs last in either case.
void NEnhanceResultDlg::OnNotify_Close() {
    if (m_OwnerInst &&
        m_OwnerInst->GetCardEnhance() >= NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL) {
        if (NEnhanceManager* manager = NEnhanceManager::sm_Instance.Get()) {
            manager->ChangeToPreSceneStage();
        }
    } else if (NHeroEnhanceGui* panel = NHeroEnhanceGui::sm_Instance.Get()) {
        panel->UpdateHeroEnhanceGui();
    }
    NGuiBase::OnNotify_Close();
}

void NEnhanceResultDlg::RegisterTemplate() {
    // The small card icons the result dialogs list their heroes on.
    for (const char* path : {kOwnerIconPath, kMatIconPath}) {
        // Both icon paths get the same builder, so the owner's and the materials' icons are built
        // alike.
        NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
            root.SetName("Card");
            root.AddComponent<eng::GuiSprite>()->SetDimensions(100, 100);
            auto* card = root.AddComponent<NUpdateCardInstInfo>();
            card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", -60.0f));
        });
    }
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NEnhanceResultDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 620);
        const auto label = [&](const char* name, float x, float y) {
            eng::GuiLabel* made = NMessageBoxSlots::AddLabel(root, name, y);
            // AddLabel takes only a height, so the full position is set afterwards.
            made->Owner().SetLocalPosition({x, y, 0.0f});
            return eng::Ref<eng::GuiLabel>(made);
        };
        eng::SceneObject* owner = eng::SceneObject::Create("MainCardIcon", &root);
        owner->SetLocalPosition({-330.0f, 200.0f, 0.0f});
        dialog->m_wgtMainCardIcon = eng::Ref<eng::SceneObject>(owner);
        for (int i = 0; i < NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_METERIAL_CNT; ++i) {
            // Six holders to a row, with further rows 150 lower. For i = 7 the column is 1 and the
            // row is 1, giving x = -220 and y = -90, with the progress text at y = -160.
            const float x = -330.0f + 110.0f * static_cast<float>(i % 6);
            const float y = 60.0f - 150.0f * static_cast<float>(i / 6);
            eng::SceneObject* holder = eng::SceneObject::Create("MatCardIcon" + std::to_string(i + 1), &root);
            holder->SetLocalPosition({x, y, 0.0f});
            // Each pass adds one holder and one progress text, which keeps the two lists the same
            // length and lets one slot number address both.
            dialog->m_wgtMatCardIconList.emplace_back(holder);
            const std::string name = "lbEnhanceValue" + std::to_string(i + 1);
            dialog->m_lbEnhanceValue.push_back(label(name.c_str(), x, y - 70.0f));
        }
        float y = 200.0f;
        // One name for each entry of kEnhanceResultRows, in the same order. The rows run from y =
        // 200 down to -50 in steps of 50.
        const char* const names[] = {"Enhance", "Life", "Ad", "Ap", "Def", "Reg"};
        for (std::size_t i = 0; i < kEnhanceResultRows.size(); ++i, y -= 50.0f) {
            const EnhanceResultRow& row = kEnhanceResultRows[i];
            dialog->*row.before = label(("txBefore" + std::string(names[i])).c_str(), 180.0f, y);
            dialog->*row.after = label(("txAfter" + std::string(names[i])).c_str(), 290.0f, y);
            dialog->*row.increase = label(("tx" + std::string(names[i]) + "_Add").c_str(), 400.0f, y);
        }
        dialog->m_txCost = label("txCost", 290.0f, -140.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -260.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
