/*
 * Shows the guild reward tables for reading, one page at a time under a shared title.
 * RegisterTemplate builds the frame, the three pages and the tab buttons; a tab button leads to
 * UpdateRewardData, which sets the title, turns one page on and fills it. The contribution and tax
 * pages take their rows from the reward dialog's ShowBands, while the attendance page writes
 * counts from one reward row into item widgets. Awake and OnDestroy maintain sm_Instance.
 */
#include "client/guild/records/NPanelGuildCommonRewardHelpDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildRewardData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/records/NGuildRewardObjectGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

void NPanelGuildCommonRewardHelpDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildCommonRewardHelpDlg>(this);
}

void NPanelGuildCommonRewardHelpDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken sm_Instance in its own Awake. Without this test, destroying
    // the older one would clear the newer one's entry.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Reuses the reward dialog's pooling and row template, but passes nullptr where that dialog can
// hand in a draw step, so the rows get their band and nothing about the member.
void NPanelGuildCommonRewardHelpDlg::FillBands(eng::GuiGrid* grid, std::uint8_t pointType) {
    // Each call shows the table once: the rows of an earlier call are pooled first, not added after.
    NPanelGuildCommonRewardDlg::ShowBands(grid, m_ChildTemplate, pointType, nullptr);
}

void NPanelGuildCommonRewardHelpDlg::UpdateRewardData(NGuildRewardType rewardType) {
    // Sets all three pages on each call, so the page shown before is hidden without having to
    // remember which one it was.
    auto page = [this](NGuildRewardType shown) {
        NGuildScreenParts::Show(m_Contributiveness, shown == NGuildRewardType::CONTRIBUTIVENESS);
        NGuildScreenParts::Show(m_Tax, shown == NGuildRewardType::TAX);
        NGuildScreenParts::Show(m_Attendence, shown == NGuildRewardType::ATTENDENCE);
    };
    // There is no default: a value outside the three kinds leaves the title and the pages as they
    // were.
    switch (rewardType) {
        case NGuildRewardType::CONTRIBUTIVENESS:
            NGuildScreenParts::SetText(m_lbTitle, NUtil::Localize("Label_Guild_ContributivenessReward"));
            page(rewardType);
            // The point type equals the enum's value: CONTRIBUTIVENESS is 0 and asks for bands of
            // type 0, TAX is 1 and asks for type 1.
            FillBands(m_GridContributiveness.Get(), 0);
            break;
        case NGuildRewardType::TAX:
            NGuildScreenParts::SetText(m_lbTitle, NUtil::Localize("Label_Guild_TaxReward"));
            page(rewardType);
            FillBands(m_GridTax.Get(), 1);
            break;
        case NGuildRewardType::ATTENDENCE: {
            NGuildScreenParts::SetText(m_lbTitle, NUtil::Localize("Label_Guild_AttendReward"));
            // The page is switched before the reward row is looked up, so it still appears when
            // the row is missing; the item widgets then keep the counts they had.
            page(rewardType);
            NDataManager* data = NDataManager::sm_Instance.Get();
            NRowRef<NRewardData> reward =
                data ? data->FindRewardData(NConstantsCS::GuildSetting::Guild_Attendence_Reward_Id)
                     : NRowRef<NRewardData>();
            if (!reward) {
                break;
            }
            // True when at least one entry has both this reposit and the Event way; one entry with
            // the reposit and another with the way do not add up to a match.
            auto eventReward = [&reward](NRewardReposit reposit) {
                for (const auto& entry : reward->m_Rewards) {
                    if (entry && entry->Reposit() == reposit && entry->m_RewardObtain == NRewardWay::Event) {
                        return true;
                    }
                }
                return false;
            };
            for (const auto& entry : reward->m_Rewards) {
                if (!entry) {
                    continue;
                }
                const int count = entry->GetCount(NRewardData::NRewardBase::CountType::Min);
                if (entry->Reposit() == NRewardReposit::FlagInven && eventReward(NRewardReposit::FlagInven) &&
                    m_AttendRewardFlag) {
                    m_AttendRewardFlag->SetItemCount(count);
                } else if (entry->Reposit() == NRewardReposit::CrystalInven &&
                           eventReward(NRewardReposit::CrystalInven) && m_AttendRewardCrystal) {
                    m_AttendRewardCrystal->SetItemCount(count);
                }
            }
            break;
        }
    }
}

void NPanelGuildCommonRewardHelpDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildCommonRewardHelpDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 640, 560);
        dialog->m_lbTitle = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbTitle", 240.0f));
        // Makes one page holding a vertical grid with rows 60 high. The grid goes out through the
        // reference and the page through the return value, so one call fills both fields.
        auto table = [&](const char* name, eng::Ref<eng::GuiGrid>& grid) {
            eng::SceneObject* page = NMessageBoxSlots::AddChild(root, name, 0.0f, 0.0f);
            auto* g = eng::SceneObject::Create("Grid", page)->AddComponent<eng::GuiGrid>();
            g->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
            g->SetCellHeight(60.0f);
            grid = eng::Ref<eng::GuiGrid>(g);
            return eng::Ref<eng::SceneObject>(page);
        };
        dialog->m_Contributiveness = table("ContributivenessPage", dialog->m_GridContributiveness);
        dialog->m_Tax = table("TaxPage", dialog->m_GridTax);
        eng::SceneObject* attend = NMessageBoxSlots::AddChild(root, "AttendencePage", 0.0f, 0.0f);
        dialog->m_Attendence = eng::Ref<eng::SceneObject>(attend);
        auto item = [&](const char* name, float x) {
            return eng::Ref<NUpdateItemInfo>(NPanelGuildCommonRewardDlg::AddRewardItem(*attend, name, x));
        };
        dialog->m_AttendRewardCrystal = item("AttendRewardCrystal", -150.0f);
        dialog->m_AttendRewardGold = item("AttendRewardGold", 0.0f);
        dialog->m_AttendRewardFlag = item("AttendRewardFlag", 150.0f);
        dialog->m_ChildTemplate = NObjectTemplate::Find(NGuildRewardObjectGui::kPath);
        // Each tab is captioned by the title of the page it shows.
        const char* tabs[] = {"ShowContributiveness", "ShowTax", "ShowAttendence"};
        const char* captions[] = {"Label_Guild_ContributivenessReward", "Label_Guild_TaxReward",
                                  "Label_Guild_AttendReward"};
        // The buttons stand at x = -200 + 200 * i, so at -200, 0 and 200. tabs[i] is both the
        // object's name and the operation called, so it must match a name listed in
        // ENG_OPERATIONS.
        for (int i = 0; i < 3; ++i) {
            NMessageBoxSlots::AddButton(root, tabs[i], -200.0f + 200.0f * i, 200.0f, dialog, tabs[i],
                                        captions[i]);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 260.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
