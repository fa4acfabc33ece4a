/*
 * Loads the manager's text tables, its security record and its content policy, and answers
 * questions about fallback terms, time texts and data-file digests. The string, slang and security
 * loaders share one course: return if the load flag is set, set it, try the snapshot when
 * m_ReadFromBin is on, otherwise read the XML, and empty the path list only after a complete read.
 * Fallback terms come from a built-in file with a flag of its own, and the policy is read again on
 * each call. SecuritySnapshot writes what LoadSecurityData deciphers, so the two must change
 * together.
 */
#include "client/base/NUtil.h"
#include "client/data/AES256Cipher.h"
#include "client/data/NBadWordManager.h"
#include "client/data/NDataManager.h"
#include "client/data/NTableSnapshotRows.h"
#include "client/data/NPolicyData.h"
#include "client/data/NTermLanguage.h"
#include "client/data/NWholeNumber.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBuiltinText.h"
#include "client/resources/NTextAsset.h"
#include "engine/codec/Record.h"
#include "engine/crypto/Aes256.h"
#include "engine/crypto/Digest.h"
#include "engine/i18n/TermStore.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The string table's rows and the slang table's words, also their snapshot forms.
using ndata_snapshot::SlangWord;
using ndata_snapshot::TempStringData;

}  // namespace

// Does nothing after the first call while the flag stays set. A snapshot that does not read falls
// through to the XML files, so snapshot mode still needs the same path list.
void NDataManager::LoadStringData() {
    if (m_StringDataLoad) {
        return;
    }
    m_StringDataLoad = true;
    constexpr std::string_view kLoader = "LoadStringData";
    // Shared by both ways of reading, so they treat rows alike. The text is moved out of the row,
    // which must not be used afterwards. An index that Insert refuses is logged and the load goes
    // on.
    auto store = [this](TempStringData& row) {
        // Rows with an empty text are left out; FindStringDataMap gives an empty string for them
        // anyway.
        if (row.m_StringData.empty()) {
            return;
        }
        if (!m_StringDataMap.Insert(row.m_Index,
                                    std::make_shared<std::string>(std::move(row.m_StringData)))) {
            eng::Log::Error("LoadStringData: {} duplicated.", row.m_Index);
        }
    };
    if (m_ReadFromBin) {
        std::vector<TempStringData> rows;
        if (ReadSnapshotFiles(kLoader, m_StringDataPaths, rows)) {
            // Cleared only once the snapshot has been read, so a failed attempt leaves the present
            // rows in place for the XML path.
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
                                       // Each file replaces the rows of the one before it, so with
                                       // two files only the second one's rows remain. The log call
                                       // comes first because it needs to know whether there were
                                       // rows before the clear.
                                       LogReplacedRows(source, !m_StringDataMap.Empty());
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

// Returns the map as it stands and does not start a load, unlike FindStringDataMap. Without a
// manager it gives a shared empty map, so the reference is valid either way.
const NTableMap<int, std::string>& NDataManager::GetStringDataMap() {
    static const NTableMap<int, std::string> empty;
    NDataManager* data = sm_Instance.Get();
    return data ? data->m_StringDataMap : empty;
}

// Loads the table on first use and returns a copy of the text, or an empty string for an unknown
// index.
std::string NDataManager::FindStringDataMap(int keyValue) {
    EnsureLoaded(m_StringDataLoad, &NDataManager::LoadStringData);
    const std::string* text = m_StringDataMap.Find(keyValue);
    return text ? *text : std::string();
}

// Both ways of reading meet in `complete`, so the bad-word list is handed over in one place
// whichever form was read.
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
                                  [&](const eng::XmlTable::Node& root, const NTableSource& source) {
                                      LogReplacedRows(source, !m_SlangDataList.empty());
                                      m_SlangDataList.clear();
                                      for (eng::XmlTable::Node node : root) {
                                          // A view into the cell's text, copied only when it is
                                          // stored. If a row has several "string" cells, the last
                                          // one counts, and a row whose word is empty is dropped.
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
    // After an incomplete read the path list is kept and the bad-word manager keeps the words it
    // had.
    if (!complete) {
        return;
    }
    m_SlangDataPaths.clear();
    // Without a bad-word manager at this moment the words just stay in m_SlangDataList; nothing
    // here hands them over later.
    if (NBadWordManager::sm_Instance) {
        NBadWordManager::sm_Instance->InitBadWordList(m_SlangDataList);
    }
}

// ---- fallback terms ----

namespace {

// The language names the term store saves, and the code each one reads.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLanguageCodes{{
    {"한국어", "ko"},
    {"English", "en"},
    {"日本語", "ja"},
    {"簡體中文", "zh-CN"},
    {"繁體中文", "zh-TW"},
}};

}  // namespace

// An empty name counts as Japanese and gives "ja". Otherwise the name must match exactly:
// "English" gives "en", while "english" gives an empty view, which callers must take as unknown.
// The views point at constants and stay valid.
std::string_view NTermLanguage::CodeOf(std::string_view language) {
    if (language.empty()) {
        language = "日本語";
    }
    for (const auto& [name, code] : kLanguageCodes) {
        if (name == language) {
            return code;
        }
    }
    return {};
}

// The names come in the order of kLanguageCodes, so a change to that table changes this list too.
std::vector<std::string_view> NTermLanguage::Names() {
    std::vector<std::string_view> names;
    for (const auto& entry : kLanguageCodes) {
        names.push_back(entry.first);
    }
    return names;
}

void NDataManager::LoadTerm() {
    if (IsLoadTerm) {
        return;
    }
    // Set before the file is read, so a missing or broken file is not tried again on every lookup.
    // ResetTermTable is what allows another attempt.
    IsLoadTerm = true;
    std::optional<std::string> text = NBuiltinText::Load(BUIL_IN_TERM_XML_PATH);
    if (!text || text->empty()) {
        return;
    }
    std::string error;
    std::optional<eng::XmlTable> document = eng::XmlTable::Parse(std::move(*text), &error);
    if (!document) {
        eng::Log::Error("{} unreadable: {}", BUIL_IN_TERM_XML_PATH, error);
        return;
    }
    std::map<std::string, NSimpleTermData, std::less<>> terms;
    for (eng::XmlTable::Node termNode : document->Root()) {
        NSimpleTermData term;
        for (eng::XmlTable::Node cell : termNode) {
            // "Keys" holds the term itself; any other cell's name is taken as a language code, and
            // GetTermTranslation later looks it up by what CodeOf returns.
            if (cell.Name() == "Keys") {
                term.Term = cell.Text();
            } else if (!cell.Text().empty()) {
                // The first text of a language wins.
                term.Languages.try_emplace(std::string(cell.Name()), cell.Text());
            }
        }
        // A row without a name or without any text could never answer a lookup.
        if (term.Term.empty() || term.Languages.empty()) {
            continue;
        }
        // The name is copied first because the record that holds it is moved in the same call. If
        // a term occurs twice, try_emplace keeps the first row.
        std::string name = term.Term;
        terms.try_emplace(std::move(name), std::move(term));
    }
    // A broken table gives no terms at all rather than the ones before its fault.
    if (!document->Finish()) {
        eng::Log::Error("{} unreadable: {}", BUIL_IN_TERM_XML_PATH, document->Error());
        return;
    }
    // The terms are gathered in a local map and put in place only here, so a failed read leaves
    // the member untouched.
    m_BuildInTerm = std::move(terms);
}

// Each way of failing gives the term back unchanged, so a caller always has something to show.
// There is no step to another language: a term with only a "ja" text shows as itself when the
// language is English.
std::string NDataManager::GetTermTranslation(std::string_view term) {
    LoadTerm();
    if (term.empty()) {
        return {};
    }
    auto found = m_BuildInTerm.find(term);
    if (found == m_BuildInTerm.end()) {
        return std::string(term);
    }
    // A term the table lacks shows as itself in every language: the language setting is read only for one
    // it holds.
    std::string_view code = NTermLanguage::CodeOf(eng::TermStore::Get().CurrentLanguage());
    if (code.empty()) {
        return std::string(term);
    }
    auto text = found->second.Languages.find(code);
    if (text == found->second.Languages.end() || text->second.empty()) {
        return std::string(term);
    }
    return text->second;
}

// The notice comes last, when the table is empty and the flag is down, so a text fetched in answer
// to it reads the file anew.
void NDataManager::ResetTermTable() {
    m_BuildInTerm.clear();
    IsLoadTerm = false;
    eng::TermStore::Get().TextsChanged();
}

// ---- security ----

const NSecurityData* NDataManager::SecurityData() {
    // Loads the record on first use. The pointer leads into the manager's own record and is null
    // when no row was read.
    EnsureLoaded(m_SecurityDataLoad, &NDataManager::LoadSecurityData);
    return m_SecurityData ? &*m_SecurityData : nullptr;
}

std::string NDataManager::MD5_HashString(std::string_view bytes) {
    return eng::Digest::Md5Hex(bytes);
}

// Used for writing and for reading the snapshot, always with the key file's digest first. A change
// to the labels, the order or the cut makes existing snapshots undecipherable. The hash text has
// 64 characters, more than either length needs.
void NDataManager::Build_KeyIv(std::string_view md5_key, std::string_view md5_iv, std::string& out_key,
                               std::string& out_iv) {
    // Each half is the lower-case SHA-256 text of a label and its digest, cut to the cipher's length: the
    // labels keep key and IV apart when both files are the same, and an empty digest still gives a key.
    out_key =
        eng::Digest::Sha256Hex("NSecurityData.key:" + std::string(md5_key)).substr(0, eng::Aes256::kKeySize);
    out_iv =
        eng::Digest::Sha256Hex("NSecurityData.iv:" + std::string(md5_iv)).substr(0, eng::Aes256::kIvSize);
}

namespace {

// The digest of a resource file's bytes; empty for no path or no such file.
std::string DigestOfFile(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    std::shared_ptr<const NTextAsset> asset =
        AssetLoader::LoadAsset<NTextAsset>(path, false, GameLoad::CachingType::Mortality_LoadStep);
    return asset ? NDataManager::MD5_HashString(asset->text) : std::string();
}

// Overwrites a secret before its memory is given back.
void Wipe(std::string& secret) {
    // The fill has to come before clear(), which leaves an empty range with nothing to overwrite.
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

}  // namespace

// The two forms differ: a snapshot holds the key and IV enciphered and needs the two named files
// to open them, while the XML holds them as plain text. Either way m_SecurityData ends up with the
// plain values.
void NDataManager::LoadSecurityData() {
    if (m_SecurityDataLoad) {
        return;
    }
    m_SecurityDataLoad = true;
    constexpr std::string_view kLoader = "LoadSecurityData";
    if (m_ReadFromBin) {
        std::vector<NSecurityData> rows;
        if (ReadSnapshotFiles(kLoader, m_SecurityDataPaths, rows)) {
            if (!rows.empty()) {
                // If the snapshot has several rows, the last one is used.
                m_SecurityData = std::move(rows.back());
                std::string protectKey;
                std::string protectIv;
                // The file names are stored in the clear in the same record, so the protecting key
                // can be derived before anything is deciphered.
                Build_KeyIv(DigestOfFile(m_SecurityData->key_file), DigestOfFile(m_SecurityData->iv_file),
                            protectKey, protectIv);
                std::optional<std::string> key =
                    AES256Cipher::AES_decrypt(m_SecurityData->key, protectKey, protectIv);
                std::optional<std::string> iv =
                    AES256Cipher::AES_decrypt(m_SecurityData->iv, protectKey, protectIv);
                Wipe(protectKey);
                Wipe(protectIv);
                // This is logged but not recorded as a load failure: the record stays, and the
                // field that failed becomes an empty string below instead of keeping its
                // ciphertext.
                if (!key || !iv) {
                    eng::Log::Error(
                        "{}: the snapshot's key or IV does not decipher with its key and IV files", kLoader);
                }
                // The ciphertexts are overwritten; the deciphered texts move in without a copy.
                Wipe(m_SecurityData->key);
                Wipe(m_SecurityData->iv);
                m_SecurityData->key = std::move(key).value_or(std::string());
                m_SecurityData->iv = std::move(iv).value_or(std::string());
            } else if (!m_SecurityData) {
                // An empty snapshot is a failure only when no record exists yet; an earlier record
                // is kept. The path list is not emptied here, and its first file is the one
                // reported.
                eng::Log::Error("Security is null");
                if (!m_SecurityDataPaths.empty()) {
                    RecordLoadFailure(m_SecurityDataPaths.front(), m_SecurityDataLoad);
                }
                return;
            }
            m_SecurityDataPaths.clear();
            return;
        }
    }
    // Setters that never fail: a failed field's line would quote its text, and these texts are secret.
    auto text = [](std::string NSecurityData::*member) {
        // The member pointer is captured by value, because the static field table keeps this
        // setter after the call that made it has returned.
        return [member](NSecurityData& row, const eng::XmlTable::Node& cell) {
            row.*member = cell.Text();
            return true;
        };
    };
    static const NTableFields<NSecurityData> fields = NTableFields<NSecurityData>()
                                                          .Custom("key", text(&NSecurityData::key))
                                                          .Custom("iv", text(&NSecurityData::iv))
                                                          .Custom("key_file", text(&NSecurityData::key_file))
                                                          .Custom("iv_file", text(&NSecurityData::iv_file));
    bool complete = ReadTableFiles(kLoader, m_SecurityDataLoad, m_SecurityDataPaths,
                                   [&](const eng::XmlTable::Node& root, const NTableSource& source) {
                                       // Rows add up instead of replacing each other: if one row
                                       // gives "key" and the next gives "iv", the record holds
                                       // both, and a cell given twice keeps the later text.
                                       for (eng::XmlTable::Node node : root) {
                                           // Every row writes into the one record.
                                           if (!m_SecurityData) {
                                               m_SecurityData.emplace();
                                           }
                                           fields.Read(node, *m_SecurityData, source);
                                       }
                                   });
    if (!complete) {
        return;
    }
    m_SecurityDataPaths.clear();
    // Checks the plain texts from the XML by their byte count. A wrong length is only logged; the
    // record stays set, so SecurityData still returns it.
    if (m_SecurityData && (m_SecurityData->key.size() != eng::Aes256::kKeySize ||
                           m_SecurityData->iv.size() != eng::Aes256::kIvSize)) {
        eng::Log::Error("{}: the key or IV is not of the cipher's length; the game API cannot be reached",
                        kLoader);
    }
}

// Works on the record already loaded. Without one it writes an empty row list, which
// LoadSecurityData reports as a missing record unless it already holds one.
std::string NDataManager::SecuritySnapshot() {
    if (!m_SecurityData) {
        return eng::BinarySnapshot::Write(std::vector<NSecurityData>{});
    }
    // The snapshot keeps the key and IV enciphered under the digests of their two files, as its reader
    // expects them.
    // The secrets are not copied in the clear: only their files' names are.
    NSecurityData saved;
    saved.key_file = m_SecurityData->key_file;
    saved.iv_file = m_SecurityData->iv_file;
    std::string protectKey;
    std::string protectIv;
    // The same derivation as on reading. The two files must have the same bytes when the snapshot
    // is read, or its key and IV will not decipher.
    Build_KeyIv(DigestOfFile(saved.key_file), DigestOfFile(saved.iv_file), protectKey, protectIv);
    saved.key = AES256Cipher::AES_encrypt(m_SecurityData->key, protectKey, protectIv).value_or(std::string());
    saved.iv = AES256Cipher::AES_encrypt(m_SecurityData->iv, protectKey, protectIv).value_or(std::string());
    Wipe(protectKey);
    Wipe(protectIv);
    std::string bytes = eng::BinarySnapshot::Write(std::vector<NSecurityData>{saved});
    Wipe(saved.key);
    Wipe(saved.iv);
    return bytes;
}

// ---- content policy ----

void NDataManager::LoadContentsData() {
    constexpr std::string_view kLoader = "LoadContentsData";
    auto languages = [](std::vector<std::string> NPolicyData::*member) {
        // Adds a language only once, so two cells with "ko" leave one entry. The member pointer is
        // captured by value, as the static field table outlives this call.
        return [member](NPolicyData& row, const eng::XmlTable::Node& cell) {
            std::vector<std::string>& list = row.*member;
            std::string_view language = cell.Text();
            if (std::find(list.begin(), list.end(), language) == list.end()) {
                list.emplace_back(language);
            }
            return true;
        };
    };
    static const NTableFields<NPolicyData> fields =
        NTableFields<NPolicyData>()
            .Field("bundleVersion", &NPolicyData::m_BundleVersion)
            .Field("visible", &NPolicyData::m_Visible)
            .Field("needStage7DayPackage", &NPolicyData::m_NeedStage7DayPackage)
            .Custom("lock",
                    [](NPolicyData& row, const eng::XmlTable::Node& cell) {
                        // A lock is built from nested cells and kept only when both its content
                        // and its platform are known. A lock that is dropped still returns true,
                        // so it is not reported as a failed field.
                        NPolicyData::NLockContent entry;
                        for (eng::XmlTable::Node part : cell) {
                            if (part.Name() == "content") {
                                entry.content = NPolicyData::StrToLockContent(part.Text());
                            } else if (part.Name() == "platform") {
                                entry.platform = NPolicyData::StrToPlatform(part.Text());
                            }
                        }
                        if (entry.content != NPolicyLockContent::None && entry.platform != NPlatform::None) {
                            row.m_LockContent.push_back(entry);
                        }
                        return true;
                    })
            .Custom("locklanguageLIVE", languages(&NPolicyData::m_LockLanguageLIVE))
            .Custom("locklanguageTEST", languages(&NPolicyData::m_LockLanguageTEST))
            .Field("forum_url_test", &NPolicyData::m_ForumURL_Test)
            .Field("forum_url_live", &NPolicyData::m_ForumURL_Live)
            .Field("appstore_market_url", &NPolicyData::m_AppStoreMarketURL)
            .Field("google_market_url", &NPolicyData::m_GoogleStoreMarketURL)
            .Field("onestore_market_url", &NPolicyData::m_OneStoreMarketURL);
    bool readRow = false;
    // The path list stays as it is: the next call reads the same files again.
    ReadTableFiles(kLoader, m_ContentsDataFailed, m_ContentsDataPaths,
                   [&](const eng::XmlTable::Node& root, const NTableSource& source) {
                       // Taken at the start of the file, since readRow turns true with this file's
                       // first row. The log therefore speaks only of rows from earlier files, and
                       // a file without rows replaces nothing.
                       bool hadRows = readRow;
                       bool first = true;
                       for (eng::XmlTable::Node node : root) {
                           // The rows are read as the walk reaches them: the first one tells that this
                           // file replaces the record of an earlier one.
                           if (first) {
                               LogReplacedRows(source, hadRows);
                               first = false;
                           }
                           // The record is set only once its row was read whole.
                           auto row = std::make_shared<NPolicyData>();
                           fields.Read(node, *row, source);
                           // Each row becomes a new record that takes the place of the last, so
                           // the final row read is the policy in force. Whoever still holds the
                           // earlier record keeps it unchanged.
                           m_PolicyData = std::move(row);
                           readRow = true;
                       }
                   });
}

// ---- time texts and data-file digests ----

namespace {

// The term is translated first and the number is put into the translated text, so its position is
// up to each language.
std::string TimeTerm(std::string_view term, int value) {
    return eng::TextFormat::Format(NUtil::Localize(term), value);
}

}  // namespace

// Shows whole units and drops the rest. For 3725 seconds the long form gives 1 hour, 2 minutes and
// 5 seconds, while the short form gives just 1 hour.
std::string NDataManager::GetTimeText(double seconds, bool longForm) {
    // Past the range of int the duration stays at its ends rather than wrapping.
    int total = NWholeNumber::Truncate<int>(seconds);
    // From one day on, both forms show days alone: 100000 seconds give 1.
    if (total >= 86400) {
        return TimeTerm("Time_Value_Day", total / 86400);
    }
    int hours = total / 3600;
    int minutes = total % 3600 / 60;
    int secs = total % 60;
    // The long form shows its three parts even when they are zero, so 59 seconds become 0 hours, 0
    // minutes and 59 seconds.
    if (longForm) {
        return TimeTerm("Time_Value_Hour", hours) + " " + TimeTerm("Time_Value_D2_Minute", minutes) + " " +
               TimeTerm("Time_Value_D2_Second", secs);
    }
    if (total >= 3600) {
        return TimeTerm("Time_Value_Hour", hours);
    }
    if (total >= 60) {
        return TimeTerm("Time_Value_D2_Minute", minutes);
    }
    return TimeTerm("Time_Value_D2_Second", secs);
}

// Gives the MD5 text of each file named in the check list, in list order. The result is empty when
// the list itself is missing, empty or does not parse.
std::vector<std::string> NDataManager::GetXmlMd5List() {
    std::vector<std::string> digests;
    auto load = [](std::string_view path) {
        return AssetLoader::LoadAsset<NTextAsset>(path, false, GameLoad::CachingType::Mortality_LoadStep);
    };
    std::shared_ptr<const NTextAsset> list = load(XML_CHECK_LOADING_LIST_PATH);
    if (!list || list->text.empty()) {
        eng::Log::Error("GetXmlMd5List::{} cant loading.", XML_CHECK_LOADING_LIST_PATH);
        return digests;
    }
    std::string error;
    // The text is not moved in as in LoadTerm; it stays in the asset, which `list` keeps alive for
    // the whole walk.
    std::optional<eng::XmlTable> document = eng::XmlTable::ParseView(list->text, &error);
    if (!document) {
        eng::Log::Error("GetXmlMd5List::{} unreadable: {}", XML_CHECK_LOADING_LIST_PATH, error);
        return digests;
    }
    for (eng::XmlTable::Node entry : document->Root()) {
        std::shared_ptr<const NTextAsset> file = load(entry.Text());
        // A file that does not load is left out without a placeholder, so a digest's position need
        // not match its position in the list.
        if (file) {
            digests.push_back(MD5_HashString(file->text));
        }
    }
    // A fault found at the end of the list is only logged, and the digests gathered up to then are
    // still returned, whereas LoadTerm gives up its rows in that case.
    if (!document->Finish()) {
        eng::Log::Error("GetXmlMd5List::{} unreadable: {}", XML_CHECK_LOADING_LIST_PATH, document->Error());
    }
    return digests;
}
