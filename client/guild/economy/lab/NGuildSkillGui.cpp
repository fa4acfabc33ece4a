/*
 * Builds and runs the guild-skill screen: a scrolling grid of skill rows beside the detail of the
 * chosen one. UpdateGuildSkillGui asks the guild model for what it needs, makes the rows once and
 * later copies the model's records into them. A tap on a row comes back through sm_Instance to
 * SelectGuildSkillGui, which writes the detail and picks the buttons. Those buttons open the
 * research or assist dialog with the chosen row's record. Rows are matched by skill index or kind,
 * not by their place in the list.
 */
#include "client/guild/economy/lab/NGuildSkillGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/guild/economy/lab/NGuildSkillGuiObj.h"
#include "client/guild/economy/lab/NPanelGuildSkillAssistDlg.h"
#include "client/guild/economy/lab/NPanelGuildSkillDevelopDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kSkillMaxLevel = static_cast<int>(NConstantsCS::GuildSkill::MAX_SKILL_LEVEL);
// The enumerator Max doubles as the number of slots here and as the answer for "no kind" where a
// table row is not found.
constexpr int kSkillSlots = static_cast<int>(NGuildSkillType::Max);
constexpr const char* kSkillLabDlgPath = NConstants::NPanelGuildSkillLabDlg_Path;

// Gives an empty handle without the data manager, so callers need to test only the row. The index
// counts from 1, as the slots do when they ask for i + 1.
NRowRef<NGuildSkillData> SkillTableRow(int index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindGuildSkillData(index) : NRowRef<NGuildSkillData>{};
}

// Stands in for a skill the model has no record of. Only the index is set; the other fields keep
// the defaults of the record type.
NetGuildSkillInfo FreshSkill(std::uint32_t skillSeq) {
    NetGuildSkillInfo fresh;
    fresh.skillSeq = skillSeq;
    return fresh;
}

// The model's record of the row's kind, or none.
const NetGuildSkillInfo* HeldSkill(NGuildSkillType kind) {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds ? guilds->FindGuildSkillinfo(kind) : nullptr;
}

struct SkillEffect {
    float value;
    bool percent;
};

// The eight rate kinds are marked as percentages and the five kinds ending in Add as flat amounts.
// A kind outside the list, Max included, gives zero percent instead of failing.
SkillEffect EffectOf(NGuildSkillType kind, std::uint32_t level) {
    using I = NGuildInven;
    using K = NGuildSkillType;
    switch (kind) {
        case K::Ad:
            return {I::GetSkillAbility_Ad(level), true};
        case K::Armor:
            return {I::GetSkillAbility_Armor(level), true};
        case K::Ap:
            return {I::GetSkillAbility_Ap(level), true};
        case K::Resist:
            return {I::GetSkillAbility_Resist(level), true};
        case K::Life:
            return {I::GetSkillAbility_Life(level), true};
        case K::CardChance:
            return {I::GetSkillAbility_CardChance(level), true};
        case K::GoldPersent:
            return {I::GetSkillAbility_GoldPersent(level), true};
        case K::ItemChance:
            return {I::GetSkillAbility_ItemChance(level), true};
        case K::AdAdd:
            return {I::GetSkillAbility_AdAdd(level), false};
        case K::ArmorAdd:
            return {I::GetSkillAbility_ArmorAdd(level), false};
        case K::ApAdd:
            return {I::GetSkillAbility_ApAdd(level), false};
        case K::ResistAdd:
            return {I::GetSkillAbility_ResistAdd(level), false};
        case K::LifeAdd:
            return {I::GetSkillAbility_LifeAdd(level), false};
        default:
            return {0.0f, true};
    }
}

// A value of 2.5 reads "2.5%" for a rate and "2.5" for a flat amount.
std::string EffectText(const SkillEffect& effect) {
    return eng::TextFormat::Format(effect.percent ? "{0}%" : "{0}", effect.value);
}

}  // namespace

void NGuildSkillGui::Awake() {
    NGuiBase::Awake();
    // The rows reach the screen through this reference when they are tapped, so it is set before
    // Start builds them.
    sm_Instance = eng::Ref<NGuildSkillGui>(this);
}

void NGuildSkillGui::Start() {
    NGuiBase::Start();
    UpdateGuildSkillGui();
}

void NGuildSkillGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another screen may have put itself here since, as each Awake overwrites the reference; only
    // the current holder clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildSkillGui::UpdateGuildSkillGui() {
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        // What had to be asked for comes with its answer, which builds the rows.
        if (guilds->Request_GuildLabInfo(false, NGuildLaboratory::Max) ||
            guilds->Request_GuildSkillInfo(false, 0)) {
            return;
        }
    }
    // An unset list means the rows were never built. Without the row template or the slots it
    // stays unset, so a later call can still build them.
    if (!m_SkillGuiObjList) {
        if (!m_GuildSkillGuiPrefab || m_SkillParentList.empty()) {
            return;
        }
        // From here on the list exists, even if no row can be made, and later calls take the
        // refresh path below rather than adding rows twice.
        m_SkillGuiObjList.emplace();
        for (std::size_t i = 0; i < m_SkillParentList.size(); ++i) {
            eng::SceneObject* slot = m_SkillParentList[i].Get();
            NRowRef<NGuildSkillData> row = SkillTableRow(static_cast<int>(i + 1));
            // A slot without an object or a table row is left empty. The list can then be shorter
            // than the slots, so a position in it does not tell the skill: if slot 2 is skipped,
            // entry 1 holds skill 3.
            if (!slot || !row) {
                continue;
            }
            eng::SceneObject* object = m_GuildSkillGuiPrefab->Instantiate(slot);
            auto* gui = object ? object->GetComponent<NGuildSkillGuiObj>() : nullptr;
            if (!gui) {
                continue;
            }
            const NetGuildSkillInfo* held = HeldSkill(row->m_GuildSkillType);
            gui->SetSkillInfo(held ? *held : FreshSkill(static_cast<std::uint32_t>(i + 1)));
            // Dragging a row drags the list.
            for (eng::GuiDragScrollView* drag : object->GetComponentsInChildren<eng::GuiDragScrollView>()) {
                drag->SetScrollView(m_ScrollView.Get());
            }
            m_SkillGuiObjList->emplace_back(gui);
        }
        // The first build ends with a choice, so the detail and its buttons are filled from the
        // start.
        SelectGuildSkillGui(NGuildSkillType::Ad);
        return;
    }
    for (const eng::Ref<NGuildSkillGuiObj>& ref : *m_SkillGuiObjList) {
        NGuildSkillGuiObj* gui = ref.Get();
        NRowRef<NGuildSkillData> row = gui && gui->SkillInfo()
                                           ? SkillTableRow(static_cast<int>(gui->SkillInfo()->skillSeq))
                                           : NRowRef<NGuildSkillData>{};
        if (!row) {
            continue;
        }
        if (const NetGuildSkillInfo* held = HeldSkill(row->m_GuildSkillType)) {
            // The record is assigned directly because the row is redrawn just below in any case;
            // SetSkillInfo would draw it twice. A row whose skill the model does not hold keeps
            // its earlier record.
            gui->m_SkillInfo = *held;
        }
        gui->UpdateGuildSkillGuiObj();
    }
    // The chosen skill's detail follows its record: a research that has ended offers no assist any more.
    SelectGuildSkillGui(m_SelectGuildSkillType);
}

void NGuildSkillGui::UpdateGuildSkillGui(std::uint32_t skillSeq) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NetGuildSkillInfo* held = guilds ? guilds->FindGuildSkillinfo(skillSeq) : nullptr;
    // Without a record in the model there is nothing to show, so the row and the buttons stay as
    // they are.
    if (!held) {
        return;
    }
    if (m_SkillGuiObjList) {
        for (const eng::Ref<NGuildSkillGuiObj>& ref : *m_SkillGuiObjList) {
            NGuildSkillGuiObj* gui = ref.Get();
            if (gui && gui->SkillInfo() && gui->SkillInfo()->skillSeq == skillSeq) {
                gui->SetSkillInfo(*held);
                break;
            }
        }
    }
    ShowButtons(*held);
}

// At most one of the three buttons shows. Research leaves only the assist; otherwise level 0 gives
// the opening button, levels from 1 to just below the maximum the develop button, and the maximum
// level none.
void NGuildSkillGui::ShowButtons(const NetGuildSkillInfo& skill) {
    const bool researching = skill.skillState == NGuildSkillState::Research;
    NGuildScreenParts::Show(m_BtnAssistObj, researching);
    NGuildScreenParts::Show(m_BtnDevelopObj,
                            !researching && skill.skillLevel > 0 && skill.skillLevel < kSkillMaxLevel);
    NGuildScreenParts::Show(m_BtnDevelopOpenObj, !researching && skill.skillLevel == 0);
}

void NGuildSkillGui::SelectGuildSkillGui(NGuildSkillType guildSkillType) {
    // The choice is stored before the row is looked for, so it holds even when the rows do not
    // exist yet and the detail cannot be written.
    m_SelectGuildSkillType = guildSkillType;
    NGuildSkillGuiObj* row = FindSkillGuiObj(guildSkillType);
    if (m_SkillGuiObjList) {
        for (const eng::Ref<NGuildSkillGuiObj>& ref : *m_SkillGuiObjList) {
            if (ref && ref->GetGuildSkillType() == guildSkillType) {
                row = ref.Get();
                // Switching the toggle on from code keeps the highlighted row in step when the
                // choice did not come from a tap, as after the first build.
                if (eng::GuiToggle* toggle = row->m_TgSelected.Get()) {
                    toggle->Set(true);
                }
                break;
            }
        }
    }
    if (!row || !row->SkillInfo()) {
        return;
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NetGuildSkillInfo* held = guilds ? guilds->FindGuildSkillinfo(row->SkillInfo()->skillSeq) : nullptr;
    // The model's record comes first for the level and the buttons; a skill it does not hold is
    // shown from a fresh record.
    const NetGuildSkillInfo skill = held ? *held : FreshSkill(row->SkillInfo()->skillSeq);
    const std::string name = NUtil::Localize("LAB_SKILL_" + eng::EnumToString(guildSkillType));
    NMessageBoxSlots::WriteLabel(m_TxCurLabAbilityLevel,
                                 skill.skillLevel != 0
                                     ? eng::TextFormat::Format("Lv.{0} {1}", skill.skillLevel, name)
                                     : eng::TextFormat::Format("Lv.1 {0}", name));
    NMessageBoxSlots::WriteLabel(m_TxLabAbility, GetSkillAbilityString(&*row->SkillInfo()));
    ShowButtons(skill);
}

// Goes from the kind to its table index and compares that with each row's skillSeq. The answer is
// null before the rows are built, without the table row, or when no row carries the index.
NGuildSkillGuiObj* NGuildSkillGui::FindSkillGuiObj(NGuildSkillType guildSkillType) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NGuildSkillData> row = data ? data->FindGuildSkillData(guildSkillType) : nullptr;
    if (!row || !m_SkillGuiObjList) {
        return nullptr;
    }
    for (const eng::Ref<NGuildSkillGuiObj>& ref : *m_SkillGuiObjList) {
        NGuildSkillGuiObj* gui = ref.Get();
        if (gui && gui->SkillInfo() &&
            gui->SkillInfo()->skillSeq == static_cast<std::uint32_t>(row->m_GuildSkillIndex)) {
            return gui;
        }
    }
    return nullptr;
}

// Writes the effect at the current level and, where a further level exists, a second line with the
// values now and next. No record, or no localised text for the kind, gives an empty string.
std::string NGuildSkillGui::GetSkillAbilityString(const NetGuildSkillInfo* netskill) {
    NRowRef<NGuildSkillData> row =
        netskill ? SkillTableRow(static_cast<int>(netskill->skillSeq)) : NRowRef<NGuildSkillData>{};
    const NGuildSkillType kind = row ? row->m_GuildSkillType : NGuildSkillType::Max;
    if (!netskill) {
        return {};
    }
    const std::string format = NUtil::Localize("LAB_ABILITY_SKILL_" + eng::EnumToString(kind));
    if (format.empty()) {
        return {};
    }
    // Level 0 is described by the effect of level 1, so the player sees what opening the skill
    // brings.
    const std::uint32_t level = netskill->skillLevel == 0 ? 1u : netskill->skillLevel;
    const SkillEffect current = EffectOf(kind, level);
    const SkillEffect next = EffectOf(kind, level + 1);
    std::string text = eng::TextFormat::Format(format, current.value);
    // At level 3, below the maximum, the second line compares level 3 with level 4. An unopened
    // skill has no current effect to compare and the maximum level has no next one, so both end
    // here.
    if (netskill->skillLevel == 0 || netskill->skillLevel >= kSkillMaxLevel) {
        return text;
    }
    return text + "\n" +
           eng::TextFormat::Format(NUtil::Localize("LAB_SKILL_Dev_Ability"), EffectText(current),
                                   EffectText(next));
}

// The row's own record is preferred. Without a row the index comes from the table, and without a
// table row it is 0, so the caller gets a record in every case.
NetGuildSkillInfo NGuildSkillGui::SelectedRecord() const {
    if (NGuildSkillGuiObj* row = FindSkillGuiObj(m_SelectGuildSkillType); row && row->SkillInfo()) {
        return *row->SkillInfo();
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NGuildSkillData> table =
        data ? data->FindGuildSkillData(m_SelectGuildSkillType) : nullptr;
    return FreshSkill(table ? static_cast<std::uint32_t>(table->m_GuildSkillIndex) : 0u);
}

// The row worked out its DevelopState when it was last drawn; this only acts on it. A missing
// parent skill gives a plain notice, a laboratory that is missing or too low offers the way there,
// and Able opens the research dialog.
void NGuildSkillGui::OnClick_SkillDevelop() {
    NGuildSkillGuiObj* row = FindSkillGuiObj(m_SelectGuildSkillType);
    // Without a row there is no known obstacle, so the choice goes on to the dialog with the
    // record SelectedRecord makes up.
    const int state = row ? row->DevelopState() : NGuildSkillGuiObj::Able;
    if (state == NGuildSkillGuiObj::NeedParentSkill) {
        NGuildLabScreens::Notify(NUtil::Localize("LAB_SKILL_Dev_Error_NeedPreSkillDev"));
        return;
    }
    if (state == NGuildSkillGuiObj::NeedSkillLab) {
        // The box calls back by name, so "GoToGuildLab" has to match the operation listed for this
        // class in the header.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("LAB_SKILL_Dev_Error_NeedSkillLab"),
                                      NUtil::Localize("LAB_Dev_Do"), this, "GoToGuildLab");
        return;
    }
    NPanelGuildSkillDevelopDlg::Open(SelectedRecord());
}

void NGuildSkillGui::OnClick_SkillDevelopAssist() {
    NPanelGuildSkillAssistDlg::Open(SelectedRecord());
}

void NGuildSkillGui::GoToGuildLab() {
    if (NSceneGuildRootGui* root = NSceneGuildRootGui::sm_Instance.Get()) {
        // The menu entry is reserved first, then the root is told to carry the reservation out;
        // the other way round it would act before the entry is set.
        NSceneGuildRootGui::SetToggleReservation(NSceneGuildRootGui::GuildMenu::GM_LABORATORY);
        root->UpdateToggleReservation();
    }
    // The skill screen of the laboratory dialog stays with its dialog; the dialog of its own closes.
    if (m_OwnDialog) {
        OnClick_Close();
    }
}

// Lays the screen out on any frame, so the tab and the separate dialog share one layout. It only
// creates the widgets and slots; the rows come later from UpdateGuildSkillGui.
NGuildSkillGui* NGuildSkillGui::Build(eng::SceneObject& frame) {
    auto* screen = frame.AddComponent<NGuildSkillGui>();
    eng::SceneObject* view = NMessageBoxSlots::AddChild(frame, "Scroll", -200.0f, 0.0f);
    auto* clip = view->AddComponent<eng::GuiPanel>();
    clip->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.0f, 0.0f, 640.0f, 560.0f});
    screen->m_ScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    for (int i = 0; i < kSkillSlots; ++i) {
        // Three columns, filled row by row. Slot index 4 has column 1 and row 1, which gives x = 0
        // and y = 90; the integer division has to happen before the cast to give whole rows.
        const float x = -220.0f + 220.0f * static_cast<float>(i % 3);
        const float y = 220.0f - 130.0f * static_cast<float>(i / 3);
        screen->m_SkillParentList.emplace_back(
            NMessageBoxSlots::AddChild(*view, "Slot" + std::to_string(i + 1), x, y));
    }
    screen->m_GuildSkillGuiPrefab = NObjectTemplate::Find(NGuildSkillGuiObj::kPath);
    eng::SceneObject* detail = NMessageBoxSlots::AddChild(frame, "Detail", 380.0f, 0.0f);
    screen->m_TxCurLabAbilityLevel =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*detail, "TxCurLevel", 0.0f, 150.0f, 300));
    screen->m_TxLabAbility =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*detail, "TxAbility", 0.0f, 80.0f, 300));
    // Opening a skill is the research of its first level: both buttons read as the laboratory's own.
    const auto button = [&](const char* name, const char* handler, float y, const char* term) {
        return eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(*detail, name, 0.0f, y, screen, handler, "TxButton", term)->Owner());
    };
    // Both buttons take the same place and run the same handler, which works because ShowButtons
    // never shows them together.
    screen->m_BtnDevelopObj = button("Btn_SkillDevelop", "OnClick_SkillDevelop", -150.0f, "Label_Dev");
    screen->m_BtnDevelopOpenObj = button("Btn_SkillOpen", "OnClick_SkillDevelop", -150.0f, "Label_Dev");
    screen->m_BtnAssistObj =
        button("Btn_SkillAssist", "OnClick_SkillDevelopAssist", -220.0f, "Label_Guild_Assist");
    return screen;
}

// The row template is registered ahead of the dialog, since Build looks it up by its path.
void NGuildSkillGui::RegisterTemplates() {
    NGuildSkillGuiObj::RegisterTemplate();
    NObjectTemplate::Register(kSkillLabDlgPath, "UI", [](eng::SceneObject& root) {
        NGuildSkillGui* screen = Build(root);
        // Set only for the separate dialog; a screen made by Build alone keeps false, and
        // GoToGuildLab then leaves it open.
        screen->m_OwnDialog = true;
        NMessageBoxSlots::AddButton(root, "Btn_Close", 560.0f, 300.0f, screen, "OnClick_Close", "TxButton");
    });
}
