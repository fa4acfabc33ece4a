/*
 * Appends a text as its length followed by its bytes, and reads one back only after the length has
 * been checked.
 */
#include "engine/rpc/RpcMessage.h"

namespace eng {

void RpcMessage::Write(std::string_view text) {
    Write(static_cast<std::uint32_t>(text.size()));
    m_Data.insert(m_Data.end(), text.begin(), text.end());
}

bool RpcMessage::Read(std::string& text) {
    const std::size_t start = m_ReadOffset;
    std::uint32_t length = 0;
    if (!Read(length)) {
        return false;
    }
    // The length is already consumed, so refusing must step back over it too.
    if (length > m_MaxTextBytes || Remaining() < length) {
        m_ReadOffset = start;
        return false;
    }
    text.assign(reinterpret_cast<const char*>(m_Data.data() + m_ReadOffset), length);
    m_ReadOffset += length;
    return true;
}

}  // namespace eng
