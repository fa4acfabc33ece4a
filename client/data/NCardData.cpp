#include "client/data/NCardData.h"

#include "client/data/NTableValue.h"

std::string NCardData::GetModelPath(bool isGame, bool isSuccessor) const {
    const std::string& path = isSuccessor ? m_SuccessorModelPath : m_ModelPath;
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

NAttribute NCardData::StrToAttribute(std::string_view text) {
    return NTableValue::Convert(text, "StrToAttribute", NAttribute::None);
}
