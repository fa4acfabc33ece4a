/*
 * Builds and runs the dialog where the player ticks hero grades and four further options for a
 * bulk selection. Each toggle's change handler copies its state into a plain flag, and the OK
 * button passes on those flags without reading the toggles again. The static Mode has to be set
 * before the dialog starts: it picks the captions and decides whether the choice goes to
 * sm_OnPostSellSelected or to the open hero list. Destroying the dialog sets Mode back to None.
 */
#include "client/heroes/NHeroGradeSelectDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

// Copies the toggle's present value instead of flipping the flag, so a repeated notification does
// no harm. An absent toggle leaves the flag as it was.
void Store(const eng::Ref<eng::GuiToggle>& toggle, bool& flag) {
    if (const eng::GuiToggle* t = toggle.Get()) {
        flag = t->Value();
    }
}

// A toggle the player ticks: its box takes the touch, its caption a term (the grade toggles' caption is
// written when the dialog starts).
eng::Ref<eng::GuiToggle> AddToggle(eng::SceneObject& root, const std::string& name, float x, float y,
                                   const char* captionTerm) {
    eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, name, x, y, 0, captionTerm);
    if (!captionTerm) {
        // Start looks this label up by the name TxGrade to write the caption, so the two names
        // must stay equal.
        NMessageBoxSlots::AddLabel(toggle->Owner(), "TxGrade", 0.0f)->SetDimensions(110, 40);
    }
    return eng::Ref<eng::GuiToggle>(toggle);
}

eng::Ref<eng::GuiLabel> AddLabel(eng::SceneObject& root, const std::string& name) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, name.c_str(), 170.0f));
}

}  // namespace

void NHeroGradeSelectDlg::Start() {
    NGuiBase::Start();
    // Every mode other than the two selling ones, None included, gets the decomposition captions.
    const bool sell = Mode == SelectMode::Sell || Mode == SelectMode::PostSell;
    if (eng::GuiLabel* caption = m_lbCaption.Get()) {
        caption->SetText(
            NUtil::Localize(sell ? "Label_Hero_Batch_Select_Sell" : "Label_Hero_Batch_Select_Decomposition"));
    }
    if (eng::GuiLabel* button = m_lbBtn.Get()) {
        button->SetText(NUtil::Localize(sell ? "Label_Item_AllSell" : "Label_Item_AllDecomposition"));
    }
    int grade = 0;
    for (const eng::Ref<eng::GuiToggle>& toggle : m_checkBtns) {
        // Counted before the null check, so an absent toggle still uses up its grade: without the
        // third one, the fourth is still captioned as grade 4.
        ++grade;
        if (eng::GuiToggle* t = toggle.Get()) {
            t->Owner().SetActive(true);
            if (eng::SceneObject* caption = t->Owner().FindChild("TxGrade")) {
                if (auto* label = caption->GetComponent<eng::GuiLabel>()) {
                    label->SetText(eng::TextFormat::Format(NUtil::Localize("Format_Hero_Grade"), grade));
                }
            }
        }
    }
    if (eng::GuiGrid* grid = m_checkGrid.Get()) {
        grid->Reposition();
    }
}

void NHeroGradeSelectDlg::OnDestroy() {
    // Mode is static and would outlast the dialog, so each opener has to set it anew.
    Mode = SelectMode::None;
    NGuiBase::OnDestroy();
}

void NHeroGradeSelectDlg::Toggle_SelectGrade(int param) {
    // The parameter counts from zero, so 0 stands for grade 1. kGradeCount bounds the index into
    // m_Grades and the size bounds the one into m_checkBtns; a value outside either is ignored.
    if (param >= 0 && param < kGradeCount && static_cast<std::size_t>(param) < m_checkBtns.size()) {
        Store(m_checkBtns[static_cast<std::size_t>(param)], m_Grades[static_cast<std::size_t>(param)]);
    }
}

void NHeroGradeSelectDlg::Toggle_ReinforceHero() {
    Store(m_checkReinforceHero, m_ReinforceHero);
}

void NHeroGradeSelectDlg::Toggle_EnhanceAmpHero() {
    Store(m_checkEnhanceAmpHero, m_EnhanceAmpHero);
}

void NHeroGradeSelectDlg::Toggle_CoreHero() {
    Store(m_checkCoreHero, m_CoreHero);
}

void NHeroGradeSelectDlg::Toggle_SuccessorHero() {
    Store(m_checkSuccessorHero, m_Successor);
}

void NHeroGradeSelectDlg::OnClick_SelectOK() {
    // A post sale takes its answer through the callback and leaves the hero list alone. In both
    // routes position 0 of the vector is grade 1, so ticking grades 1 and 3 gives true at
    // positions 0 and 2.
    if (Mode == SelectMode::PostSell) {
        sm_OnPostSellSelected.Run(NHeroGradeFilter{std::vector<bool>(m_Grades.begin(), m_Grades.end()),
                                                   m_ReinforceHero, m_EnhanceAmpHero, m_CoreHero,
                                                   m_Successor});
    } else if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        list->HeroGradeSelect(std::vector<bool>(m_Grades.begin(), m_Grades.end()), m_ReinforceHero,
                              m_EnhanceAmpHero, m_CoreHero, m_Successor);
    }
    // Closing comes last because the dialog's destruction resets Mode, which the branch above
    // depends on. It also happens when there is no hero list to receive the choice.
    OnClick_Close();
}

void NHeroGradeSelectDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NHeroGradeSelectDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 420);
        dialog->m_lbCaption = AddLabel(root, "Lb_Caption");
        // The six grades in two rows of three, the four options in a row below them.
        eng::SceneObject* grid = eng::SceneObject::Create("Grid_Grade", &root);
        grid->SetLocalPosition({-150.0f, 100.0f, 0.0f});
        auto* layout = grid->AddComponent<eng::GuiGrid>();
        layout->SetMaxPerLine(3);
        layout->SetCellWidth(150.0f);
        layout->SetCellHeight(70.0f);
        dialog->m_checkGrid = eng::Ref<eng::GuiGrid>(layout);
        const eng::Ref<NHeroGradeSelectDlg> self(dialog);
        for (int grade = 1; grade <= kGradeCount; ++grade) {
            eng::Ref<eng::GuiToggle> toggle = AddToggle(*grid, "Tg_Grade" + std::to_string(grade), 0.0f, 0.0f, nullptr);
            // The handler needs the grade number, so it is a lambda rather than a method name as
            // for the options below; the toggle of grade 4 calls Toggle_SelectGrade(3). It holds a
            // reference that is checked on use, not a bare pointer to the dialog.
            toggle->onChange.emplace_back([self, grade] {
                if (NHeroGradeSelectDlg* d = self.Get()) {
                    d->Toggle_SelectGrade(grade - 1);
                }
            });
            // The order of adding fixes the index: grade n lands at n - 1, which Start and
            // Toggle_SelectGrade both count on.
            dialog->m_checkBtns.push_back(toggle);
        }
        const auto option = [&](const char* name, float x, const char* handler, const char* caption) {
            eng::Ref<eng::GuiToggle> toggle = AddToggle(root, name, x, -60.0f, caption);
            // The option handlers are bound by name, so renaming one of the Toggle_ methods means
            // changing its string here too.
            toggle->onChange.emplace_back(dialog, handler);
            return toggle;
        };
        dialog->m_checkReinforceHero =
            option("Tg_ReinforceHero", -210.0f, "Toggle_ReinforceHero", "Label_Hero_Select_Reinforce");
        dialog->m_checkEnhanceAmpHero =
            option("Tg_EnhanceAmpHero", -70.0f, "Toggle_EnhanceAmpHero", "Label_Hero_Select_EnhanceAmp");
        dialog->m_checkCoreHero = option("Tg_CoreHero", 70.0f, "Toggle_CoreHero", "Label_Hero_Select_Core");
        dialog->m_checkSuccessorHero =
            option("Tg_SuccessorHero", 210.0f, "Toggle_SuccessorHero", "Label_Hero_Select_Successor");
        eng::GuiButton* ok = NMessageBoxSlots::AddButton(root, "Btn_Ok", -100.0f, -160.0f, dialog,
                                                         "OnClick_SelectOK", "Label_Ok");
        // This is the label inside the OK button; Start replaces its Label_Ok text with the sell
        // or decomposition wording.
        dialog->m_lbBtn = eng::Ref<eng::GuiLabel>(ok->Owner().GetComponentInChildren<eng::GuiLabel>());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -160.0f, dialog, "OnClick_Close",
                                    "Label_Cancel");
    });
}
