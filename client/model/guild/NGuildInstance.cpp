#include "client/model/guild/NGuildInstance.h"

#include <algorithm>

const NetGuildMemberInfo* NGuildInstance::FindMember(std::uint64_t userSeq) const {
    auto found = std::ranges::find(m_MemberList, userSeq, &NetGuildMemberInfo::user_seq);
    return found == m_MemberList.end() ? nullptr : &*found;
}

NetGuildMemberInfo* NGuildInstance::FindMember(std::uint64_t userSeq) {
    auto found = std::ranges::find(m_MemberList, userSeq, &NetGuildMemberInfo::user_seq);
    return found == m_MemberList.end() ? nullptr : &*found;
}

NGuildGrade NGuildInstance::GetGuildGrade(std::uint64_t userSeq) const {
    const NetGuildMemberInfo* member = FindMember(userSeq);
    return member ? member->guild_member_grade : NGuildGrade::Normal;
}
