#include "client/data/NStageData.h"

#include "client/data/NDataManager.h"
#include "client/data/NTableValue.h"

std::vector<int> NStageData::StageScenePathList() const {
    std::vector<int> list;
    for (int id :
         {m_StageScenePath0, m_StageScenePath1, m_StageScenePath2, m_StageScenePath3, m_StageScenePath4}) {
        if (id > 0) {
            list.push_back(id);
        }
    }
    return list;
}

std::string NStageData::GetStageScenePath(int idx) const {
    std::vector<int> list = StageScenePathList();
    if (idx < 0 || idx >= static_cast<int>(list.size())) {
        return {};
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindStringDataMap(list[static_cast<std::size_t>(idx)]) : std::string();
}

NGameMode NStageData::StrToGameMode(std::string_view text) {
    return NTableValue::RowConverter<NGameMode>(text, "StrToGameMode");
}
