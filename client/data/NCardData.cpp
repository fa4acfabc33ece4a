#include "client/data/NCardData.h"

#include "client/data/NDataManager.h"
#include "client/data/NSuccessorData.h"
#include "client/data/NTableValue.h"

NJobType NCardData::StrToJobType(std::string_view text) {
    return NTableValue::RowConverter<NJobType>(text, "StrToJobType");
}

NCardClass NCardData::StrToCardClass(std::string_view text) {
    return NTableValue::RowConverter<NCardClass>(text, "StrToCardClass");
}

NCountry NCardData::StrToCardCountry(std::string_view text) {
    return NTableValue::RowConverter<NCountry>(text, "StrToCardCountry");
}

NAttribute NCardData::StrToAttribute(std::string_view text) {
    return NTableValue::RowConverter<NAttribute>(text, "StrToAttribute");
}

std::string NCardData::GetModelPath(bool isGame, bool isSuccessor) const {
    std::string path;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (!isSuccessor) {
            path = data->FindStringDataMap(m_ModelPath);
        } else if (auto successor = data->FindSuccessorData(m_SuccessorIdx)) {
            path = data->FindStringDataMap(successor->m_ModelPath);
        }
    }
    if (isGame || path.empty()) {
        return path;
    }
    return LobbyModelPath(path);
}

std::string NCardData::LobbyModelPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    const std::size_t nameEnd = dot == std::string::npos || dot < nameStart ? path.size() : dot;
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    return directory + "/" + path.substr(nameStart, nameEnd - nameStart) + "_l" + path.substr(nameEnd);
}
