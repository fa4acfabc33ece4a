/*
 * Draws one laboratory's row from its own copy of the record and runs the countdown of its
 * research. SetLabInfo stores the copy and UpdateGuildTechGuiObj turns it into texts, option
 * lines, buttons and badge; GetLabOption supplies the lines from the ability tables. Update
 * follows a running research and, when the time is up, marks it finished in the row and in the
 * guild model, redraws, and asks the server for the real record. Taps go to NGuildTechGui for
 * selection and checks, to the dialogs, or through a yes/no box to the session.
 */
#include "client/guild/economy/lab/NGuildTechGuiObj.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/guild/economy/lab/NGuildTechGui.h"
#include "client/guild/economy/lab/NGuildTechOptionGui.h"
#include "client/guild/economy/lab/NPanelGuildLabAssistDlg.h"
#include "client/guild/economy/lab/NPanelGuildTechDevelopDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

// Bounds both the option lines' next values and the research button, which disappears at this
// level.
constexpr int kMaxLabLevel = static_cast<int>(NConstantsCS::GuildLaboratory::MAX_LABORATORY_LEVEL);
// Each row's toggle is made with this same number, which puts all the rows into one group.
constexpr int kTechRowGroup = 41101;

std::string NumberText(int value) {
    return eng::TextFormat::Format(NUtil::Localize("LAB_ABILITY_Number"), value);
}

std::string LabLevelText(int value) {
    return eng::TextFormat::Format(NUtil::Localize("LAB_ABILITY_Level"), value);
}

// Nothing is put between the two parts, so any space or colon has to come from the localized
// label.
std::string Joined(std::string_view key, const std::string& value) {
    return NUtil::Localize(key) + value;
}

using Option = NGuildTechGuiObj::LapOption;

// One line: the value now after its label, and the next level's value while there is one.
template <class Fn>
Option Line(std::string_view key, int level, bool hasNext, Fn text) {
    // The callable runs for level + 1 only when there is a next level, so it is never asked for a
    // value past the maximum. At level 2 the line holds the label with the value for 2, and the
    // value for 3 beside it.
    return Option{Joined(key, text(level)), true, hasNext ? text(level + 1) : std::string{}};
}

}  // namespace

// The row keeps a copy, so later changes in the guild model don't show until this is called again.
void NGuildTechGuiObj::SetLabInfo(const NetGuildLabInfo& lab) {
    m_LabInfo = lab;
    UpdateGuildTechGuiObj();
}

// The slider is hidden first because the redraw returns at once without a record. If a record with
// a running research was set before Start, the redraw switches the slider on again.
void NGuildTechGuiObj::Start() {
    if (eng::GuiSlider* slider = m_SlReserch.Get()) {
        slider->Owner().SetActive(false);
    }
    UpdateGuildTechGuiObj();
}

std::vector<NGuildTechGuiObj::LapOption> NGuildTechGuiObj::GetLabOption() const {
    return m_LabInfo ? GetLabOption(m_LabInfo->labType, m_LabInfo->labLevel) : std::vector<LapOption>{};
}

// Static, so the lines for a laboratory and level can be had without a row. Castle and training
// give two lines, a gate six, and skill one plus a line for each skill opened next. Laboratories
// without a case give an empty list.
std::vector<NGuildTechGuiObj::LapOption> NGuildTechGuiObj::GetLabOption(NGuildLaboratory lab,
                                                                        std::uint16_t level) {
    const int l = level;
    const bool next = l < kMaxLabLevel;
    // Sums are done in int, and this narrows them back to the 16-bit level the ability functions
    // are called with.
    const auto at = [](int v) { return static_cast<std::uint16_t>(v); };
    std::vector<LapOption> lines;
    switch (lab) {
        case NGuildLaboratory::Castle:
            lines.push_back(Line("LAB_ABILITY_Castle_Member", l, next, [&](int v) {
                return NumberText(NGuildInven::GetLabAbility_Castle_MaxGuildMember(at(v)));
            }));
            lines.push_back(Line("LAB_ABILITY_Castle_OtherLab", l, next, [&](int v) {
                return LabLevelText(NGuildInven::GetLabAbility_Castle_Building(at(v)));
            }));
            break;
        case NGuildLaboratory::Training:
            lines.push_back(Line("LAB_ABILITY_Training_Number", l, next, [&](int v) {
                return NumberText(NGuildInven::GetLabAbility_Training_TrainMemberCnt(at(v)));
            }));
            lines.push_back(Line("LAB_ABILITY_Training_Exp", l, next, [&](int v) {
                return eng::TextFormat::Format("{0}", NGuildInven::GetLabAbility_Training_ExpPerTime(at(v)));
            }));
            break;
        case NGuildLaboratory::Skill: {
            lines.push_back(Line("LAB_ABILITY_Skill_Level", l, next, [&](int v) {
                return LabLevelText(NGuildInven::GetLabAbility_Skill_SkillLevel(at(v)));
            }));
            NDataManager* data = NDataManager::sm_Instance.Get();
            // At the highest level or without the data tables, the skill laboratory keeps just its
            // level line.
            if (!next || !data) {
                break;
            }
            // The skills the next level opens, in the table's order.
            for (const auto& [index, row] : data->GuildSkillMap()) {
                // Equality picks only what the very next level adds. At laboratory level 2 the
                // rows asking for 3 are listed; those asking for 2 are already open, and those
                // asking for 4 come later.
                if (row && row->m_LabEnhance == l + 1) {
                    // The skill's name goes in the next-level place, since it is something the
                    // player doesn't have yet. Its text key is built from the enum name, so a
                    // renamed or new skill type needs a matching text.
                    lines.push_back(
                        Option{NUtil::Localize("LAB_ABILITY_OpenSkillAble"), false,
                               NUtil::Localize("LAB_SKILL_" + eng::EnumToString(row->m_GuildSkillType))});
                }
            }
            break;
        }
        case NGuildLaboratory::Door:
        case NGuildLaboratory::Wall:
        case NGuildLaboratory::Tower:
        case NGuildLaboratory::Room: {
            // The enum name becomes part of two text keys, for example LAB_ABILITY_Door and
            // GateDoor, so renaming a value also changes which texts are found.
            const std::string name = eng::EnumToString(lab);
            // The gate's level is derived from the laboratory's level. The hit points and deck
            // lines below are looked up by this gate level, not by the laboratory's.
            const int g = NGuildInven::GetLabAbility_Gate_GateLevel(level);
            // Unlike Line, both texts are already worked out when this is called, and at the
            // highest level the second is merely dropped. The ability functions below are
            // therefore also called for one level past the maximum and have to accept it.
            const auto value = [next](std::string current, std::string following) {
                return Option{std::move(current), true, next ? std::move(following) : std::string{}};
            };
            lines.push_back(value(Joined("LAB_ABILITY_" + name, LabLevelText(g)),
                                  LabLevelText(NGuildInven::GetLabAbility_Gate_GateLevel(at(l + 1)))));
            const std::string hp = eng::TextFormat::Format(NUtil::Localize("LAB_ABILITY_Castle_Hp"),
                                                           NUtil::Localize("Gate" + name));
            const auto gate = [](int v) { return static_cast<std::uint32_t>(v); };
            lines.push_back(value(hp + std::to_string(NGuildInven::GetLabAbility_Castle_Hp(gate(g))),
                                  std::to_string(NGuildInven::GetLabAbility_Castle_Hp(gate(g + 1)))));
            // Each entry gives one line, so a further bonus needs only a new entry. The first two
            // share a function and always show the same number. A value of 30 reads as the label
            // followed by "+30", while the next level's value has the plus sign but no label.
            const struct {
                const char* key;
                int (*value)(std::uint32_t);
            } decks[] = {{"LAB_ABILITY_Castle_DeckAd", &NGuildInven::GetLabAbility_Gate_ADAP},
                         {"LAB_ABILITY_Castle_DeckAp", &NGuildInven::GetLabAbility_Gate_ADAP},
                         {"LAB_ABILITY_Castle_DeckArmor", &NGuildInven::GetLabAbility_Gate_ArmorRegi},
                         {"LAB_ABILITY_Castle_DeckHp", &NGuildInven::GetLabAbility_Gate_Hp}};
            for (const auto& deck : decks) {
                lines.push_back(
                    value(eng::TextFormat::Format("{0}+{1}", NUtil::Localize(deck.key), deck.value(gate(g))),
                          eng::TextFormat::Format("+{0}", deck.value(gate(g + 1)))));
            }
            break;
        }
        default:
            break;
    }
    return lines;
}

// Redraws everything from m_LabInfo and can be called as often as needed: each part is set for
// both outcomes, so nothing of an earlier state stays behind. Without a record the row is left as
// it is.
void NGuildTechGuiObj::UpdateGuildTechGuiObj() {
    if (!m_LabInfo) {
        return;
    }
    const NetGuildLabInfo& lab = *m_LabInfo;
    const bool training = lab.labType == NGuildLaboratory::Training;
    const bool skill = lab.labType == NGuildLaboratory::Skill;
    NGuildScreenParts::Show(m_BtnShotcut, training || skill);
    // Index 0 is the training picture and 1 the skill picture, in the order the template adds
    // them. The size test covers a row whose pictures were not set up.
    if (m_ShotCutImg.size() >= 2) {
        NGuildScreenParts::Show(m_ShotCutImg[0], training);
        NGuildScreenParts::Show(m_ShotCutImg[1], skill);
    }
    NMessageBoxSlots::WriteLabel(
        m_TxTechName, NGuildLabScreens::LevelName(lab.labLevel, NGuildLabScreens::LabName(lab.labType)));
    if (eng::GuiSprite* pic = m_SpTechPic.Get()) {
        // The sprite is found by the enum's name, so the pictures have to be named after the
        // laboratory types.
        pic->SetSpriteName(eng::EnumToString(lab.labType));
        pic->SetColor(eng::Color::White());
    }
    if (eng::GuiGrid* grid = m_OptionGrid.Get()) {
        eng::SceneObject& lines = grid->Owner();
        // Lines are reused between redraws. All are switched off first, and an inactive one then
        // counts as free. With three lines present and two needed, the third stays hidden; with
        // four needed, one more is made from the prefab.
        for (int i = 0; i < lines.ChildCount(); ++i) {
            lines.GetChild(i)->SetActive(false);
        }
        for (const LapOption& option : GetLabOption()) {
            eng::SceneObject* line = nullptr;
            for (int i = 0; i < lines.ChildCount() && !line; ++i) {
                eng::SceneObject* child = lines.GetChild(i);
                if (!child->ActiveSelf()) {
                    line = child;
                }
            }
            if (!line && m_OptionPrefab) {
                line = m_OptionPrefab->Instantiate(&lines);
            }
            // With no free line and no prefab the remaining options could not be shown either, so
            // the loop ends.
            if (!line) {
                break;
            }
            // Switched on before the next option looks for a line; otherwise the same child would
            // be found free again and overwritten.
            line->SetActive(true);
            if (NGuildTechOptionGui* gui = line->GetComponent<NGuildTechOptionGui>()) {
                gui->UpdateGui(option.current, option.next, option.next_flag);
            } else {
                line->SetActive(false);
            }
        }
        // Runs after the last line was switched, so the grid is laid out for the lines now
        // visible.
        grid->Reposition();
    }
    // An empty badge hides the whole badge object at the end. Level 0 at rest is marked
    // undeveloped, level 0 under research as opening, and a higher level under research as ranking
    // up; a higher level at rest has no badge.
    std::string badge;
    if (lab.labState == NGuildLabState::Research) {
        if (eng::GuiSlider* slider = m_SlReserch.Get()) {
            slider->Owner().SetActive(true);
        }
        NMessageBoxSlots::WriteLabel(m_TxReserch, "");
        NGuildScreenParts::Show(m_BtnDev, false);
        NGuildScreenParts::Show(m_BtnAssi, true);
        NGuildScreenParts::Show(m_BtnDevCancel, true);
        // Set on this branch only; Update passes the value to CountdownStep for as long as the row
        // lives.
        m_ReserchProcTime = 1.0f;
        badge = NUtil::Localize(lab.labLevel != 0 ? "GuildLaboratory_RankUp" : "GuildLaboratory_Opeing");
    } else {
        if (eng::GuiSlider* slider = m_SlReserch.Get()) {
            slider->Owner().SetActive(false);
        }
        NGuildScreenParts::Show(m_BtnAssi, false);
        NGuildScreenParts::Show(m_BtnDevCancel, false);
        // The countdown's last text ("0s") goes with the research.
        NMessageBoxSlots::WriteLabel(m_TxReserch, "");
        NGuildScreenParts::Show(m_BtnDev, lab.labLevel < kMaxLabLevel);
        if (lab.labLevel == 0) {
            badge = NUtil::Localize("GuildLaboratory_Undeveloped");
        }
    }
    NMessageBoxSlots::WriteLabel(m_StateText, badge);
    NGuildScreenParts::Show(m_StateObj, !badge.empty());
}

void NGuildTechGuiObj::Update() {
    const std::optional<eng::TimeSpan> left =
        m_LabInfo ? NGuildLabScreens::CountdownStep(m_SlReserch, m_ReserchProcTime,
                                                    m_LabInfo->labResearchDate, m_TxReserch)
                  : std::nullopt;
    // Leaves when there is no countdown step to handle. Without a record the value is empty too,
    // so everything below may read m_LabInfo without testing it again.
    if (!left) {
        return;
    }
    const eng::TimeSpan remaining = *left;
    if (remaining.TotalSeconds() <= 0.0) {
        // Shown as done at once; the server's record (the new level) comes with the forced ask.
        m_LabInfo->labState = NGuildLabState::Normal;
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        if (guilds) {
            // The model's record has to change along with the row's copy. CheckDevelop looks
            // through the model for another laboratory under research and would otherwise keep
            // refusing until the server's answer arrives.
            for (NetGuildLabInfo& held : guilds->m_GuildLabInfo) {
                if (held.labType == m_LabInfo->labType) {
                    held.labState = NGuildLabState::Normal;
                }
            }
        }
        // Redrawn before the request, so the cancel and assist buttons vanish at once instead of
        // waiting for the reply.
        UpdateGuildTechGuiObj();
        if (guilds) {
            guilds->Request_GuildLabInfo(true, m_LabInfo->labType);
        }
        return;
    }
    // The duration belongs to the level being researched, one above the one held: at level 2 it is
    // the time for level 3. The sum is an int, hence the cast back to 16 bits.
    const int minutes = NGuildInven::GuildLabResearchTime(
        m_LabInfo->labType, static_cast<std::uint16_t>(m_LabInfo->labLevel + 1));
    // Measured against the session's server time, so the bar doesn't depend on the device's clock.
    NGuildLabScreens::SetSlider(
        m_SlReserch, NGuildLabScreens::Progress(m_LabInfo->labResearchDate, NSession::ServerNow(), minutes));
}

void NGuildTechGuiObj::OnClick_SelectLab() {
    if (!m_LabInfo) {
        return;
    }
    // NGuildTechGui makes no rows for these two; the test keeps them from being selected should a
    // row ever hold one.
    if (m_LabInfo->labType == NGuildLaboratory::Shop || m_LabInfo->labType == NGuildLaboratory::Dungeon) {
        NGuildLabScreens::Notify(NUtil::Localize("Message_Common_ComingSoon"));
        return;
    }
    // The row doesn't change the selection itself. The screen does, so that the stored laboratory
    // and the detail panel move together; without a screen the tap has no effect.
    if (NGuildTechGui* screen = NGuildTechGui::sm_Instance.Get()) {
        screen->SelectGuildTechGui(m_LabInfo->labType);
    }
}

// Passing false picks the row's wording for a refusal. The row's own copy is what gets checked and
// then opened.
void NGuildTechGuiObj::OnClick_Dev() {
    if (m_LabInfo && NGuildTechGui::CheckDevelop(*m_LabInfo, false)) {
        NPanelGuildTechDevelopDlg::Open(*m_LabInfo);
    }
}

void NGuildTechGuiObj::OnClick_DevCancle() {
    if (!m_LabInfo) {
        return;
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Authority is tested before the state, so a member without it gets the message even if the
    // research has already ended.
    if (guilds && !guilds->HaveAuthority(NGuildAuthority::Laboratory)) {
        NGuildLabScreens::Notify(NUtil::Localize("ERROR_GUILD_PERMISSION"));
        return;
    }
    if (m_LabInfo->labState != NGuildLabState::Research) {
        return;
    }
    // The question names the level under research, one above the one held. The box calls back on
    // this row, not on NGuildTechGui, which has a method of the same name for its own selection.
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format(NUtil::Localize("LAB_Dev_Cancel_Warring"), m_LabInfo->labLevel + 1,
                                NGuildLabScreens::LabName(m_LabInfo->labType)),
        NMessageBoxSlots::MakeRecord(this, "SendLabDevelopCancel"),
        NMessageBoxSlots::MakeRecord(nullptr, ""));
}

// The state is tested again because Update may have marked the research finished while the box was
// open. In that case nothing is sent.
void NGuildTechGuiObj::SendLabDevelopCancel() {
    NSession* session = NSession::Existing();
    if (m_LabInfo && m_LabInfo->labState == NGuildLabState::Research && session) {
        session->StartTask(session->Process_GuildLabResearchCancel(m_LabInfo->labType));
    }
}

void NGuildTechGuiObj::OnClick_Assist() {
    if (m_LabInfo) {
        NPanelGuildLabAssistDlg::Open(*m_LabInfo);
    }
}

void NGuildTechGuiObj::OnClick_ShotCut() {
    if (!m_LabInfo) {
        return;
    }
    if (m_LabInfo->labType == NGuildLaboratory::Training) {
        // Pushed only while no training screen exists, so a second one isn't stacked on the first.
        if (!NGuildTrainingGui::sm_Instance) {
            NGuildLabScreens::PushOnGuildManager(NGuildGuiPaths::kTrainingDlg);
        }
    } else if (m_LabInfo->labType == NGuildLaboratory::Skill) {
        NGuildLabScreens::PushOnGuildManager(NGuildGuiPaths::kSkillLabDlg);
    }
}

void NGuildTechGuiObj::RegisterTemplate() {
    // The builder captures nothing from here, so it can be run at any time and for any number of
    // rows; everything it needs hangs on the root it is given.
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildTechGuiObj>();
        // The list's cells are 230 high, which leaves a gap of 10 between rows. A row made taller
        // than its cell would overlap the next one.
        root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 220);
        const auto label = [&root](const char* name, float x, float y, int width) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, width));
        };
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "TgSelected", 0.0f, 0.0f, kTechRowGroup);
        // The row's selection box, which the player taps to choose the row.
        toggle->Owner().GetComponent<eng::GuiSprite>()->SetSpriteName("frame_select");
        // Choosing a row runs through this callback, which passes the row's laboratory on to the
        // screen.
        toggle->onChange.emplace_back(row, "OnClick_SelectLab");
        row->m_TgSelected = eng::Ref<eng::GuiToggle>(toggle);
        row->m_TxTechName = label("TxTechName", -150.0f, 90.0f, 280);
        eng::SceneObject* picture = NMessageBoxSlots::AddChild(root, "SpTechPic", -250.0f, 20.0f);
        row->m_SpTechPic = eng::Ref<eng::GuiSprite>(picture->AddComponent<eng::GuiSprite>());
        eng::SceneObject* bar = NMessageBoxSlots::AddChild(root, "SlReserch", 0.0f, -90.0f);
        bar->AddComponent<eng::GuiSprite>()->SetDimensions(400, 20);
        row->m_SlReserch = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
        row->m_TxReserch = label("TxReserch", 0.0f, -60.0f, 240);
        eng::SceneObject* state = NMessageBoxSlots::AddChild(root, "State", 150.0f, 90.0f);
        row->m_StateObj = eng::Ref<eng::SceneObject>(state);
        row->m_StateText =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*state, "TxState", 0.0f, 0.0f, 200));
        eng::SceneObject* options = NMessageBoxSlots::AddChild(root, "Options", 0.0f, 40.0f);
        auto* grid = options->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        // A gate's six lines at 30 each take up 180 of the row's 220, so more lines or taller
        // cells soon outgrow the row.
        grid->SetCellHeight(30.0f);
        row->m_OptionGrid = eng::Ref<eng::GuiGrid>(grid);
        row->m_OptionPrefab = NObjectTemplate::Find(NGuildTechOptionGui::kPath);
        // Buttons made without a term get a null one; the shortcut button is the one that does so
        // here and carries pictures.
        const auto button = [&](const char* name, const char* handler, float x, float y,
                                const char* term = nullptr) {
            return eng::Ref<eng::SceneObject>(
                &NMessageBoxSlots::AddButton(root, name, x, y, row, handler, "TxButton", term)->Owner());
        };
        // On the row, research, assist and cancel each have their own height, 60 apart, unlike the
        // detail panel, where research and cancel share a place.
        row->m_BtnDev = button("Btn_Dev", "OnClick_Dev", 220.0f, -30.0f, "Label_Dev");
        row->m_BtnAssi = button("Btn_Assist", "OnClick_Assist", 220.0f, -90.0f, "Label_Guild_Assist");
        row->m_BtnDevCancel = button("Btn_DevCancel", "OnClick_DevCancle", 220.0f, 30.0f, "Label_DevCancel");
        row->m_BtnShotcut = button("Btn_ShotCut", "OnClick_ShotCut", -250.0f, -70.0f);
        // The order matters, as the redraw picks these pictures by index. They hang under the
        // shortcut button, so the button has to exist first, and hiding it hides both.
        for (const char* name : {"ImgTraining", "ImgSkill"}) {
            eng::SceneObject* image = NMessageBoxSlots::AddChild(*row->m_BtnShotcut.Get(), name, 0.0f, 0.0f);
            image->AddComponent<eng::GuiSprite>()->SetSpriteName(name);
            row->m_ShotCutImg.emplace_back(image);
        }
    });
}
