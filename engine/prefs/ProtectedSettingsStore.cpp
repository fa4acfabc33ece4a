#include "engine/prefs/ProtectedSettingsStore.h"

#include "engine/core/Log.h"
#include "engine/crypto/Aes256.h"
#include "engine/crypto/Base64.h"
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

}  // namespace

bool ProtectedSettingsStore::Open(const std::string& path, const std::string& keyPath) {
    bool keyOk = LoadKey(keyPath);
    bool storeOk = m_Store.Open(path);
    return keyOk && storeOk;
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
}

std::string ProtectedSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!m_Store.HasKey(key) || m_Key.empty()) {
        return std::string(defaultValue);
    }
    // Stored form: Base64 of the initialisation vector followed by the cipher bytes.
    auto stored = Base64::Decode(m_Store.GetString(key));
    if (stored && stored->size() > Aes256::kIvSize) {
        std::string_view bytes = *stored;
        auto plain =
            Aes256::DecryptBytes(bytes.substr(Aes256::kIvSize), m_Key, bytes.substr(0, Aes256::kIvSize));
        if (plain) {
            return *plain;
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
    m_Store.SetString(key, Base64::Encode(iv + *cipher));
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
