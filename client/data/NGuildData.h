#pragma once

#include <string>
#include <vector>

// A guild member as the guild summaries name it. No table fills it.
struct NGuildMemberData {
    std::string m_GuildMemberName;
};

// A guild's summary: its index, name, members and levels. No table fills it.
struct NGuildData {
    int m_GuildIndex = 0;
    std::string m_GuildName;
    std::vector<NGuildMemberData> m_GuildMemberList;
    int m_GuildLevel = 0;
    int m_GuildBuildLevel = 0;
};
