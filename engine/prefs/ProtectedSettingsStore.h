#pragma once

#include "engine/prefs/SettingsStore.h"

#include <string>
#include <string_view>

namespace eng {

// Saved text settings that are never kept in plain form: each value is enciphered with AES-256 under a
// random key made once per install and kept in a file that only the user can read (mode 0600), with a fresh
// initialisation vector per value, and sealed with an HMAC-SHA-256 (under a key derived from the install key)
// over its name, vector and cipher bytes. Keys (the setting names) stay readable.
class ProtectedSettingsStore {
public:
    // False when no file could be used (the values then live in memory only for this run).
    bool Open(const std::string& path, const std::string& keyPath);
    void Close();

    // A value whose seal does not hold (its key file was lost, the file was changed) reads as the default and
    // is reported.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The stored (enciphered) form, for checks that nothing is kept in the clear.
    std::string StoredForm(std::string_view key) const { return m_Store.GetString(key); }

private:
    bool LoadKey(const std::string& keyPath);
    std::string Mac(std::string_view key, std::string_view ivAndCipher) const;
    void RewriteEarlierForm();

    SettingsStore m_Store;
    std::string m_Key;
    std::string m_MacKey;
};

}  // namespace eng
