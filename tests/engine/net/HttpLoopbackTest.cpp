/*
 * Checks two rules about server addresses with tables of URLs: which count as plain HTTP to this
 * machine, and which may be used as a server at all. The first is the same in every build, while
 * the second depends on the build for plain HTTP to another host.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(HttpLoopbackTest, OnlyPlainHttpToThisMachineCounts) {
    struct Case {
        std::string_view url;
        bool loopback;
    };
    // The host must match as a whole: 256 is too large for an octet, 127.0.0 lacks one, and a
    // loopback address in the path counts for nothing.
    const Case cases[] = {
        {"http://127.0.0.1", true},
        {"http://127.0.0.1:8080/api", true},
        {"http://localhost/x", true},
        {"http://[::1]:9", true},
        {"http://127.0.0.2:9001/api/", true},  // the whole 127/8 block is this machine
        {"http://127.255.0.1", true},
        {"http://127.0.0.256/", false},
        {"http://127.0.0/", false},
        {"http://127.0.0.1.example.com/", false},  // a host that only starts like loopback
        {"http://127.0.0.1x/", false},
        {"http://localhostile/", false},
        {"https://127.0.0.1/", false},  // not plain http
        {"http://example.com/127.0.0.1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::Http::IsLoopbackHttp(c.url), c.loopback) << c.url;
    }
}

TEST(HttpLoopbackTest, ServersAreHttpsOrPlainHttpOnlyToThisMachineInRelease) {
#ifdef NDEBUG
    // NDEBUG marks a release build. Only the row with plain HTTP to a foreign host changes with
    // it.
    const bool developer = false;
#else
    const bool developer = true;
#endif
    struct Case {
        std::string_view url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://game.example.com/api/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://game.example.com/", developer},
        {"ftp://game.example.com/", false},
        {"game.example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::Http::IsAllowedServerAddress(c.url), c.allowed) << c.url;
    }
}

}  // namespace
