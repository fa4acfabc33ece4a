#include "client/items/books/NCollectDlg.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// A stage gives the item when it is an open adventure or crystal dungeon stage whose clear or drop rewards
// put that item into the item inventory.
bool GivesItem(NDataManager& data, const NStageData& stage, int itemIndex) {
    if (stage.m_GameMode != NGameMode::Adventure && stage.m_GameMode != NGameMode::CrystalDungeon) {
        return false;
    }
    if (stage.m_GameMode == NGameMode::CrystalDungeon &&
        (stage.m_LevelOfDifficulty == NLevelOfDifficulty::Easy ||
         stage.m_LevelOfDifficulty == NLevelOfDifficulty::Epic)) {
        return false;
    }
    if (const auto world = data.FindWorldDataMap(static_cast<int>(stage.m_World));
        world && world->m_LockWorkd) {
        return false;
    }
    const auto reward = data.FindRewardData(stage.m_RewardDataId);
    if (!reward) {
        return false;
    }
    static const std::vector<NRewardReposit> kItems{NRewardReposit::ItemInven};
    static constexpr NRewardWay kWays[] = {NRewardWay::Clear, NRewardWay::Drop};
    const auto lines = reward->GetRewards(kWays, &kItems);
    return std::any_of(lines.begin(), lines.end(),
                       [itemIndex](const NRewardData::RewardInfo& line) { return line.index == itemIndex; });
}

}  // namespace

void NCollectDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NCollectDlg>(this);
}

void NCollectDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NCollectDlg::OpenColletDlg(const NItemData* item_data, std::string& message) {
    Close();
    message.clear();
    if (!item_data) {
        message = NUtil::Localize("Message_Item_NoneItemErr");
        return false;
    }
    std::vector<std::shared_ptr<const NStageData>> stages;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (const auto& [index, stage] : data->DATA_STAGE_MAP()) {
            if (stage && GivesItem(*data, *stage, item_data->m_ItemIndex)) {
                stages.push_back(stage);
            }
        }
    }
    if (stages.empty()) {
        message = NUtil::Localize("Message_Collection_Item_TakePointErr");
        return false;
    }
    // Easier stages first: the one the player is likeliest to be able to play.
    std::stable_sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) {
        return std::tie(a->m_LevelOfDifficulty, a->m_Chapter, a->m_Slot, a->m_StageIndex) <
               std::tie(b->m_LevelOfDifficulty, b->m_Chapter, b->m_Slot, b->m_StageIndex);
    });
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    if (NCollectDlg* dialog = object ? object->GetComponent<NCollectDlg>() : nullptr) {
        sm_Instance = eng::Ref<NCollectDlg>(dialog);
        dialog->UpdateGui(std::move(stages), NUtil::Localize("Message_Collection_Item"));
    }
    return true;
}

void NCollectDlg::Close() {
    if (NCollectDlg* open = sm_Instance.Get()) {
        open->OnNotify_Close();
    }
    sm_Instance.Reset();
}

void NCollectDlg::UpdateGui(std::vector<std::shared_ptr<const NStageData>> find_stages, std::string caption) {
    m_Stages = std::move(find_stages);
    m_Caption = std::move(caption);
}

void NCollectDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NCollectDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 480);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
