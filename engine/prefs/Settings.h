#pragma once

#include <string>

namespace eng {

class SettingsStore;
class ProtectedSettingsStore;

// Where the application's settings live. The file is, in order of choice: the path given to SetPath (the
// command line, tests), the environment variable NCLIENT_PREFS, or $XDG_DATA_HOME/nclient/prefs.db
// (~/.local/share/nclient/prefs.db without it). The protected store (prefs.protected.db) and its key file
// (prefs.key) sit beside it.
class Settings {
public:
    // Both stores open on first use.
    static SettingsStore& Main();
    static ProtectedSettingsStore& Protected();

    // Reopens both stores at another file; an empty path goes back to the default choice.
    static void SetPath(const std::string& path);
    static std::string Path();
    static std::string DefaultPath();
    static std::string ProtectedPath();
    static std::string KeyPath();
    // Commits the main store's deferred writes when it is open (never opens it); the application calls it
    // at the end of every frame, on pause and on quit.
    static void Save();
    // Deletes every key of the stores that are open (never opens them): a fresh start that keeps the stores
    // that others hold on to.
    static void DeleteAll();
    // Closes both stores (their next use opens them again).
    static void Close();
};

}  // namespace eng
