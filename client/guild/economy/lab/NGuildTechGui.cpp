/*
 * Draws the laboratory list and the detail panel beside it, and decides whether a research may
 * start or be cancelled. A full rebuild makes the rows and selects the castle; the overload for
 * one laboratory refreshes that row and selects it. Both end in SelectGuildTechGui, which stores
 * m_SelectedGuildLab and redraws the panel. The panel's buttons read that selection when tapped,
 * and the rows reach the screen through sm_Instance and share CheckDevelop with it. No record is
 * changed here: a confirmed cancel only starts a session task.
 */
#include "client/guild/economy/lab/NGuildTechGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NPolicyLockContent.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/guild/economy/lab/NGuildTechGuiObj.h"
#include "client/guild/economy/lab/NPanelGuildLabAssistDlg.h"
#include "client/guild/economy/lab/NPanelGuildTechDevelopDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

namespace {

// The upper bound for the detail's next-level lines, which are hidden once a laboratory has
// reached it.
constexpr int kTechMaxLevel = static_cast<int>(NConstantsCS::GuildLaboratory::MAX_LABORATORY_LEVEL);

// The gates' laboratories belong to the guild war's research.
bool IsGateLab(NGuildLaboratory lab) {
    return lab == NGuildLaboratory::Door || lab == NGuildLaboratory::Wall || lab == NGuildLaboratory::Tower ||
           lab == NGuildLaboratory::Room;
}

// Switches the label's whole object and writes the text even when hiding, so a hidden label
// doesn't keep the words of the laboratory selected before. An empty reference is passed over.
void ShowLabel(const eng::Ref<eng::GuiLabel>& label, bool shown, std::string_view text = {}) {
    if (eng::GuiLabel* l = label.Get()) {
        l->Owner().SetActive(shown);
        l->SetText(std::string(text));
    }
}

}  // namespace

void NGuildTechGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildTechGui>(this);
}

// Hides the whole detail until a laboratory is selected. A selection made before Start would have
// its buttons and labels switched off again, so the screen has to be filled afterwards.
void NGuildTechGui::Start() {
    NAddScrollViewItem::Start();
    for (const auto* button : {&m_BtnAssistObj, &m_BtnCancleObj, &m_BtnDevelopObj}) {
        NGuildScreenParts::Show(*button, false);
    }
    for (const auto* label :
         {&m_TxCurLabAbility, &m_TxCurLabAbilityLevel, &m_TxNextLabAbility, &m_TxNextLabAbilityLevel}) {
        if (eng::GuiLabel* l = label->Get()) {
            l->Owner().SetActive(false);
        }
    }
}

void NGuildTechGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // Cleared only while it still points at this screen. If another screen's Awake has already
    // taken the place, that one must stay reachable for its rows.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildTechGui::UpdateGuildTechGui() {
    ClearScrollView();
    const bool gatesLocked = NUserInstance::IsLockContent(NPolicyLockContent::Guild_Research_War, false);
    // Rows follow the order of the enum's values. A value added before Max gets a row by itself
    // unless it is excluded in the test below.
    for (int kind = 0; kind < static_cast<int>(NGuildLaboratory::Max); ++kind) {
        const auto lab = static_cast<NGuildLaboratory>(kind);
        if (lab == NGuildLaboratory::Shop || lab == NGuildLaboratory::Dungeon ||
            (gatesLocked && IsGateLab(lab))) {
            continue;
        }
        if (auto* row = AddItemSelf<NGuildTechGuiObj>()) {
            row->SetLabInfo(NGuildLabScreens::LabOrFresh(lab, 0));
        }
    }
    ResetPosition();
    // Selection comes last because it looks for the castle's row among the rows just added, to
    // switch on its toggle.
    SelectGuildTechGui(NGuildLaboratory::Castle);
}

// Without a record in the guild model neither the row nor the selection changes. With a record but
// no row, as for a gate left out of the list, only the selection and the detail move; no row is
// added here.
void NGuildTechGui::UpdateGuildTechGui(NGuildLaboratory guildLab) {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NetGuildLabInfo* held = guilds ? guilds->FindGuildLabinfo(guildLab) : nullptr;
    if (!held) {
        return;
    }
    if (NGuildTechGuiObj* row = FindNGuildTechGuiObj(guildLab)) {
        row->SetLabInfo(*held);
    }
    SelectGuildTechGui(guildLab);
}

// Walks the grid's direct children and returns the first match, or null without a grid or a match,
// so callers have to test the result.
NGuildTechGuiObj* NGuildTechGui::FindNGuildTechGuiObj(NGuildLaboratory guildLaboratory) const {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid) {
        return nullptr;
    }
    const eng::SceneObject& rows = grid->Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        // A child that is switched off is never returned, even if its record would match.
        auto* row = child->ActiveSelf() ? child->GetComponent<NGuildTechGuiObj>() : nullptr;
        // A row has no record until SetLabInfo is called, so the optional is tested before it is
        // read.
        if (row && row->LabInfo() && row->LabInfo()->labType == guildLaboratory) {
            return row;
        }
    }
    return nullptr;
}

std::string NGuildTechGui::GetLabAbilityString(NGuildLaboratory /*guildLab*/, int /*level*/) {
    // The option lines carry what a level gives; the detail's ability texts stay empty.
    return {};
}

// Returns a copy, so the caller can keep it or pass it on while the guild model's own records
// change.
NetGuildLabInfo NGuildTechGui::SelectedRecord() const {
    return NGuildLabScreens::LabOrFresh(m_SelectedGuildLab,
                                        m_SelectedGuildLab == NGuildLaboratory::Castle ? 1 : 0);
}

void NGuildTechGui::SelectGuildTechGui(NGuildLaboratory guildLab) {
    // Must come before SelectedRecord, which reads the stored selection; the other way round the
    // panel would show the previous laboratory's level.
    SetSelectedGuildLab(guildLab);
    const NetGuildLabInfo lab = SelectedRecord();
    if (NGuildTechGuiObj* row = FindNGuildTechGuiObj(guildLab)) {
        if (eng::GuiToggle* toggle = row->m_TgSelected.Get()) {
            // This toggle's onChange is wired to OnClick_SelectLab, which calls this method with
            // the row's own laboratory. The steps here therefore have to give the same result when
            // run twice.
            toggle->Set(true);
        }
    }
    const std::string name = NGuildLabScreens::LabName(guildLab);
    const int level = lab.labLevel;
    ShowLabel(m_TxCurLabAbility, true, GetLabAbilityString(guildLab, level));
    // Level 0 is shown as "Lv.1", the level its first research leads to. A laboratory at level 3
    // shows "Lv.3" with its name.
    ShowLabel(m_TxCurLabAbilityLevel, true,
              level != 0 ? eng::TextFormat::Format("Lv.{0} {1}", level, name)
                         : eng::TextFormat::Format("Lv.1 {0}", name));
    // At level 0 the line above already names level 1, so no next line is shown; at the highest
    // level there is none to show. A level 3 below the maximum gives "Lv.4" here.
    const bool next = level > 0 && level < kTechMaxLevel;
    ShowLabel(m_TxNextLabAbility, next, next ? GetLabAbilityString(guildLab, level + 1) : std::string{});
    ShowLabel(m_TxNextLabAbilityLevel, next,
              next ? eng::TextFormat::Format("Lv.{0} {1}", level + 1, name) : std::string{});
    // Cancel and assist appear together, and the research button only without them. The template
    // puts research and cancel at the same spot, so the two must not be visible at once.
    const bool researching = lab.labState == NGuildLabState::Research;
    NGuildScreenParts::Show(m_BtnAssistObj, researching);
    NGuildScreenParts::Show(m_BtnCancleObj, researching);
    NGuildScreenParts::Show(m_BtnDevelopObj, !researching);
    // Laid out after the labels were switched on or off, and the scroll view is reset after the
    // table, so that both work from the final set of lines.
    if (eng::GuiTable* table = m_AbilityTable.Get()) {
        table->Reposition();
    }
    if (eng::GuiScrollView* view = m_AbilityUIScrollView.Get()) {
        view->ResetPosition();
    }
}

// Tests the record handed in, which may be a row's copy, against the guild model's list, and stops
// at the first refusal so that at most one message appears. Nothing is sent from here.
bool NGuildTechGui::CheckDevelop(const NetGuildLabInfo& lab, bool fromPanel) {
    if (lab.labState == NGuildLabState::Research) {
        // A row is refused silently: it hides its own research button while researching.
        if (fromPanel) {
            NGuildLabScreens::Notify(NUtil::Localize("Message_Guild_Lab_Researching"));
        }
        return false;
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && !guilds->HaveAuthority(NGuildAuthority::Laboratory)) {
        NGuildLabScreens::Notify(
            NUtil::Localize(fromPanel ? "Message_Guild_Lab_NoAuthority" : "ERROR_GUILD_PERMISSION"));
        return false;
    }
    // The castle leaves before the last two tests. It may research beside another laboratory, and
    // the cap below comes from its own level.
    if (lab.labType == NGuildLaboratory::Castle) {
        return true;
    }
    // One laboratory besides the castle researches at a time.
    const std::vector<NetGuildLabInfo> none;
    // The empty list gives the loop something to walk when there is no guild model.
    for (const NetGuildLabInfo& other : guilds ? guilds->GuildLabInfo() : none) {
        if (other.labType != NGuildLaboratory::Castle && other.labState == NGuildLabState::Research) {
            NGuildLabScreens::Notify(eng::TextFormat::Format(
                NUtil::Localize("LAB_Possible_After_Comp"),
                NGuildLabScreens::LevelName(other.labLevel, NGuildLabScreens::LabName(other.labType))));
            return false;
        }
    }
    // Without a castle record (or a guild model to hold one) the cap is 0: only the castle may research.
    const NetGuildLabInfo* castle = guilds ? guilds->FindGuildLabinfo(NGuildLaboratory::Castle) : nullptr;
    const int cap = castle ? NGuildInven::GetLabAbility_Castle_Building(castle->labLevel) : 0;
    // The cap is the highest level the castle allows the others. With a cap of 3, a laboratory at
    // level 2 may go on to 3, while one at level 3 is refused with a text that names 4, the cap
    // plus one.
    if (lab.labLevel >= cap) {
        NGuildLabScreens::Notify(
            eng::TextFormat::Format(NUtil::Localize("LAB_Need_Research"), cap + 1,
                                    NGuildLabScreens::LabName(NGuildLaboratory::Castle)));
        return false;
    }
    return true;
}

// The same copy is checked and then handed to the dialog, so the dialog opens on exactly the
// record that passed.
void NGuildTechGui::OnClick_LabDevelop() {
    const NetGuildLabInfo lab = SelectedRecord();
    if (CheckDevelop(lab, true)) {
        NPanelGuildTechDevelopDlg::Open(lab);
    }
}

// Takes the record from the guild model itself, and only one under research gets the question. The
// text names the level being researched: a laboratory held at level 2 asks about level 3. The box
// receives the answering method's name as text, and the header lists that name in ENG_OPERATIONS,
// so a rename has to touch both.
void NGuildTechGui::OnClick_LabDevelopCancel() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NetGuildLabInfo* held = guilds ? guilds->FindGuildLabinfo(m_SelectedGuildLab) : nullptr;
    if (!held || held->labState != NGuildLabState::Research) {
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format(NUtil::Localize("Guild_Lab_CancelMessage"), held->labLevel + 1,
                                NGuildLabScreens::LabName(m_SelectedGuildLab)),
        NMessageBoxSlots::MakeRecord(this, "SendLabDevelopCancel"),
        NMessageBoxSlots::MakeRecord(nullptr, ""));
}

// Runs when the player confirms, which may be long after the question was asked, so authority and
// state are tested again. A missing guild model is answered like missing authority.
void NGuildTechGui::SendLabDevelopCancel() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->HaveAuthority(NGuildAuthority::Laboratory)) {
        NGuildLabScreens::Notify(NUtil::Localize("Message_Guild_Lab_NoLabAuthority"));
        return;
    }
    const NetGuildLabInfo* held = guilds->FindGuildLabinfo(m_SelectedGuildLab);
    NSession* session = NSession::Existing();
    // If the research ended while the box was open, nothing is sent and no message appears.
    if (held && held->labState == NGuildLabState::Research && session) {
        session->StartTask(session->Process_GuildLabResearchCancel(m_SelectedGuildLab));
    }
}

// Needs no state test of its own, since SelectGuildTechGui shows this button only during a
// research.
void NGuildTechGui::OnClick_LabDevelopAssist() {
    NPanelGuildLabAssistDlg::Open(SelectedRecord());
}

void NGuildTechGui::RegisterTemplate(eng::SceneObject& parent, NGuildTechGui*& screen) {
    eng::SceneObject* frame = NMessageBoxSlots::AddChild(parent, "TechFrame", 0.0f, 0.0f);
    // The out parameter is set before any button is made, because the button helper below passes
    // it as the target of each handler.
    screen = frame->AddComponent<NGuildTechGui>();
    eng::SceneObject* view = NMessageBoxSlots::AddChild(*frame, "Scroll", -200.0f, 0.0f);
    auto* clip = view->AddComponent<eng::GuiPanel>();
    clip->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    // The window is 620 by 560. A row is 600 wide, which leaves 20 to spare, and with cells 230
    // high a little over two rows are visible at a time.
    clip->SetBaseClipRegion({0.0f, 0.0f, 620.0f, 560.0f});
    screen->mScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    grid->SetCellHeight(230.0f);
    // FindNGuildTechGuiObj searches the children of this grid, so the rows have to be placed
    // directly under it.
    screen->mGrid = eng::Ref<eng::GuiGrid>(grid);
    screen->mChildPrefab = NObjectTemplate::Find(NGuildTechGuiObj::kPath);
    eng::SceneObject* detail = NMessageBoxSlots::AddChild(*frame, "Detail", 380.0f, 0.0f);
    detail->AddComponent<eng::GuiPanel>();
    screen->m_AbilityUIScrollView = eng::Ref<eng::GuiScrollView>(detail->AddComponent<eng::GuiScrollView>());
    eng::SceneObject* table = NMessageBoxSlots::AddChild(*detail, "AbilityTable", 0.0f, 150.0f);
    screen->m_AbilityTable = eng::Ref<eng::GuiTable>(table->AddComponent<eng::GuiTable>());
    const auto label = [table](const char* name, float y) {
        return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*table, name, 0.0f, y, 300));
    };
    screen->m_TxCurLabAbilityLevel = label("TxCurLevel", 0.0f);
    screen->m_TxCurLabAbility = label("TxCurAbility", -40.0f);
    screen->m_TxNextLabAbilityLevel = label("TxNextLevel", -80.0f);
    screen->m_TxNextLabAbility = label("TxNextAbility", -120.0f);
    // Returns the button's scene object instead of the button itself, as the screen only ever
    // shows or hides it.
    const auto button = [&](const char* name, const char* handler, float y, const char* term) {
        return eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(*detail, name, 0.0f, y, screen, handler, "TxButton", term)->Owner());
    };
    screen->m_BtnDevelopObj = button("Btn_LabDevelop", "OnClick_LabDevelop", -150.0f, "Label_Dev");
    screen->m_BtnCancleObj = button("Btn_LabCancel", "OnClick_LabDevelopCancel", -150.0f, "Label_DevCancel");
    screen->m_BtnAssistObj =
        button("Btn_LabAssist", "OnClick_LabDevelopAssist", -220.0f, "Label_Guild_Assist");
}
