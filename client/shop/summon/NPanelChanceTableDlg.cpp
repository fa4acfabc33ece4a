/*
 * Lists what a lottery product can yield and how likely each result is. Open pushes the dialog and
 * hands it the product; InitChanceTable walks the product's rewards, has ChanceLines turn each
 * chance table into text, and spreads the collected lines over a fixed set of labels. The static
 * instance reference is set in Awake and given up in OnDestroy.
 */
#include "client/shop/summon/NPanelChanceTableDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NChanceTableDataInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

// The name of what a chance data row yields: its first hero or item, as the lottery's repository says.
std::string NameOf(NDataManager& data, NRewardReposit reposit, const NChanceTableData& row) {
    // An empty name is the signal for "nothing to show": ChanceLines skips such a row. Only the
    // first data entry names the row, even when there are more.
    if (row.m_DataList.empty() || !row.m_DataList.front()) {
        return {};
    }
    const int index = row.m_DataList.front()->m_DataID;
    if (reposit == NRewardReposit::CardInven) {
        auto card = data.FindCardData(index);
        return card ? card->GetCardNameNS() : std::string();
    }
    auto item = data.FindItemData(index);
    return item ? item->GetItemNameNS() : std::string();
}

}  // namespace

void NPanelChanceTableDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelChanceTableDlg>(this);
}

void NPanelChanceTableDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A later dialog may have put itself here in its own Awake, so only the current holder clears
    // the reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::vector<std::string> NPanelChanceTableDlg::ChanceLines(const NChanceTable& table) {
    std::vector<std::string> lines;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return lines;
    }
    // A column and an info belong together by index, so the shorter list sets the limit: 3 columns
    // and 2 infos give 2 groups.
    const std::size_t groups = std::min(table.m_ChanceColumnList.size(), table.m_ChanceInfoList.size());
    for (std::size_t group = 0; group < groups; ++group) {
        const auto& column = table.m_ChanceColumnList[group];
        const auto& info = table.m_ChanceInfoList[group];
        if (!column || !info) {
            continue;
        }
        for (const auto& entry : info->m_ChanceInfoData) {
            // A null entry, an unknown row and a row without a name all end in an empty name and
            // are left out.
            auto row = entry ? data->FindChanceTableData(entry->m_DataId) : nullptr;
            const std::string name = row ? NameOf(*data, table.m_RewardReposit, *row) : std::string();
            if (name.empty()) {
                continue;
            }
            // Both chances are fractions of 1: a column at 0.2 with an entry at 0.05 gives 0.2 *
            // 0.05 * 100 = 1, shown as "1.00%". The cast makes the whole product run in double.
            const double percent = static_cast<double>(column->m_Chance) * entry->m_Chance * 100.0;
            lines.push_back(eng::TextFormat::Format("{0} {1:F2}%", name, percent));
        }
    }
    return lines;
}

void NPanelChanceTableDlg::InitChanceTable(int productIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    auto product = data ? data->FindProductData(productIndex) : nullptr;
    // Leaves before any label is touched, so title and lines keep their present text.
    if (!product || !product->m_RewardData) {
        return;
    }
    if (eng::GuiLabel* title = m_TxTitle.Get()) {
        title->SetText(product->GetProductNameNS());
    }
    std::vector<std::string> lines;
    for (const auto& reward : product->m_RewardData->m_Rewards) {
        // Lines of several tables are joined in reward order; a reward without a table adds
        // nothing.
        if (auto table = reward ? reward->GetChanceTable() : nullptr) {
            std::vector<std::string> more = ChanceLines(*table);
            lines.insert(lines.end(), more.begin(), more.end());
        }
    }
    // Every label is rewritten, so text from an earlier product cannot linger. With 14 lines and
    // 10 labels the last 4 lines are not shown; with 6 lines the last 4 labels go blank.
    for (std::size_t i = 0; i < m_TxLines.size(); ++i) {
        if (eng::GuiLabel* label = m_TxLines[i].Get()) {
            label->SetText(i < lines.size() ? lines[i] : std::string());
        }
    }
}

NPanelChanceTableDlg* NPanelChanceTableDlg::Open(int productIndex) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* pushed =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    NPanelChanceTableDlg* dialog = pushed ? pushed->GetComponent<NPanelChanceTableDlg>() : nullptr;
    // The labels can be filled only once the push has returned the object. The caller gets null
    // when there is no manager or the push fails, but still gets the dialog when the product is
    // unknown.
    if (dialog) {
        dialog->InitChanceTable(productIndex);
    }
    return dialog;
}

void NPanelChanceTableDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelChanceTableDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 560);
        dialog->m_TxTitle = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxTitle", 240.0f));
        for (std::size_t i = 0; i < kMaxLines; ++i) {
            // Names count from 1 while i counts from 0: i = 0 is "TxLine1" at height 190, i = 9 is
            // "TxLine10" at 190 - 360 = -170, above the close button at -250.
            const std::string name = "TxLine" + std::to_string(i + 1);
            dialog->m_TxLines.emplace_back(
                NMessageBoxSlots::AddLabel(root, name.c_str(), 190.0f - 40.0f * static_cast<float>(i)));
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -250.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
