/*
 * Shows the guild's dungeon slots and training as two tabs, and a second dialog listing the kinds
 * of dungeon with their prices. NPanelGuildDungeonDlg switches the tabs and refreshes the panel
 * chosen; NGuildDungeonGui fills the slot rows from the guild's level. A slot's create button
 * pushes NPanelGuildDungeonCreateDlg, which adds one row per entry of the dungeon table and
 * compares a row's price with the guild's gold on a click. The guild is looked up again on each
 * use, so the rows keep no pointer to it. RegisterTemplate builds the rows and both dialogs, and
 * the order of its frame lists must match the enum values used as indices.
 */
#include "client/guild/war/NPanelGuildDungeonDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildDungeonData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Takes a 64-bit value so that guild gold and prices reach the formatter without being narrowed.
std::string DungeonGold(std::int64_t value) {
    return NUtil::GetMoneyString(std::to_string(value));
}

// Null both when no guild inventory exists and when the inventory has no own guild, so callers
// need a single test. They use the pointer within the call and don't store it.
const NGuildInstance* DungeonOwnGuild() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    return guilds ? guilds->MyGuildInst() : nullptr;
}

}  // namespace

// ---- The slot list ----

void NGuildDungeonGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NGuildDungeonGui>(this);
}

void NGuildDungeonGui::Start() {
    NAddScrollViewItem::Start();
    // Played once for each opening of the list, not on the redraws that follow.
    PlayOpenSound();
}

void NGuildDungeonGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // A newer list may already have taken the shared reference; only the registered one clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// One slot for every three guild levels, with the division truncated and the result kept between 1
// and 10. Level 1 gives 0 and is raised to 1, level 11 gives 3, level 30 gives 10, and level 45
// would give 15 but stays at 10.
int NGuildDungeonGui::DungeonSlots(int guildLevel) {
    return std::clamp(guildLevel / 3, 1, 10);
}

void NGuildDungeonGui::UpdateGuildDungeonGui() {
    // The previous rows are dealt with before anything is added, so a redraw doesn't pile new rows
    // on old ones. It also comes before the guild check, which may end the redraw early.
    UnActiveChild();
    const NGuildInstance* own = DungeonOwnGuild();
    if (!own || !NDataManager::sm_Instance) {
        return;
    }
    const int slots = DungeonSlots(own->Level());
    for (int i = 0; i < slots; ++i) {
        eng::SceneObject* row = AddItem(mChildPrefab, false);
        // A row that could not be made, or that lacks the component, is passed over and the
        // remaining slots are still filled.
        if (auto* slot = row ? row->GetComponent<NGuildDungeonGuiObj>() : nullptr) {
            slot->SetGuildDungeonStep(NGuildDungeonStep::Create);
        }
    }
    // Below the maximum one further row is added in the NeedLevel step. A guild at level 11 has
    // three Create rows and this one, four in all; a guild with ten slots gets no such row.
    if (slots < 10) {
        eng::SceneObject* row = AddItem(mChildPrefab, false);
        if (auto* slot = row ? row->GetComponent<NGuildDungeonGuiObj>() : nullptr) {
            slot->SetGuildDungeonStep(NGuildDungeonStep::NeedLevel);
        }
    }
    // Comes last, once all rows of this redraw are in the list.
    ResetPosition();
}

void NGuildDungeonGuiObj::SetGuildDungeonStep(NGuildDungeonStep step) {
    m_Step = step;
    // The step's value is used directly as the index of the frame to show, so the frame list must
    // keep the enum's order. This happens before the guild is looked up, so the right frame shows
    // even without one.
    NMessageBoxSlots::ShowOnly(m_FrameList, static_cast<std::size_t>(step));
    const NGuildInstance* own = DungeonOwnGuild();
    if (!own) {
        return;
    }
    // The guild's name is chosen by players, so it is escaped to keep markup in it from changing
    // the label's look.
    NGuildScreenParts::SetText(m_TxCaption,
                               eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Dungeon"),
                                                       eng::GuiLabel::EscapeMarkup(own->GuildName())));
    if (step == NGuildDungeonStep::NeedLevel) {
        NGuildScreenParts::SetText(m_TxNeedLevel,
                                   eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Level_Need"),
                                                           NGuildDungeonGui::DungeonSlots(own->Level()) * 3));
    }
}

void NGuildDungeonGuiObj::OnClick_CreateDungeon() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // The instance test keeps a second click, or a click on another slot, from pushing the
    // creation dialog twice.
    if (manager && !NPanelGuildDungeonCreateDlg::sm_Instance) {
        manager->PushDialog(NConstants::NPanelGuildDungeonCreateDlg_Path,
                            GameLoad::CachingType::Mortality_LoadStep);
    }
}

// ---- The dialog ----

void NPanelGuildDungeonDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildDungeonDlg>(this);
}

void NPanelGuildDungeonDlg::Start() {
    NGuiBase::Start();
    // Draws the mode already held in the field, so the tab's frame and content agree from the
    // first frame on.
    SetGuildDungeonMode(m_GuildDungeonMode);
}

void NPanelGuildDungeonDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Stores the mode, shows its frame and refreshes only the panel that belongs to it. The other
// panel is left untouched until its own tab is chosen.
void NPanelGuildDungeonDlg::SetGuildDungeonMode(NGuildDungeonMode mode) {
    m_GuildDungeonMode = mode;
    const auto index = static_cast<std::size_t>(mode);
    // With fewer frames than modes the frames stay as they are, but the mode is still stored and
    // its panel refreshed.
    if (index < m_TgFrameList.size()) {
        NMessageBoxSlots::ShowOnly(m_TgFrameList, index);
    }
    if (mode == NGuildDungeonMode::Training) {
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // When a request goes out, the panel is not redrawn here from the data already held. Only
        // if none was sent, or there is no guild inventory, is it drawn at once.
        if (guilds && guilds->Request_GuildTrainingInfo(false)) {
            return;
        }
        if (NGuildTrainingGui* training = m_GuildTrainingGui.Get()) {
            training->UpdateGuildTrainingGui();
        }
        return;
    }
    // The slot list is filled when its tab is chosen.
    if (NGuildDungeonGui* dungeons = m_GuildDungeonGui.Get()) {
        dungeons->UpdateGuildDungeonGui();
    }
}

void NPanelGuildDungeonDlg::OnToggle_GuildDungeon() {
    // The handler is bound to the toggle's change, not to its selection. The test keeps a change
    // that switches this tab off from selecting its mode again.
    if (NGuildScreenParts::SwitchedOn()) {
        SetGuildDungeonMode(NGuildDungeonMode::Dungeon);
    }
}

void NPanelGuildDungeonDlg::OnToggle_GuildTraining() {
    if (NGuildScreenParts::SwitchedOn()) {
        SetGuildDungeonMode(NGuildDungeonMode::Training);
    }
}

// ---- The creation dialog ----

void NPanelGuildDungeonCreateDlg::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NPanelGuildDungeonCreateDlg>(this);
}

void NPanelGuildDungeonCreateDlg::Start() {
    NAddScrollViewItem::Start();
    UpdateGuildDungeonCreateDlg();
}

void NPanelGuildDungeonCreateDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Rebuilds the list from nothing. The gold is written separately, so it still appears when the
// data manager is missing and the list stays empty.
void NPanelGuildDungeonCreateDlg::UpdateGuildDungeonCreateDlg() {
    ClearScrollView();
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        // Every dungeon of the table, which no screen may have read yet.
        for (const auto& [index, row] : data->GuildDungeonRows()) {
            eng::SceneObject* object = AddItem(mChildPrefab, false);
            // The component is taken from the new row itself; a row without it stays in the list
            // unfilled, and the loop goes on.
            if (auto* kind = object ? object->GetComponent<NGuildDungeonCreateObj>() : nullptr) {
                kind->SetGuildDungeonData(row);
            }
        }
    }
    // Runs after the loop, because the layout depends on the number of rows added.
    RePosition(true);
    if (const NGuildInstance* own = DungeonOwnGuild()) {
        NGuildScreenParts::SetText(m_TxGuildGold, DungeonGold(static_cast<std::int64_t>(own->Gold())));
    }
}

void NGuildDungeonCreateObj::SetGuildDungeonData(std::shared_ptr<const NGuildDungeonData> data) {
    // The row shares ownership of its table entry, so the entry stays valid for a later click. A
    // null entry is stored too, which makes that click do nothing, but the widgets are not redrawn
    // for it.
    m_GuildDungeonData = std::move(data);
    if (m_GuildDungeonData) {
        UpdateGuildDungeonCreateObj();
    }
}

void NGuildDungeonCreateObj::UpdateGuildDungeonCreateObj() {
    if (!m_GuildDungeonData) {
        return;
    }
    // The attribute's enum name is part of two sprite names and one text key. A new or renamed
    // attribute therefore needs matching sprites and a matching text.
    const std::string attribute = eng::EnumToString(m_GuildDungeonData->m_Attribute);
    if (eng::GuiSprite* sprite = m_Attribute.Get()) {
        sprite->SetSpriteName("elemental_" + attribute);
    }
    if (eng::GuiSprite* flag = m_AttributeFlag.Get()) {
        flag->SetSpriteName("infi_" + attribute + "_top_flag");
    }
    NGuildScreenParts::SetText(m_AttributeName, NUtil::Localize("Label_Attribute_" + attribute));
    NGuildScreenParts::SetText(m_Gold, DungeonGold(m_GuildDungeonData->m_NeedGold));
}

void NGuildDungeonCreateObj::OnClick_CreateDungeon() {
    const NGuildInstance* own = DungeonOwnGuild();
    if (!m_GuildDungeonData || !own) {
        return;
    }
    // A signed value, tested for being above 0 before it is cast to unsigned: a negative price
    // would otherwise turn into a huge number and look unaffordable.
    const std::int64_t price = m_GuildDungeonData->m_NeedGold;
    // Guild gold is 64-bit: compared without narrowing it.
    if (price > 0 && own->Gold() < static_cast<std::uint64_t>(price)) {
        // The message names the shortfall, not the price: a price of 5000 with 3200 gold held
        // reports 1800. The gold is below a signed 64-bit price in this branch, so casting it to
        // signed can't overflow and the difference is above 0.
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize("Guild_ShotGold"),
                                    DungeonGold(price - static_cast<std::int64_t>(own->Gold()))),
            nullptr, "");
    }
}

// ---- Templates ----

void NPanelGuildDungeonDlg::RegisterTemplate() {
    // The two row templates are registered ahead of the dialogs, whose builders look them up by
    // path to fill mChildPrefab.
    NObjectTemplate::Register(NGuildDungeonGui::kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildDungeonGuiObj>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 90);
        row->m_TxCaption = NChallengeTemplateParts::Label(root, "TxCaption", 0.0f, 30.0f);
        // SetGuildDungeonStep indexes these frames by the step's value, and the lines after the
        // loop reach them by number. A frame inserted in the middle would shift both.
        const char* frames[] = {"NeedLevelFrame", "CreateFrame", "OpenFrame"};
        for (const char* name : frames) {
            row->m_FrameList.emplace_back(NMessageBoxSlots::AddChild(root, name, 0.0f, 0.0f));
        }
        row->m_TxNeedLevel =
            NChallengeTemplateParts::Label(*row->m_FrameList[0].Get(), "TxNeedLevel", 0.0f, -10.0f);
        NMessageBoxSlots::AddButton(*row->m_FrameList[1].Get(), "Btn_Create", 200.0f, -10.0f, row,
                                    "OnClick_CreateDungeon", "Label", "Label_Create");
        NMessageBoxSlots::AddButton(*row->m_FrameList[2].Get(), "Btn_Open", 200.0f, -10.0f, row,
                                    "OnClick_OpenDungeon", "Label");
    });
    NObjectTemplate::Register(NPanelGuildDungeonCreateDlg::kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildDungeonCreateObj>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 80);
        row->m_Attribute = NChallengeTemplateParts::Sprite(root, "Attribute", -240.0f, 0.0f);
        row->m_AttributeFlag = NChallengeTemplateParts::Sprite(root, "AttributeFlag", -180.0f, 0.0f);
        row->m_AttributeName = NChallengeTemplateParts::Label(root, "AttributeName", -40.0f, 0.0f);
        row->m_Gold = NChallengeTemplateParts::Label(root, "Gold", 120.0f, 0.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Create", 240.0f, 0.0f, row, "OnClick_CreateDungeon", "Label",
                                    "Label_Create");
    });
    NObjectTemplate::Register(NConstants::NPanelGuildDungeonCreateDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildDungeonCreateDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 760, 560);
        // The 80 given to the list equals the height of the creation row above; change both
        // together.
        const NChallengeTemplateParts::List list = NChallengeTemplateParts::AddList(root, 0.0f, 0.0f, 80.0f);
        dialog->mScrollView = eng::Ref<eng::GuiScrollView>(list.scroll);
        dialog->mGrid = eng::Ref<eng::GuiGrid>(list.grid);
        // Without this prefab AddItem has no row to work from, and UpdateGuildDungeonCreateDlg
        // could not fill the list.
        dialog->mChildPrefab = NObjectTemplate::Find(NPanelGuildDungeonCreateDlg::kRowPath);
        dialog->m_TxGuildGold = NChallengeTemplateParts::Label(root, "TxGuildGold", 0.0f, 240.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 340.0f, 250.0f, dialog, "OnClick_Close", "Label");
    });
    NObjectTemplate::Register(NConstants::NPanelGuildDungeonDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildDungeonDlg>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(1000, 560);
        eng::GuiToggle* training =
            NMessageBoxSlots::AddToggle(root, "Tg_Training", -120.0f, 250.0f, 40801, "Label_Guild_Training");
        // The handler is bound by name, so renaming the method means changing this string as well.
        training->onChange.emplace_back(dialog, "OnToggle_GuildTraining");
        eng::GuiToggle* dungeon =
            NMessageBoxSlots::AddToggle(root, "Tg_Dungeon", 120.0f, 250.0f, 40801, "Label_Guild_Tab_Dungeon");
        dungeon->onChange.emplace_back(dialog, "OnToggle_GuildDungeon");
        eng::SceneObject* trainingFrame = NMessageBoxSlots::AddChild(root, "TrainingFrame", 0.0f, 0.0f);
        dialog->m_GuildTrainingGui =
            eng::Ref<NGuildTrainingGui>(trainingFrame->AddComponent<NGuildTrainingGui>());
        eng::SceneObject* dungeonFrame = NMessageBoxSlots::AddChild(root, "DungeonFrame", 0.0f, 0.0f);
        // The slot list sits on the tab's frame itself, so hiding the frame hides the list and its
        // rows with it.
        auto* slots = dungeonFrame->AddComponent<NGuildDungeonGui>();
        // The 90 equals the height of the slot row registered above, as 80 does for the creation
        // dialog.
        const NChallengeTemplateParts::List list =
            NChallengeTemplateParts::AddList(*dungeonFrame, 0.0f, 0.0f, 90.0f);
        slots->mScrollView = eng::Ref<eng::GuiScrollView>(list.scroll);
        slots->mGrid = eng::Ref<eng::GuiGrid>(list.grid);
        slots->mChildPrefab = NObjectTemplate::Find(NGuildDungeonGui::kRowPath);
        dialog->m_GuildDungeonGui = eng::Ref<NGuildDungeonGui>(slots);
        // The order must follow NGuildDungeonMode, whose value SetGuildDungeonMode uses as the
        // index: training first, then the dungeons. Swapped entries would show one tab's frame
        // while refreshing the other's panel.
        dialog->m_TgFrameList = {eng::Ref<eng::SceneObject>(trainingFrame),
                                 eng::Ref<eng::SceneObject>(dungeonFrame)};
    });
}
