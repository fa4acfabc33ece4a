/*
 * Hands out two process-wide settings stores, each created and opened on first use and kept in one
 * static state. Path decides the place of both: the protected store's file and the key file take
 * their names from it, so one choice moves all three. References from Main and Protected hold
 * until Close or SetPath, which destroy the stores. Nothing here locks, so calls must not overlap
 * between threads.
 */
#include "engine/prefs/Settings.h"

#include "engine/prefs/ProtectedSettingsStore.h"
#include "engine/prefs/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace eng {
namespace {

struct SettingsState {
    std::string chosenPath;
    std::unique_ptr<SettingsStore> main;
    std::unique_ptr<ProtectedSettingsStore> protectedStore;
};

SettingsState& SettingsOf() {
    static SettingsState state;
    return state;
}

// "prefs.db" gives "prefs.protected.db" and "prefs.key" beside it.
std::string Sibling(const std::string& path, const char* extension) {
    // Only the last extension is replaced: "a/my.prefs.db" gives "a/my.prefs.key", and a bare
    // "prefs" gives "prefs.key".
    return std::filesystem::path(path).replace_extension(extension).string();
}

}  // namespace

SettingsStore& Settings::Main() {
    SettingsState& state = SettingsOf();
    if (!state.main) {
        state.main = std::make_unique<SettingsStore>();
        // The result can be ignored: without a usable file the store works in memory, and it is
        // not opened again until Close.
        state.main->Open(Path());
    }
    return *state.main;
}

ProtectedSettingsStore& Settings::Protected() {
    SettingsState& state = SettingsOf();
    if (!state.protectedStore) {
        state.protectedStore = std::make_unique<ProtectedSettingsStore>();
        state.protectedStore->Open(ProtectedPath(), KeyPath());
    }
    return *state.protectedStore;
}

void Settings::SetPath(const std::string& path) {
    Close();
    SettingsOf().chosenPath = path;
}

std::string Settings::Path() {
    const std::string& chosen = SettingsOf().chosenPath;
    return chosen.empty() ? DefaultPath() : chosen;
}

std::string Settings::DefaultPath() {
    // A variable that is set but empty counts as unset, here and below.
    if (const char* fromEnvironment = std::getenv("NCLIENT_PREFS"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::filesystem::path dataHome;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dataHome = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dataHome = std::filesystem::path(home) / ".local" / "share";
    } else {
        dataHome = ".";
    }
    return (dataHome / "nclient" / "prefs.db").string();
}

std::string Settings::ProtectedPath() {
    return Sibling(Path(), ".protected.db");
}

std::string Settings::KeyPath() {
    return Sibling(Path(), ".key");
}

void Settings::Save() {
    if (SettingsStore* main = SettingsOf().main.get()) {
        main->Save();
    }
}

void Settings::DeleteAll() {
    SettingsState& state = SettingsOf();
    if (state.main) {
        state.main->DeleteAll();
    }
    if (state.protectedStore) {
        state.protectedStore->DeleteAll();
    }
}

void Settings::Close() {
    SettingsState& state = SettingsOf();
    // The store's destructor commits its deferred writes before the file closes.
    state.main.reset();
    state.protectedStore.reset();
}

}  // namespace eng
