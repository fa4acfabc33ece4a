#include "client/data/NDataManager.h"

#include "client/app/NBadWordManager.h"
#include "client/data/NBuiltinText.h"
#include "client/data/NSimpleTermData.h"
#include "engine/codec/XmlRowReader.h"
#include "engine/codec/XmlTree.h"
#include "engine/core/Log.h"
#include "engine/i18n/TermStore.h"

#include <array>
#include <utility>
#include <vector>

void NDataManager::Awake() {
    sm_Instance = eng::Ref<NDataManager>(this);
}

void NDataManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NDataManager::ClearData() {
    m_StageTable.clear();
    m_CostumeTable.clear();
    m_ItemTable.clear();
}

void NDataManager::SetStageTable(std::vector<NStageData> rows) {
    m_StageTable.clear();
    m_StageTable.reserve(rows.size());
    for (NStageData& row : rows) {
        m_StageTable.push_back(std::make_shared<const NStageData>(std::move(row)));
    }
}

void NDataManager::SetCostumeTable(std::vector<NCostumeData> rows) {
    m_CostumeTable.clear();
    m_CostumeTable.reserve(rows.size());
    for (NCostumeData& row : rows) {
        m_CostumeTable.push_back(std::make_shared<const NCostumeData>(std::move(row)));
    }
}

std::shared_ptr<const NCostumeData> NDataManager::FindCostumeData(int index) const {
    for (const auto& row : m_CostumeTable) {
        if (row->m_Index == index) {
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<const NStageData> NDataManager::FindStageData(int keyValue) const {
    for (const auto& row : m_StageTable) {
        if (row->m_StageIndex == keyValue) {
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<const NStageData> NDataManager::FindStageData(int chater, int slot,
                                                              NLevelOfDifficulty levelOfDifficulty) const {
    for (const auto& row : m_StageTable) {
        if (row->m_Chapter == chater && row->m_Slot == slot &&
            row->m_LevelOfDifficulty == levelOfDifficulty && !row->CheckEpic()) {
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<const NStageData> NDataManager::FindepicDungeonData(
    int chater, NLevelOfDifficulty levelOfDifficulty) const {
    for (const auto& row : m_StageTable) {
        if (row->m_Chapter == chater && row->m_LevelOfDifficulty == levelOfDifficulty && row->CheckEpic()) {
            return row;
        }
    }
    return nullptr;
}

namespace {

// The language names the term store saves, and the table column each one reads.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLanguageColumns{{
    {"한국어", "ko"},
    {"English", "en"},
    {"日本語", "ja"},
    {"簡體中文", "zh-CN"},
    {"繁體中文", "zh-TW"},
}};

std::string_view ColumnOf(std::string_view language) {
    if (language.empty()) {
        language = "日本語";
    }
    for (const auto& [name, column] : kLanguageColumns) {
        if (name == language) {
            return column;
        }
    }
    return {};
}

}  // namespace

std::string NDataManager::GetTermTranslation(std::string_view term) {
    if (term.empty()) {
        return {};
    }
    const TermTable& table = SimpleTerms();
    std::string_view column = ColumnOf(eng::TermStore::Get().CurrentLanguage());
    auto row = table.find(term);
    if (column.empty() || row == table.end()) {
        return std::string(term);
    }
    auto text = row->second.find(column);
    if (text == row->second.end() || text->second.empty()) {
        return std::string(term);
    }
    return text->second;
}

void NDataManager::ResetTermTable() {
    sm_SimpleTerms.clear();
    sm_SimpleTermsLoaded = false;
}

const NDataManager::TermTable& NDataManager::SimpleTerms() {
    if (!sm_SimpleTermsLoaded) {
        sm_SimpleTerms = LoadSimpleTerms();
        sm_SimpleTermsLoaded = true;
    }
    return sm_SimpleTerms;
}

NDataManager::TermTable NDataManager::LoadSimpleTerms() {
    TermTable table;
    std::optional<std::string> text = NBuiltinText::Load(kSimpleTermPath);
    if (!text || text->empty()) {
        return table;
    }
    std::vector<NSimpleTermData> rows;
    std::vector<std::string> rowErrors;
    eng::CodecResult result = eng::XmlRowReader::ReadText(*text, rows, &rowErrors);
    if (!result) {
        eng::Log::Error("{} unreadable: {}", kSimpleTermPath, result.message);
        return table;
    }
    for (const std::string& error : rowErrors) {
        eng::Log::Warning("{}: {}", kSimpleTermPath, error);
    }
    for (const NSimpleTermData& row : rows) {
        std::map<std::string, std::string, std::less<>> texts;
        const std::pair<const char*, const std::string*> columns[] = {
            {"ko", &row.ko}, {"en", &row.en}, {"ja", &row.ja}, {"zh-CN", &row.zhCN}, {"zh-TW", &row.zhTW}};
        for (const auto& [code, value] : columns) {
            if (!value->empty()) {
                texts.emplace(code, *value);
            }
        }
        // The first row of a term wins; rows without a term or without any text are no rows.
        if (row.Keys.empty() || texts.empty() || table.contains(row.Keys)) {
            continue;
        }
        table.emplace(row.Keys, std::move(texts));
    }
    return table;
}

void NDataManager::SetItemTable(std::vector<NItemData> rows) {
    m_ItemTable.clear();
    m_ItemTable.reserve(rows.size());
    for (NItemData& row : rows) {
        m_ItemTable.push_back(std::make_shared<const NItemData>(std::move(row)));
    }
}

std::shared_ptr<const NItemData> NDataManager::FindItemData(std::uint32_t index) const {
    const auto id = static_cast<std::int32_t>(index);
    for (const auto& row : m_ItemTable) {
        if (row->m_ItemIndex == id) {
            return row;
        }
    }
    return nullptr;
}

void NDataManager::LoadSlangData() {
    if (m_bLoadSlangData) {
        return;
    }
    m_bLoadSlangData = true;
    std::vector<std::string> words;
    for (const std::string& path : m_SlangPaths) {
        std::optional<std::string> text = NBuiltinText::Load(path);
        std::optional<eng::XmlTree> root;
        if (text && !text->empty()) {
            root = eng::XmlTree::Parse(*text);
        }
        if (!root) {
            eng::Log::Error("LoadSlangData::xml{} not exist.", path);
            return;
        }
        words.clear();
        for (const eng::XmlTree& row : root->children) {
            for (const eng::XmlTree& cell : row.children) {
                if (cell.name == "string" && !cell.text.empty()) {
                    words.push_back(cell.text);
                }
            }
        }
    }
    m_SlangPaths.clear();
    if (NBadWordManager::sm_Instance) {
        NBadWordManager::sm_Instance->InitBadWordList(words);
    }
}
