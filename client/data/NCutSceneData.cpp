/*
 * Resolves the keys of a cut-scene row into localised text, and its path ids into string-table
 * text.
 */
#include "client/data/NCutSceneData.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"

namespace {

// Shared by the voice and scene paths, so both give an empty string without a manager.
std::string StringText(int id) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindStringDataMap(id) : std::string();
}

}  // namespace

std::string NCutSceneData::NCutText::GetCutTextNS() const {
    return NUtil::Localize(m_Text);
}

std::string NCutSceneData::NCutText::GetCardNameNS() const {
    return NUtil::Localize(m_CardNameNs);
}

std::string NCutSceneData::NCutText::GetVoicePath() const {
    return StringText(m_VoicePath);
}

std::string NCutSceneData::GetScenePath() const {
    return StringText(m_ScenePathId);
}
