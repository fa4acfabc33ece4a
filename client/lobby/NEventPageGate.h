#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which addresses an event page may open: https only, and only on the hosts of the allow-list (a setting of
// the build; our help and studio hosts by default).
struct NEventPageGate {
    static inline std::vector<std::string> sm_AllowedHosts = {"help.example.invalid", "www.example.invalid"};

    // The host of an "https://host[:port]/..." address, lower case; empty for any other address or one that
    // carries credentials.
    static std::string HttpsHostOf(std::string_view url);
    static bool IsAllowed(std::string_view url);
};
