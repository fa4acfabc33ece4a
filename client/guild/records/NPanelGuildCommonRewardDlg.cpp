/*
 * Runs the guild reward dialog with its three tabs: contribution, tax and attendance. The selected
 * tab in m_SelectType drives everything, as UpdateGui shows that tab's page, fills its table or
 * items, and sets the description and the claim button. The reward flags and the member's band
 * come from NGuildInven, while the reward tables come from NDataManager. Table rows are reused
 * between draws, and claiming starts a session task chosen by the same tab. Nothing is stored here
 * about the result of a claim.
 */
#include "client/guild/records/NPanelGuildCommonRewardDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildRewardData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NScrollCenter.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/records/NGuildRewardObjectGui.h"
#include "client/guild/records/NPanelGuildAttendDlg.h"
#include "client/guild/records/NPanelGuildCommonRewardHelpDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"

void NPanelGuildCommonRewardDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildCommonRewardDlg>(this);
}

void NPanelGuildCommonRewardDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelGuildCommonRewardDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A later dialog may have taken over the static in its Awake, in which case it is left to that
    // one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildCommonRewardDlg::SelectRewardTab(int index) {
    // The type has to be stored before the redraw. UpdateGui switches the matching toggle on, and
    // SelectIfOn ignores a toggle whose tab is already the selected one, which keeps the redraw
    // from starting another.
    m_SelectType = static_cast<NGuildRewardType>(index);
    UpdateGui();
}

// Meant for toggle changes, which also occur on the tab being switched off. Only a toggle that is
// now on, and differs from the current tab, selects anything.
void NPanelGuildCommonRewardDlg::SelectIfOn(int index) {
    // The cast turns a negative index into a very large one, so the single size check covers both
    // ends.
    const auto at = static_cast<std::size_t>(index);
    const bool on = at < m_Toggles.size() && m_Toggles[at] && m_Toggles[at]->Value();
    if (on && m_SelectType != static_cast<NGuildRewardType>(index)) {
        SelectRewardTab(index);
    }
}

// Lists the rows now showing, in child order. Inactive children are left out because they are
// spare rows from earlier draws. The pointers are borrowed from the scene and last only as long as
// those rows do.
std::vector<NGuildRewardObjectGui*> NPanelGuildCommonRewardDlg::Rows(eng::GuiGrid* grid) {
    std::vector<NGuildRewardObjectGui*> rows;
    if (!grid) {
        return rows;
    }
    for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
        eng::SceneObject* child = grid->Owner().GetChild(i);
        if (auto* row =
                child && child->ActiveSelf() ? child->GetComponent<NGuildRewardObjectGui>() : nullptr) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Draws every band of one point type into the grid, calling draw once for each row after its data
// is set. Without game data the old rows are still put away, so the table ends up empty.
void NPanelGuildCommonRewardDlg::ShowBands(eng::GuiGrid* grid,
                                           const std::optional<NObjectTemplate>& rowTemplate,
                                           std::uint8_t pointType,
                                           const std::function<void(NGuildRewardObjectGui&)>& draw) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!grid) {
        return;
    }
    // The rows of an earlier draw are pooled first: the table shows once however often it is drawn.
    UnActiveChild(grid);
    if (data) {
        for (const auto& [id, row] : data->GuildRewardDataMap()) {
            // The reward map holds the bands of several tables together, and the point type
            // separates them. UpdateGui asks for 0 on the contribution tab and 1 on the tax tab.
            if (!row || row->m_PointType != pointType) {
                continue;
            }
            // Takes a spare row first and builds a new one from the template only when none is
            // left. Going from 5 bands to 7 therefore reuses 5 rows and creates 2.
            eng::SceneObject* object = GetUnActiveChild(grid);
            if (!object && rowTemplate) {
                object = AddChild(&grid->Owner(), *rowTemplate, false);
            }
            if (auto* line = object ? object->GetComponent<NGuildRewardObjectGui>() : nullptr) {
                // Activating the row also takes it out of the spare ones, so the next band gets a
                // different row.
                object->SetActive(true);
                // SetRewardData clears the row's marks, so draw has to come after it; the other
                // way round the marks would be lost.
                line->SetRewardData(*row);
                if (draw) {
                    draw(*line);
                }
            }
        }
    }
    grid->Reposition();
}

// Fills a table and marks the member's own band. The marked row is returned for scrolling, or null
// if no band matches.
eng::SceneObject* NPanelGuildCommonRewardDlg::FillTable(eng::GuiGrid* grid, std::uint8_t pointType,
                                                        int memberBand, bool claimable) {
    eng::SceneObject* band = nullptr;
    ShowBands(grid, m_ChildTemplate, pointType, [&](NGuildRewardObjectGui& line) {
        // The member's band is matched by reward id, not by its position in the table.
        const bool mine = line.RewardData()->m_RewardId == memberBand;
        // A reward that can no longer be claimed counts as received. With claimable false, the
        // member's band gets both the mark and the stamp, and with true only the mark. Other rows
        // get neither, since the stamp needs the mark.
        line.UpdateGui(mine, !claimable);
        if (mine) {
            band = &line.Owner();
        }
    });
    return band;
}

// Shows the fixed attendance reward, one widget per currency. Widgets are only switched on here,
// so a currency the reward doesn't name stays hidden as the template left it. A missing reward
// leaves the widgets as they are.
void NPanelGuildCommonRewardDlg::FillAttendence() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NRowRef<NRewardData> reward =
        data ? data->FindRewardData(NConstantsCS::GuildSetting::Guild_Attendence_Reward_Id)
             : NRowRef<NRewardData>();
    if (reward) {
        for (const auto& entry : reward->m_Rewards) {
            if (!entry) {
                continue;
            }
            NUpdateItemInfo* widget = nullptr;
            switch (entry->Reposit()) {
                case NRewardReposit::GoldInven:
                    widget = m_RewardGold.Get();
                    break;
                case NRewardReposit::RubyInven:
                    widget = m_RewardRuby.Get();
                    break;
                case NRewardReposit::FlagInven:
                    widget = m_RewardFlag.Get();
                    break;
                case NRewardReposit::CrystalInven:
                    widget = m_RewardCrystal.Get();
                    break;
                // Rewards of any other kind have no widget on this page and are passed over.
                default:
                    break;
            }
            if (widget) {
                widget->Owner().SetActive(true);
                // The count is set, not added, so of two entries in the same currency the later
                // one is shown.
                widget->SetItemCount(entry->GetCount(NRewardData::NRewardBase::CountType::Min));
            }
        }
    }
    if (eng::GuiGrid* grid = m_GridAttendence.Get()) {
        grid->Reposition();
    }
}

// Redraws the whole dialog for the current tab. It can be called again at any time, and it also
// works without a guild store: nothing is then claimable and the "new" marks stay as they were.
void NPanelGuildCommonRewardDlg::UpdateGui() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds) {
        // The flags stand in the order in which the template adds the tabs, because each is paired
        // with the mark at the same index.
        const bool marks[] = {guilds->m_IsContributivenessReward, guilds->m_IsTaxReward,
                              guilds->m_IsAttendReward};
        for (std::size_t i = 0; i < 3 && i < m_NewMarks.size(); ++i) {
            NGuildScreenParts::Show(m_NewMarks[i], marks[i]);
        }
    }
    // The enum value serves as the toggle index, so its numbering has to match the order of the
    // tabs in the template.
    const auto tab = static_cast<std::size_t>(m_SelectType);
    if (tab < m_Toggles.size() && m_Toggles[tab]) {
        m_Toggles[tab]->Set(true);
    }
    // Hidden up front, as only the attendance tab has a reason to show it again.
    NGuildScreenParts::Show(m_RewardedObject, false);
    bool flag = false;
    std::string desc;
    // Shows exactly one of the three pages by testing each against the given type.
    auto page = [this](NGuildRewardType shown) {
        NGuildScreenParts::Show(m_Contributiveness, shown == NGuildRewardType::CONTRIBUTIVENESS);
        NGuildScreenParts::Show(m_Tax, shown == NGuildRewardType::TAX);
        NGuildScreenParts::Show(m_Attendence, shown == NGuildRewardType::ATTENDENCE);
    };
    // Captures flag by reference, so a case has to set flag before it calls this; otherwise the
    // rows would be stamped as already received.
    auto table = [&](eng::GuiGrid* grid, eng::GuiScrollView* view, std::uint8_t pointType, int band) {
        eng::SceneObject* row = FillTable(grid, pointType, band, flag);
        if (view) {
            // The view goes back to its start before it is centred on the member's row. Without
            // such a row it simply stays there.
            view->ResetPosition();
            UpdateCOC(view, row);
        }
    };
    switch (m_SelectType) {
        case NGuildRewardType::CONTRIBUTIVENESS:
            flag = guilds && guilds->m_IsContributivenessReward;
            desc = NUtil::Localize("Label_Guild_Contributiveness_RewardDesc");
            // The page is shown before its table is filled and scrolled.
            page(m_SelectType);
            table(m_GridContributiveness.Get(), m_SVContributiveness.Get(), 0,
                  guilds ? guilds->m_ContributivenessRewardIndex : 0);
            break;
        case NGuildRewardType::TAX:
            flag = guilds && guilds->m_IsTaxReward;
            desc = NUtil::Localize("Label_Guild_Tax_RewardDesc");
            page(m_SelectType);
            table(m_GridTax.Get(), m_SVTax.Get(), 1, guilds ? guilds->m_TaxRewardIndex : 0);
            break;
        case NGuildRewardType::ATTENDENCE:
            flag = guilds && guilds->m_IsAttendReward;
            // Attendance has no bands to stamp, so a single object tells that the reward was
            // received. It shows when nothing can be claimed, which includes having no guild
            // store.
            NGuildScreenParts::Show(m_RewardedObject, !flag);
            desc = NUtil::Localize("Label_Guild_Attend_RewardDesc");
            page(m_SelectType);
            FillAttendence();
            break;
    }
    if (eng::GuiLabel* label = m_Desc.Get()) {
        label->SetText(desc);
    }
    if (eng::GuiButton* button = m_RewardButton.Get()) {
        // The button follows the same flag as the marks, so it is on only while the selected tab
        // has something to claim.
        SwitchButton(*button, flag);
    }
}

void NPanelGuildCommonRewardDlg::OnClick_Help() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // An open help dialog is left as it is, even if it was opened from another tab.
    if (!manager || NPanelGuildCommonRewardHelpDlg::sm_Instance) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NPanelGuildCommonRewardHelpDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    // The help is told which tab it was opened from. If the push yields no object, or one without
    // the help component, the step is skipped.
    if (auto* help = object ? object->GetComponent<NPanelGuildCommonRewardHelpDlg>() : nullptr) {
        help->UpdateRewardData(m_SelectType);
    }
}

void NPanelGuildCommonRewardDlg::OnClick_AttendInfo() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (manager && !NPanelGuildAttendDlg::sm_Instance) {
        manager->PushDialog(NPanelGuildAttendDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

// Accepts null for either argument, so callers can pass on FillTable's result without checking it.
void NPanelGuildCommonRewardDlg::UpdateCOC(eng::GuiScrollView* view, eng::SceneObject* row) {
    if (view && row) {
        NScrollCenterOn(*view, *row);
    }
}

// Claims the reward of the selected tab. The flag is read afresh from the guild store at the
// click, not taken from the last draw.
void NPanelGuildCommonRewardDlg::OnClick_Reward() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return;
    }
    // Asks for the existing session only. Without one a claimable reward does nothing, while the
    // "already received" notice still appears.
    NSession* session = NSession::Existing();
    switch (m_SelectType) {
        case NGuildRewardType::CONTRIBUTIVENESS:
            if (!guilds->m_IsContributivenessReward) {
                NOkMessageBox::OpenNotice("Message_Guild_Already_ContributivenessReward");
            } else if (session) {
                // The claim runs as a session task, so this method returns without waiting for an
                // answer and doesn't redraw the dialog.
                session->StartTask(session->Process_GuildContributivenessReward());
            }
            break;
        case NGuildRewardType::TAX:
            if (!guilds->m_IsTaxReward) {
                NOkMessageBox::OpenNotice("Message_Guild_Already_GuildTaxReward");
            } else if (session) {
                session->StartTask(session->Process_GuildTaxReward());
            }
            break;
        case NGuildRewardType::ATTENDENCE:
            if (!guilds->m_IsAttendReward) {
                NOkMessageBox::OpenNotice("Message_Guild_Already_AttendReward");
            } else if (session) {
                session->StartTask(session->Process_GuildAttendenceReward());
            }
            break;
    }
}

// Builds one currency widget with its count label 40 units below the centre. The caller places it
// by x and decides whether it starts out visible.
NUpdateItemInfo* NPanelGuildCommonRewardDlg::AddRewardItem(eng::SceneObject& parent, const char* name,
                                                           float x) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, 0.0f);
    auto* widget = object->AddComponent<NUpdateItemInfo>();
    widget->TxCount =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "TxCount", 0.0f, -40.0f, 100));
    return widget;
}

void NPanelGuildCommonRewardDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildCommonRewardDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 720, 600);
        // These are the names of the dialog's operations, which the toggles call by text. They
        // share their index with the names and captions below, so all three arrays have to be
        // reordered together.
        const char* tabs[] = {"SelectContributiveness", "SelectTax", "SelectAttendence"};
        const char* names[] = {"Contributiveness", "Tax", "Attendence"};
        const char* captions[] = {"Label_Guild_ContributivenessReward", "Label_Guild_TaxReward",
                                  "Label_Guild_AttendReward"};
        for (int i = 0; i < 3; ++i) {
            // Spaces the tabs 200 apart around the centre: -200, 0 and 200.
            eng::GuiToggle* tab = NMessageBoxSlots::AddToggle(root, std::string("Tg_") + names[i],
                                                              -200.0f + 200.0f * i, 260.0f, 9, captions[i]);
            tab->onChange.emplace_back(dialog, tabs[i]);
            dialog->m_Toggles.emplace_back(tab);
            // The mark is a child of its tab, so it moves with it. Toggles and marks are appended
            // in the same pass, which keeps their indexes equal.
            dialog->m_NewMarks.emplace_back(
                NMessageBoxSlots::AddChild(tab->Owner(), std::string("New_") + names[i], 50.0f, 20.0f));
        }
        // Builds one scrolling page: a clipped panel with the scroll view on it and the grid
        // inside. The view and grid go out through the reference arguments and the page object is
        // returned, so contribution and tax share one layout.
        auto table = [&](const char* name, eng::Ref<eng::GuiScrollView>& view, eng::Ref<eng::GuiGrid>& grid) {
            eng::SceneObject* page = NMessageBoxSlots::AddChild(root, name, 0.0f, 0.0f);
            eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", page);
            auto* clip = scroll->AddComponent<eng::GuiPanel>();
            clip->SetClipping(eng::GuiPanel::Clipping::SoftClip);
            clip->SetBaseClipRegion({0.0f, 0.0f, 600.0f, 300.0f});
            view = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
            auto* g = eng::SceneObject::Create("Grid", scroll)->AddComponent<eng::GuiGrid>();
            g->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
            // Rows are 60 high and the clip region 300, so five fit before the list has to scroll.
            g->SetCellHeight(60.0f);
            grid = eng::Ref<eng::GuiGrid>(g);
            return eng::Ref<eng::SceneObject>(page);
        };
        dialog->m_Contributiveness =
            table("ContributivenessPage", dialog->m_SVContributiveness, dialog->m_GridContributiveness);
        dialog->m_Tax = table("TaxPage", dialog->m_SVTax, dialog->m_GridTax);
        eng::SceneObject* attend = NMessageBoxSlots::AddChild(root, "AttendencePage", 0.0f, 0.0f);
        dialog->m_Attendence = eng::Ref<eng::SceneObject>(attend);
        dialog->m_RewardedObject =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*attend, "Rewarded", 200.0f, 0.0f));
        NMessageBoxSlots::AddButton(*attend, "Btn_AttendInfo", -200.0f, -120.0f, dialog, "OnClick_AttendInfo",
                                    "Label_Guild_AttendReward");
        eng::SceneObject* items = NMessageBoxSlots::AddChild(*attend, "Grid", 0.0f, 60.0f);
        dialog->m_GridAttendence = eng::Ref<eng::GuiGrid>(items->AddComponent<eng::GuiGrid>());
        // Hidden until the attendance reward names its currency.
        auto item = [&](const char* name) {
            // All four items are created at x 0 and depend on the grid's Reposition in
            // FillAttendence to be set side by side.
            NUpdateItemInfo* widget = AddRewardItem(*items, name, 0.0f);
            widget->Owner().SetActive(false);
            return eng::Ref<NUpdateItemInfo>(widget);
        };
        dialog->m_RewardGold = item("RewardGold");
        dialog->m_RewardRuby = item("RewardRuby");
        dialog->m_RewardFlag = item("RewardFlag");
        dialog->m_RewardCrystal = item("RewardCrystal");
        // The row template has to be registered before this builder runs. If it isn't found,
        // ShowBands has nothing to create rows from and the tables stay empty.
        dialog->m_ChildTemplate = NObjectTemplate::Find(NGuildRewardObjectGui::kPath);
        dialog->m_Desc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Desc", -200.0f));
        dialog->m_RewardButton = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Reward", 0.0f, -260.0f, dialog, "OnClick_Reward", "Label_Guild_Reward"));
        NMessageBoxSlots::AddButton(root, "Btn_Help", 150.0f, 270.0f, dialog, "OnClick_Help", "Label_Help");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 330.0f, 270.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
