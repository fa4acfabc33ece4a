/*
 * Decides whether an event page address may be opened: HttpsHostOf cuts out the host in lower
 * case, and IsAllowed compares it with the whole entries of the allow-list.
 */
#include "client/lobby/NEventPageGate.h"

#include "engine/text/AsciiCase.h"

#include <algorithm>

std::string NEventPageGate::HttpsHostOf(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || eng::AsciiLower(url.substr(0, kScheme.size())) != kScheme) {
        return {};
    }
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // "https://allowed.host@elsewhere/" would go elsewhere.
    if (authority.find('@') != std::string_view::npos || authority.find('\\') != std::string_view::npos) {
        return {};
    }
    // Drops a port: "Help.Host:443" becomes "help.host" after the lower-casing below.
    const std::string_view host = authority.substr(0, authority.find(':'));
    return eng::AsciiLower(host);
}

bool NEventPageGate::IsAllowed(std::string_view url) {
    const std::string host = HttpsHostOf(url);
    // An empty host marks a refused address and never matches, even against an empty list entry.
    return !host.empty() &&
           std::any_of(sm_AllowedHosts.begin(), sm_AllowedHosts.end(),
                       [&](const std::string& allowed) { return eng::AsciiLower(allowed) == host; });
}
