#pragma once

#include "client/net/NetGuildInfo.h"

// The player's guild as the guild store holds it: its base record.
class NGuildInstance {
public:
    NGuildInstance() = default;
    explicit NGuildInstance(NetGuildInfo baseInfo) : m_BaseInfo(std::move(baseInfo)) {}

    NetGuildInfo& BaseInfo() { return m_BaseInfo; }
    const NetGuildInfo& BaseInfo() const { return m_BaseInfo; }

private:
    NetGuildInfo m_BaseInfo;
};
