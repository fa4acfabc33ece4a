/*
 * Lets the player choose grades and two extra options, then passes the choice to the live item
 * grid in one call. Start fits the captions and the offered boxes to whichever panel is open, sale
 * or decomposition. Each toggle change is copied into a plain flag, and OnClick_SelectOK reads
 * only those flags, never the toggles. The template builds the toggles in grade order, because
 * their position in m_checkBtns is also their position in m_Grades.
 */
#include "client/items/screens/NItemGradeSelectDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NPolicyLockContent.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

// Copies the toggle's current value, so switching a box off clears its flag again. A missing
// toggle leaves the flag as it was.
void Store(const eng::Ref<eng::GuiToggle>& toggle, bool& flag) {
    if (const eng::GuiToggle* t = toggle.Get()) {
        flag = t->Value();
    }
}

// A check box the player taps, with the words of what it takes in.
eng::Ref<eng::GuiToggle> AddToggle(eng::SceneObject& root, const std::string& name, float x, float y,
                                   const char* term) {
    return eng::Ref<eng::GuiToggle>(NMessageBoxSlots::AddToggle(root, name, x, y, 0, term));
}

}  // namespace

void NItemGradeSelectDlg::Start() {
    NGuiBase::Start();
    const bool sale = NItemSellInfoGui::sm_Instance.Get() != nullptr;
    // The sale panel wins if both panels are open. With neither open, the title and the button are
    // left blank.
    const bool decomposition = !sale && NItemDecompositionGui::sm_Instance.Get() != nullptr;
    if (eng::GuiLabel* title = m_lbTitle.Get()) {
        title->SetText(sale            ? NUtil::Localize("Label_Item_Batch_Select_Sell")
                       : decomposition ? NUtil::Localize("Label_Item_Batch_Select_Disassemble")
                                       : std::string());
    }
    if (eng::GuiLabel* button = m_lbBtn.Get()) {
        button->SetText(sale            ? NUtil::Localize("Label_Item_AllSell")
                        : decomposition ? NUtil::Localize("Label_Item_AllDecomposition")
                                        : std::string());
    }
    // Boosting materials are never decomposed by grade: the option is not offered there.
    if (eng::SceneObject* group = m_MaterialItemGroup.Get()) {
        group->SetActive(NItemDecompositionGui::sm_Instance.Get() == nullptr);
    }
    // The lock check below uses fixed positions up to 5, so it runs only when all six toggles are
    // there; with fewer, none is hidden.
    if (m_checkBtns.size() >= static_cast<std::size_t>(kGradeCount)) {
        const auto hideWhenLocked = [this](NPolicyLockContent content, std::size_t position) {
            if (NUserInstance::IsLockContent(content, true)) {
                if (eng::GuiToggle* toggle = m_checkBtns[position].Get()) {
                    // Only the box is hidden. Its flag in m_Grades starts false and changes only
                    // through the toggle, so a locked grade stays out of the selection.
                    toggle->Owner().SetActive(false);
                }
            }
        };
        // Positions count from zero, so 4 is the toggle of grade 5 and 5 that of grade 6.
        hideWhenLocked(NPolicyLockContent::ItemLegend, 4);
        hideWhenLocked(NPolicyLockContent::ItemMyth, 5);
    }
}

void NItemGradeSelectDlg::Toggle_SelectGrade(int param) {
    // The parameter is the zero-based position, not the grade. The vector's size is checked
    // besides kGradeCount because it is filled at run time and may hold fewer toggles than
    // m_Grades has flags.
    if (param >= 0 && param < kGradeCount && static_cast<std::size_t>(param) < m_checkBtns.size()) {
        Store(m_checkBtns[static_cast<std::size_t>(param)], m_Grades[static_cast<std::size_t>(param)]);
    }
}

void NItemGradeSelectDlg::Toggle_ReinforceItem() {
    Store(m_checkReinforceItem, m_ReinforceItem);
}

void NItemGradeSelectDlg::Toggle_MaterialItem() {
    Store(m_checkMaterialItem, m_MaterialItem);
}

void NItemGradeSelectDlg::OnClick_SelectOK() {
    // Without a live grid the choice is dropped and the dialog still closes.
    if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
        grid->ItemGradeSelect(m_Grades, m_ReinforceItem, m_MaterialItem);
    }
    OnClick_Close();
}

NItemGradeSelectDlg* NItemGradeSelectDlg::Push(NManagerBase& manager) {
    eng::SceneObject* object =
        manager.PushDialog(NConstants::NItemGradeSelectDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    return object ? object->GetComponent<NItemGradeSelectDlg>() : nullptr;
}

void NItemGradeSelectDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NItemGradeSelectDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NItemGradeSelectDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 420);
        dialog->m_lbTitle = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Lb_Title", 170.0f));
        eng::SceneObject* grades = eng::SceneObject::Create("Grades", &root);
        const eng::Ref<NItemGradeSelectDlg> self(dialog);
        // The grades in two rows of three, the two options under them.
        static constexpr const char* kGradeTerms[kGradeCount] = {"Label_Item_Grade_1", "Label_Item_Grade_2",
                                                                 "Label_Item_Grade_3", "Label_Item_Grade_4",
                                                                 "Label_Item_Grade_5", "Label_Item_Grade_6"};
        // The column is the remainder of grade - 1 by 3 and the row changes after grade 3. Grade 5
        // gives remainder 1, so x is -180 + 180 = 0, and y is 30, the middle of the second row.
        for (int grade = 1; grade <= kGradeCount; ++grade) {
            const float x = -180.0f + 180.0f * static_cast<float>((grade - 1) % 3);
            const float y = grade <= 3 ? 100.0f : 30.0f;
            eng::Ref<eng::GuiToggle> toggle =
                AddToggle(*grades, "Tg_Grade" + std::to_string(grade), x, y, kGradeTerms[grade - 1]);
            // The handler needs to know its grade, so it is a lambda holding a copy of the number,
            // while the two options below are bound by name. The dialog is reached through a
            // reference checked at each call, not a raw pointer.
            toggle->onChange.emplace_back([self, grade] {
                if (NItemGradeSelectDlg* d = self.Get()) {
                    d->Toggle_SelectGrade(grade - 1);
                }
            });
            dialog->m_checkBtns.push_back(toggle);
        }
        dialog->m_checkReinforceItem = AddToggle(root, "Tg_ReinforceItem", -140.0f, -50.0f, "Label_Item_Batch_Enhanced");
        // The string must match an operation listed in the header's ENG_OPERATIONS, so a renamed
        // method has to be changed in both places.
        dialog->m_checkReinforceItem->onChange.emplace_back(dialog, "Toggle_ReinforceItem");
        eng::SceneObject* material = eng::SceneObject::Create("MaterialItemGroup", &root);
        // The material box gets a parent of its own so that Start can hide it without touching the
        // other option.
        dialog->m_MaterialItemGroup = eng::Ref<eng::SceneObject>(material);
        dialog->m_checkMaterialItem = AddToggle(*material, "Tg_MaterialItem", 140.0f, -50.0f, "Label_Item_Batch_Material");
        dialog->m_checkMaterialItem->onChange.emplace_back(dialog, "Toggle_MaterialItem");
        eng::GuiButton* ok = NMessageBoxSlots::AddButton(root, "Btn_Ok", -100.0f, -160.0f, dialog,
                                                         "OnClick_SelectOK", "Label_Ok");
        // The button starts with the plain confirm caption; its label is kept here so that Start
        // can replace the text with the sale or decomposition wording.
        dialog->m_lbBtn = eng::Ref<eng::GuiLabel>(ok->Owner().GetComponentInChildren<eng::GuiLabel>());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -160.0f, dialog, "OnClick_Close",
                                    "Label_Cancel");
    });
}
