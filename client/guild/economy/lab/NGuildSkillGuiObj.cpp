/*
 * Draws one skill row from its own copy of the skill's record and runs its research countdown.
 * UpdateGuildSkillGuiObj does all the drawing and, for a skill that could be researched, settles
 * m_DevelopState, which the skill screen reads when its develop button is pressed. Update moves
 * the bar once a second and, at the end of the research, sets both the row's copy and the model's
 * record to Normal before asking the server again. A tap goes to the screen through its
 * sm_Instance.
 */
#include "client/guild/economy/lab/NGuildSkillGuiObj.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/guild/economy/lab/NGuildSkillGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kMaxSkillLevel = static_cast<int>(NConstantsCS::GuildSkill::MAX_SKILL_LEVEL);
// One group number shared by every row's toggle, so that choosing a row switches the previous one
// off.
constexpr int kSkillRowGroup = 41102;

NRowRef<NGuildSkillData> SkillRow(std::uint32_t skillSeq) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindGuildSkillData(static_cast<int>(skillSeq)) : NRowRef<NGuildSkillData>{};
}

std::string NeedResearch(int labLevel) {
    return eng::TextFormat::Format(NUtil::Localize("LAB_SKILL_Dev_NeedResearch"), labLevel);
}

void ShowSliderOf(const eng::Ref<eng::GuiSlider>& slider, bool shown) {
    if (eng::GuiSlider* s = slider.Get()) {
        s->Owner().SetActive(shown);
    }
}

void ShowLabelOf(const eng::Ref<eng::GuiLabel>& label, bool shown) {
    if (eng::GuiLabel* l = label.Get()) {
        l->Owner().SetActive(shown);
    }
}

}  // namespace

void NGuildSkillGuiObj::SetSkillInfo(const NetGuildSkillInfo& skill) {
    m_SkillInfo = skill;
    UpdateGuildSkillGuiObj();
}

// The bar and the state text are hidden first: without a record or a table row the redraw returns
// early and they stay hidden. A record set before Start is simply drawn again.
void NGuildSkillGuiObj::Start() {
    ShowSliderOf(m_SlProgress, false);
    ShowLabelOf(m_TxSkillState, false);
    UpdateGuildSkillGuiObj();
}

// Max is the answer for a row without a record or a table row, so it matches no real kind in the
// screen's search.
NGuildSkillType NGuildSkillGuiObj::GetGuildSkillType() const {
    NRowRef<NGuildSkillData> row = m_SkillInfo ? SkillRow(m_SkillInfo->skillSeq) : NRowRef<NGuildSkillData>{};
    return row ? row->m_GuildSkillType : NGuildSkillType::Max;
}

void NGuildSkillGuiObj::UpdateGuildSkillGuiObj() {
    NRowRef<NGuildSkillData> row = m_SkillInfo ? SkillRow(m_SkillInfo->skillSeq) : NRowRef<NGuildSkillData>{};
    if (!row) {
        return;
    }
    const NetGuildSkillInfo& skill = *m_SkillInfo;
    const int level = skill.skillLevel;
    // A full second is put in at once, so the first Update with a visible bar writes the time left
    // instead of leaving the old text for a second.
    m_ProcTime = 1.0f;
    // Index 2 is the maximum level, 1 any opened level and 0 an unopened skill, in the order the
    // template fills m_StateColors. A shorter list falls back to white.
    const std::size_t colour = level >= kMaxSkillLevel ? 2 : level > 0 ? 1 : 0;
    const eng::Color tint = colour < m_StateColors.size() ? m_StateColors[colour] : eng::Color::White();
    NMessageBoxSlots::WriteLabel(m_TxCaption,
                                 NUtil::Localize("LAB_SKILL_" + eng::EnumToString(row->m_GuildSkillType)));
    if (eng::GuiSprite* pic = m_SkillPic.Get()) {
        pic->SetSpriteName(NGuildInven::GetSkillSpriteName(row->m_GuildSkillType));
    }
    if (eng::GuiLabel* label = m_TxLevel.Get()) {
        label->SetText(eng::TextFormat::Format("{0} / {1}", level, kMaxSkillLevel));
        label->SetColor(tint);
    }
    NGuildScreenParts::Show(m_MasterBorder, level >= kMaxSkillLevel);
    // A running research shows the bar and its own text in place of the state text, and returns
    // before the conditions for a new research are looked at.
    if (skill.skillState == NGuildSkillState::Research) {
        ShowSliderOf(m_SlProgress, true);
        ShowLabelOf(m_TxSkillDevIng, true);
        // From level 0 the research opens the skill, so it is worded as an opening; from level 1
        // it is a development.
        NMessageBoxSlots::WriteLabel(
            m_TxSkillDevIng, NUtil::Localize(level > 0 ? "LAB_SKILL_Dev_ing" : "LAB_SKILL_Dev_opening"));
        ShowLabelOf(m_TxSkillState, false);
        return;
    }
    ShowSliderOf(m_SlProgress, false);
    ShowLabelOf(m_TxSkillDevIng, false);
    ShowLabelOf(m_TxSkillState, true);
    // At the maximum level there is nothing left to research, so the state text is blank and no
    // condition is tested.
    if (level >= kMaxSkillLevel) {
        NMessageBoxSlots::WriteLabel(m_TxSkillState, "");
        return;
    }
    // The first reason that holds is shown; the skill laboratory's opening level and the parent skill
    // outrank the laboratory's level cap.
    std::string reason = NUtil::Localize(level > 0 ? "LAB_SKILL_Dev_Able" : "LAB_SKILL_Dev_OpenAble");
    m_DevelopState = Able;
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NetGuildLabInfo* lab = guilds ? guilds->FindGuildLabinfo(NGuildLaboratory::Skill) : nullptr;
    // Without a skill laboratory the level asked for is the one that allows the next skill level:
    // for a skill at level 2, the one needed for level 3.
    if (!lab) {
        reason = NeedResearch(
            NGuildInven::GetLabAbility_Skill_NeedLabLevel(static_cast<std::uint16_t>(level + 1)));
        m_DevelopState = NeedSkillLab;
    } else {
        // The laboratory's level caps the skills' levels. If it allows level 5, a skill at 5 has
        // to wait while one at 4 can go on.
        if (level >= NGuildInven::GetLabAbility_Skill_SkillLevel(lab->labLevel)) {
            reason = NeedResearch(
                NGuildInven::GetLabAbility_Skill_NeedLabLevel(static_cast<std::uint16_t>(level + 1)));
            m_DevelopState = NeedSkillLab;
        }
        // A parent id of 0 or less means the skill depends on no other.
        NRowRef<NGuildSkillData> parent = row->m_ParentId > 0
                                              ? SkillRow(static_cast<std::uint32_t>(row->m_ParentId))
                                              : NRowRef<NGuildSkillData>{};
        const NetGuildSkillInfo* parentSkill =
            parent ? guilds->FindGuildSkillinfo(static_cast<std::uint32_t>(row->m_ParentId)) : nullptr;
        // These tests come after the cap because they overwrite its reason. With the laboratory at
        // level 3 and m_LabEnhance 5, the text asks for level 5 whatever the cap said; the parent
        // is looked at only once that level is reached.
        if (lab->labLevel < row->m_LabEnhance) {
            reason = NeedResearch(row->m_LabEnhance);
            m_DevelopState = NeedSkillLab;
        } else if (parent && (!parentSkill || parentSkill->skillLevel < row->m_ParentEnhance)) {
            reason = eng::TextFormat::Format(
                NUtil::Localize("LAB_SKILL_Dev_NeedParentSkill"),
                NUtil::Localize("LAB_SKILL_" + eng::EnumToString(parent->m_GuildSkillType)),
                row->m_ParentEnhance);
            m_DevelopState = NeedParentSkill;
        }
    }
    NMessageBoxSlots::WriteLabel(m_TxSkillState, reason);
}

// CountdownStep answers only on a tick with the bar showing, so on other frames, and for a row
// without research, nothing below runs.
void NGuildSkillGuiObj::Update() {
    const std::optional<eng::TimeSpan> left =
        m_SkillInfo ? NGuildLabScreens::CountdownStep(m_SlProgress, m_ProcTime,
                                                      m_SkillInfo->skillResearchDate, m_TxProgress)
                    : std::nullopt;
    if (!left) {
        return;
    }
    const eng::TimeSpan remaining = *left;
    if (remaining.TotalSeconds() <= 0.0) {
        // Set before the redraw, which then hides the bar and so stops the countdown. Left at
        // Research, the row would keep its bar and send the request below again and again.
        m_SkillInfo->skillState = NGuildSkillState::Normal;
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (NetGuildSkillInfo* held = guilds ? guilds->FindGuildSkillinfo(m_SkillInfo->skillSeq) : nullptr) {
            // The model's record is changed too, since the screen copies it back into the row on
            // its next refresh and would bring the ended research back.
            held->skillState = NGuildSkillState::Normal;
        }
        UpdateGuildSkillGuiObj();
        if (guilds) {
            guilds->Request_GuildSkillInfo(true, m_SkillInfo->skillSeq);
        }
        return;
    }
    NGuildLabScreens::SetSlider(
        m_SlProgress,
        NGuildLabScreens::Progress(m_SkillInfo->skillResearchDate, NSession::ServerNow(),
                                   NGuildInven::GetResearch_SkillMin(m_SkillInfo->skillLevel + 1)));
}

void NGuildSkillGuiObj::OnClick_SelectSkill() {
    // The row switched off by the choice of another must not take the selection back.
    if (!NGuildScreenParts::SwitchedOn()) {
        return;
    }
    if (NGuildSkillGui* screen = NGuildSkillGui::sm_Instance.Get()) {
        screen->SelectGuildSkillGui(GetGuildSkillType());
    }
}

// Builds the row's widgets and binds them to its fields. The state text and the research text
// share one place, as the drawing shows one or the other.
void NGuildSkillGuiObj::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildSkillGuiObj>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(200, 120);
        root.AddComponent<eng::GuiDragScrollView>();
        const auto label = [&root](const char* name, float x, float y, int width) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, width));
        };
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "TgSelected", 0.0f, 0.0f, kSkillRowGroup);
        // The row's selection box, which the player taps to choose the row.
        toggle->Owner().GetComponent<eng::GuiSprite>()->SetSpriteName("frame_select");
        // The handler is given by name and runs on each change of the toggle, switching off
        // included, which is why OnClick_SelectSkill tests the direction first.
        toggle->onChange.emplace_back(row, "OnClick_SelectSkill");
        row->m_TgSelected = eng::Ref<eng::GuiToggle>(toggle);
        row->m_SkillPic = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(root, "SkillPic", -60.0f, 10.0f)->AddComponent<eng::GuiSprite>());
        row->m_TxCaption = label("TxCaption", 30.0f, 40.0f, 160);
        row->m_TxLevel = label("TxLevel", 30.0f, 10.0f, 120);
        row->m_TxSkillState = label("TxSkillState", 0.0f, -25.0f, 200);
        row->m_TxSkillDevIng = label("TxSkillDevIng", 0.0f, -25.0f, 200);
        row->m_TxProgress = label("TxProgress", 0.0f, -45.0f, 160);
        eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "SlProgress", 0.0f, -55.0f);
        bar->AddComponent<eng::GuiSprite>()->SetDimensions(180, 12);
        row->m_SlProgress = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
        eng::SceneObject* border = NMessageBoxSlots::AddChild(root, "MasterBorder", 0.0f, 0.0f);
        border->AddComponent<eng::GuiSprite>()->SetSpriteName("frame_master");
        row->m_MasterBorder = eng::Ref<eng::SceneObject>(border);
        row->m_StateColors = {eng::Color::Gray(), eng::Color::White(), eng::Color::Yellow()};
    });
}
