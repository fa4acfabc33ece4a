#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The saved settings: int, float and text values by key in an SQLite file. Every value lives in a
// write-through memory cache, so reads never touch the disk; every write is committed at once, so a killed
// process loses no completed write. A deferred write (a choice a player may flick through several times a
// second) is read at once and committed by the next Save, Close or destruction: the application saves at
// the end of every frame, on pause and on quit, so a kill loses at most the frame's deferred values. A
// damaged file is reported once, moved aside and replaced by an empty store: the settings then start from
// their defaults and the client runs on. A file that cannot be written (read-only, or in a read-only folder)
// is read and left as it is; its writes are refused for the run.
class SettingsStore {
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the file, creating its folder. False when no file could be used: the store then
    // keeps its values in memory only.
    bool Open(const std::string& path);
    void Close();
    const std::string& Path() const;
    // True when writes reach the file.
    bool IsPersistent() const;
    // True when the file's values were read but it cannot be written.
    bool IsReadOnly() const;

    // A value stored under another type reads as the default, as a missing one does.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Cached now, committed by the next Save; a later immediate write of the key commits it at once.
    void SetIntDeferred(std::string_view key, int value);

    bool HasKey(std::string_view key) const;
    // Every key, sorted.
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits the deferred writes, in one transaction; every other write is already durable.
    void Save();
    bool HasWaitingWrites() const;
    // A number that moves on every change of what the store holds (a value set to a new one or deleted, a
    // file opened or closed), drawn from one count for every store, so that no two stores ever show the
    // same number: a reader that keeps something made from a value asks again only when it moved.
    std::uint64_t Revision() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace eng
