#include "engine/prefs/ProtectedSettingsStore.h"

#include "engine/core/Log.h"
#include "engine/crypto/Aes256.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace eng {
namespace {

bool ReadKeyFile(const std::string& keyPath, std::string& key) {
    int fd = ::open(keyPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::string bytes(Aes256::kKeySize + 1, '\0');
    ssize_t got = ::read(fd, bytes.data(), bytes.size());
    struct stat info {};
    // Anyone else able to read the key would read the values: tighten a file that was loosened.
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    }
    ::close(fd);
    if (got != static_cast<ssize_t>(Aes256::kKeySize)) {
        return false;
    }
    bytes.resize(Aes256::kKeySize);
    key = std::move(bytes);
    return true;
}

bool WriteKeyFile(const std::string& keyPath, const std::string& key) {
    int fd = ::open(keyPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    bool written =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    return written;
}

// The stored form's mark, before the Base64 of IV, cipher bytes and code (':' is no Base64 character, so
// a value of the earlier, unmarked form is told apart).
constexpr std::string_view kMark = "2:";
constexpr std::size_t kMacSize = 32;

}  // namespace

bool ProtectedSettingsStore::Open(const std::string& path, const std::string& keyPath) {
    bool keyOk = LoadKey(keyPath);
    bool storeOk = m_Store.Open(path);
    if (keyOk) {
        // The code has a key of its own, derived from the install key: one key never serves two uses.
        m_MacKey = Digest::HmacSha256(m_Key, "nclient protected settings integrity");
        RewriteEarlierForm();
    }
    return keyOk && storeOk;
}

std::string ProtectedSettingsStore::Mac(std::string_view key, std::string_view ivAndCipher) const {
    // The setting's name is covered too: a value moved under another name does not read.
    std::string covered(key);
    covered += '\0';
    covered += ivAndCipher;
    return Digest::HmacSha256(m_MacKey, covered);
}

void ProtectedSettingsStore::RewriteEarlierForm() {
    // Values of the earlier form carry no code: each is deciphered once and written again in the new form;
    // one that does not decipher is left to read as absent.
    for (const std::string& key : m_Store.Keys()) {
        std::string stored = m_Store.GetString(key);
        if (stored.starts_with(kMark)) {
            continue;
        }
        std::optional<std::string> bytes = Base64::Decode(stored);
        if (!bytes || bytes->size() <= Aes256::kIvSize) {
            continue;
        }
        std::string_view view = *bytes;
        std::optional<std::string> plain =
            Aes256::DecryptBytes(view.substr(Aes256::kIvSize), m_Key, view.substr(0, Aes256::kIvSize));
        if (plain) {
            SetString(key, *plain);
        }
    }
}

bool ProtectedSettingsStore::LoadKey(const std::string& keyPath) {
    m_Key.clear();
    std::error_code error;
    auto folder = std::filesystem::path(keyPath).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    if (ReadKeyFile(keyPath, m_Key)) {
        return true;
    }
    if (std::filesystem::exists(keyPath, error)) {
        Log::Error("Protected settings key {} is unreadable; a new key is made and older values are lost",
                   keyPath);
        std::filesystem::rename(keyPath, keyPath + ".corrupt", error);
    }
    m_Key = SecureRandom::Bytes(Aes256::kKeySize);
    if (m_Key.size() != Aes256::kKeySize) {
        Log::Error("Protected settings: no random key could be made; protected values are not kept");
        m_Key.clear();
        return false;
    }
    if (!WriteKeyFile(keyPath, m_Key)) {
        Log::Error("Protected settings key {} cannot be written; protected values last this run only",
                   keyPath);
        return false;
    }
    return true;
}

void ProtectedSettingsStore::Close() {
    m_Store.Close();
    m_Key.clear();
    m_MacKey.clear();
}

std::string ProtectedSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!m_Store.HasKey(key) || m_Key.empty()) {
        return std::string(defaultValue);
    }
    // Stored form: the mark, then Base64 of the initialisation vector, the cipher bytes and the code over
    // both. Only a value whose code holds is deciphered: padding alone lets a wrong key through now and then.
    std::string text = m_Store.GetString(key);
    auto stored =
        text.starts_with(kMark) ? Base64::Decode(std::string_view(text).substr(kMark.size())) : std::nullopt;
    if (stored && stored->size() > Aes256::kIvSize + kMacSize) {
        std::string_view bytes = *stored;
        std::string_view sealed = bytes.substr(0, bytes.size() - kMacSize);
        if (Digest::ConstantTimeEquals(Mac(key, sealed), bytes.substr(sealed.size()))) {
            auto plain = Aes256::DecryptBytes(sealed.substr(Aes256::kIvSize), m_Key,
                                              sealed.substr(0, Aes256::kIvSize));
            if (plain) {
                return *plain;
            }
        }
    }
    Log::Error("Protected setting {} cannot be read", key);
    return std::string(defaultValue);
}

void ProtectedSettingsStore::SetString(std::string_view key, std::string_view value) {
    if (m_Key.empty()) {
        Log::Error("Protected setting {} not stored: no key", key);
        return;
    }
    std::string iv = SecureRandom::Bytes(Aes256::kIvSize);
    auto cipher = Aes256::EncryptBytes(value, m_Key, iv);
    if (!cipher) {
        Log::Error("Protected setting {} not stored: the cipher failed", key);
        return;
    }
    std::string sealed = iv + *cipher;
    std::string mac = Mac(key, sealed);
    if (mac.size() != kMacSize) {
        Log::Error("Protected setting {} not stored: the code failed", key);
        return;
    }
    m_Store.SetString(key, std::string(kMark) + Base64::Encode(sealed + mac));
}

bool ProtectedSettingsStore::HasKey(std::string_view key) const {
    return m_Store.HasKey(key);
}

void ProtectedSettingsStore::DeleteKey(std::string_view key) {
    m_Store.DeleteKey(key);
}

void ProtectedSettingsStore::DeleteAll() {
    m_Store.DeleteAll();
}

}  // namespace eng
