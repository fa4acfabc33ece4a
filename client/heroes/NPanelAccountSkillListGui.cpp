/*
 * Lists the account skills one step at a time and builds the templates the list is made from.
 * Start picks the opening step and goes through SetChangeStep, OnChangeStep and UpdateGuiStep, the
 * path a player's toggle joins at OnChangeStep. UpdateGuiStep hides the old widgets and has AddGui
 * fill them again, creating new ones only when none is left to reuse. m_Skillinfos holds the
 * widgets now shown, which RefreshGui redraws without choosing rows again.
 */
#include "client/heroes/NPanelAccountSkillListGui.h"

#include "client/base/NUtil.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NUpdateAccountSkillInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <utility>

namespace {

// The steps the list offers (eight skills each) and their toggles' group.
constexpr int kListSteps = 4;
constexpr int kStepGroup = 31;

}  // namespace

void NPanelAccountSkillListGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelAccountSkillListGui>(this);
}

void NPanelAccountSkillListGui::Start() {
    NGuiBase::Start();
    // The label's index is its step, so the ranges follow from it: label 0 reads 1 to 8 and label
    // 3 reads 25 to 32.
    for (std::size_t i = 0; i < m_LbSkillSteps.size(); ++i) {
        if (eng::GuiLabel* label = m_LbSkillSteps[i].Get()) {
            const int first = static_cast<int>(i) * AccountSkillMaxInPage + 1;
            label->SetText(eng::TextFormat::Format(NUtil::Localize("Label_AccountSkill_StepSection"), first,
                                                   first + AccountSkillMaxInPage - 1));
        }
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    SetChangeStep(user ? OpeningStep(user->SkillIndex()) : 0);
    NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::OpenAccountSkill);
}

// The trophy count is read anew each frame, so a change shows without anyone telling the list.
// Without a user it reads 0.
void NPanelAccountSkillListGui::Update() {
    if (eng::GuiLabel* label = m_TrophyCount.Get()) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        label->SetText(user ? NUtil::GetMoneyString(user->Trophy(), 1) : std::string("0"));
    }
}

void NPanelAccountSkillListGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer list may already have replaced this one in sm_Instance, and its reference must stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Division rounds toward zero: index 0 gives -1 / 8 = 0, index 8 gives 7 / 8 = 0, and index 9
// gives 8 / 8 = 1, the step of ids 9 to 16.
int NPanelAccountSkillListGui::OpeningStep(std::uint32_t skillIndex) {
    // Signed, so that an account with nothing learned opens on step 0 rather than past the last step.
    return static_cast<int>((std::int64_t{skillIndex} - 1) / AccountSkillMaxInPage);
}

void NPanelAccountSkillListGui::SetChangeStep(int step) {
    const auto index = static_cast<std::size_t>(step);
    if (step >= 0 && index < m_SkillStepToggles.size() && m_SkillStepToggles[index]) {
        m_SkillStepToggles[index]->Set(true);
        // Called directly as well, so that the step is drawn without relying on Set to raise
        // onChange, for instance when the toggle was already on.
        OnChangeStep(step);
        return;
    }
    UpdateGuiStep(step);
}

// The toggles' handlers pass only their step, so the toggle itself is asked for its value: one
// that was just switched off must not draw its step over the new one.
void NPanelAccountSkillListGui::OnChangeStep(int step) {
    const auto index = static_cast<std::size_t>(step);
    if (step >= 0 && index < m_SkillStepToggles.size() && m_SkillStepToggles[index] &&
        m_SkillStepToggles[index]->Value()) {
        UpdateGuiStep(step);
    }
}

void NPanelAccountSkillListGui::UpdateGuiStep(int step) {
    // Remembered before the checks below, so the step is kept even when the tables cannot be
    // filled.
    m_LastStep = step;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!m_ChildObject || !data || !m_DefaultTable || !m_EnhanceTable) {
        return;
    }
    m_Skillinfos.clear();
    // Hidden widgets are what AddGui looks for, so both tables are hidden before any row is added;
    // otherwise the old step's skills would stay beside the new ones.
    UnActiveChild(m_DefaultTable.Get());
    UnActiveChild(m_EnhanceTable.Get());
    for (int i = 0; i < AccountSkillMaxInPage; ++i) {
        // Ids count from 1, so step 2 asks for 17 to 24. An id without a row is skipped and leaves
        // no gap in the tables.
        const std::shared_ptr<const NAccountSkillData> row =
            data->FindAccountSkillData(step * AccountSkillMaxInPage + i + 1);
        if (!row) {
            continue;
        }
        // Each row is shown twice, as type 0 in the default table and as type 1 in the enhance
        // table.
        for (const auto& [table, type] : {std::pair{m_DefaultTable.Get(), std::uint8_t{0}},
                                          std::pair{m_EnhanceTable.Get(), std::uint8_t{1}}}) {
            if (NUpdateAccountSkillInfoGui* widget = AddGui(table, row, type)) {
                m_Skillinfos.emplace_back(widget);
            }
        }
    }
}

NUpdateAccountSkillInfoGui* NPanelAccountSkillListGui::AddGui(eng::SceneObject* parent,
                                                              std::shared_ptr<const NAccountSkillData> data,
                                                              std::uint8_t skill_type) {
    if (!data || !parent) {
        return nullptr;
    }
    // A hidden child is taken first; a new one is made from the template only when the table has
    // none left, so switching steps does not pile up widgets.
    eng::SceneObject* child = GetUnActiveChild(parent);
    if (!child && m_ChildObject) {
        child = AddChild(parent, *m_ChildObject, false);
    }
    if (!child) {
        return nullptr;
    }
    child->SetActive(true);
    auto* widget = child->GetComponent<NUpdateAccountSkillInfoGui>();
    if (widget) {
        widget->Set(std::move(data), skill_type);
    }
    return widget;
}

void NPanelAccountSkillListGui::RefreshGui() {
    for (const eng::Ref<NUpdateAccountSkillInfoGui>& entry : m_Skillinfos) {
        // A reference whose widget is gone is passed over.
        if (NUpdateAccountSkillInfoGui* widget = entry.Get()) {
            widget->UpdateGui();
        }
    }
}

void NPanelAccountSkillListGui::RegisterTemplate(const char* path) {
    // The skill's template is registered along with the list's because the list's builder looks it
    // up by kPath for m_ChildObject.
    NObjectTemplate::Register(NUpdateAccountSkillInfoGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* info = root.AddComponent<NUpdateAccountSkillInfoGui>();
        auto* icon = root.AddComponent<eng::GuiSprite>();
        icon->SetDimensions(80, 80);
        icon->SetCollider(true);
        info->m_Icon = eng::Ref<eng::GuiSprite>(icon);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(info, "OnClick_OpenAccountSkillDetail");
        const auto label = [&root](const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, 0.0f, y, 160));
        };
        info->m_SkillName = label("TxSkillName", -50.0f);
        info->m_SkillLvName = label("TxSkillLvName", -75.0f);
        info->m_SkillReqLevel = label("TxSkillReqLevel", 50.0f);
        info->m_SkillDesc = label("TxSkillDesc", -100.0f);
        for (const char* part : {"Border", "Cover"}) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, part, 0.0f, 0.0f);
            // Compared as a string, by its characters, since comparing the two char pointers would
            // not be reliable.
            object->AddComponent<eng::GuiSprite>()->SetDimensions(84, 84);
            (std::string(part) == "Border" ? info->m_Border : info->m_Cover) =
                eng::Ref<eng::SceneObject>(object);
        }
        for (const char* line : {"LeftLine0", "LeftLine1"}) {
            info->m_LeftLines.emplace_back(NMessageBoxSlots::AddChild(root, line, -60.0f, 0.0f));
        }
        // One learn button a state, by the look the state shows.
        for (const char* look :
             {"Btn_Learn_Impossible", "Btn_Learn_Active", "Btn_Learn_Possible", "Btn_Learn_ShortageLevel"}) {
            // All four buttons run the same operation and differ only in look. m_Learns keeps
            // their objects in the order of the names above, so reordering the names changes what
            // each index means.
            info->m_Learns.emplace_back(&NMessageBoxSlots::AddButton(root, look, 0.0f, -135.0f, info,
                                                                     "OnClick_SkillActive", "Label_Learn")
                                             ->Owner());
        }
        info->m_LearnPrice = label("TxLearnPrice", -165.0f);
    });
    NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
        auto* list = root.AddComponent<NPanelAccountSkillListGui>();
        NMessageBoxSlots::BuildFrame(root, *list, 1000, 640);
        list->m_TrophyCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxTrophyCount", 300.0f, 270.0f, 200));
        // The toggle handlers hold a reference rather than a raw pointer, so one that fires after
        // the list is gone does nothing.
        const eng::Ref<NPanelAccountSkillListGui> held(list);
        for (int step = 0; step < kListSteps; ++step) {
            eng::GuiToggle* toggle =
                NMessageBoxSlots::AddToggle(root, "Tg_Step" + std::to_string(step + 1),
                                            -390.0f + 160.0f * static_cast<float>(step), 270.0f, kStepGroup);
            toggle->onChange.emplace_back([held, step] {
                if (NPanelAccountSkillListGui* target = held.Get()) {
                    target->OnChangeStep(step);
                }
            });
            // Toggles and captions are added in step order, because SetChangeStep and Start use
            // the index as the step.
            list->m_SkillStepToggles.emplace_back(toggle);
            eng::GuiLabel* caption = NMessageBoxSlots::AddLabel(toggle->Owner(), "TxStep", 0.0f);
            caption->SetDimensions(150, 40);
            list->m_LbSkillSteps.emplace_back(caption);
        }
        const auto table = [&root](const char* name, float y) {
            auto* grid = NMessageBoxSlots::AddChild(root, name, -420.0f, y)->AddComponent<eng::GuiGrid>();
            grid->SetCellWidth(120.0f);
            return eng::Ref<eng::SceneObject>(&grid->Owner());
        };
        list->m_DefaultTable = table("DefaultTable", 120.0f);
        list->m_EnhanceTable = table("EnhanceTable", -120.0f);
        list->m_ChildObject = NObjectTemplate::Find(NUpdateAccountSkillInfoGui::kPath);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 460.0f, 290.0f, list, "OnClick_Close", "Tag_Close");
    });
}
