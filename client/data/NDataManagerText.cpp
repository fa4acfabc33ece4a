#include "client/app/NBadWordManager.h"
#include "client/data/NDataManager.h"
#include "engine/codec/Record.h"

namespace {

// One row of the string table, also its snapshot form.
struct TempStringData {
    int m_Index = 0;
    std::string m_StringData;
    ENG_RECORD(TempStringData, ENG_FIELD(m_Index), ENG_FIELD(m_StringData))
};

// One word of the slang table, also its snapshot form.
struct SlangWord {
    std::string m_Word;
    ENG_RECORD(SlangWord, ENG_FIELD(m_Word))
};

}  // namespace

void NDataManager::LoadStringData() {
    if (m_StringDataLoad) {
        return;
    }
    m_StringDataLoad = true;
    constexpr std::string_view kLoader = "LoadStringData";
    auto store = [this](TempStringData& row) {
        if (row.m_StringData.empty()) {
            return;
        }
        if (!m_StringDataMap.Insert(row.m_Index, std::make_shared<std::string>(std::move(row.m_StringData)))) {
            eng::Log::Error("LoadStringData: {} duplicated.", row.m_Index);
        }
    };
    if (m_ReadFromBin) {
        std::vector<TempStringData> rows;
        if (ReadSnapshotFiles(kLoader, m_StringDataPaths, rows)) {
            m_StringDataMap.Clear();
            for (TempStringData& row : rows) {
                store(row);
            }
            m_StringDataPaths.clear();
            return;
        }
    }
    static const NTableFields<TempStringData> fields = NTableFields<TempStringData>()
                                                           .Field("id", &TempStringData::m_Index)
                                                           .Field("string", &TempStringData::m_StringData);
    bool complete = ReadTableFiles(kLoader, m_StringDataLoad, m_StringDataPaths,
                                   [&](const eng::XmlTable::Node& root, const NTableSource& source) {
                                       m_StringDataMap.Clear();
                                       for (eng::XmlTable::Node node : root) {
                                           // A fresh record per row: a row without "string" must not take
                                           // the text of the row before it.
                                           TempStringData row;
                                           fields.Read(node, row, source);
                                           store(row);
                                       }
                                   });
    if (complete) {
        m_StringDataPaths.clear();
    }
}

std::string NDataManager::FindStringDataMap(int keyValue) {
    LoadStringData();
    const std::string* text = m_StringDataMap.Find(keyValue);
    return text ? *text : std::string();
}

void NDataManager::LoadSlangData() {
    if (m_SlangDataLoad) {
        return;
    }
    m_SlangDataLoad = true;
    constexpr std::string_view kLoader = "LoadSlangData";
    bool complete = false;
    if (m_ReadFromBin) {
        std::vector<SlangWord> words;
        if (ReadSnapshotFiles(kLoader, m_SlangDataPaths, words)) {
            m_SlangDataList.clear();
            for (SlangWord& word : words) {
                m_SlangDataList.push_back(std::move(word.m_Word));
            }
            complete = true;
        }
    }
    if (!complete) {
        complete = ReadTableFiles(kLoader, m_SlangDataLoad, m_SlangDataPaths,
                                  [&](const eng::XmlTable::Node& root, const NTableSource&) {
                                      m_SlangDataList.clear();
                                      for (eng::XmlTable::Node node : root) {
                                          std::string_view word;
                                          for (eng::XmlTable::Node cell : node) {
                                              if (cell.Name() == "string") {
                                                  word = cell.Text();
                                              }
                                          }
                                          if (!word.empty()) {
                                              m_SlangDataList.emplace_back(word);
                                          }
                                      }
                                  });
    }
    if (!complete) {
        return;
    }
    m_SlangDataPaths.clear();
    if (NBadWordManager::sm_Instance) {
        NBadWordManager::sm_Instance->InitBadWordList(m_SlangDataList);
    }
}

const NSecurityData* NDataManager::SecurityData() {
    if (!m_SecurityDataLoad) {
        LoadSecurityData();
    }
    return m_SecurityData ? &*m_SecurityData : nullptr;
}

// Loaders not written yet read nothing.
void NDataManager::LoadSecurityData() {
    m_SecurityDataLoad = true;
}
void NDataManager::LoadContentsData() {}
