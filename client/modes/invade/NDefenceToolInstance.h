#pragma once

#include <memory>

struct NInvadeDefenceToolData;

// One invasion defence tool: the tool's row. Created empty; the row is set once chosen.
class NDefenceToolInstance {
public:
    const std::shared_ptr<const NInvadeDefenceToolData>& InvadeDefenceToolData() const { return m_Data; }
    void SetInvadeDefenceToolData(std::shared_ptr<const NInvadeDefenceToolData> data) {
        m_Data = std::move(data);
    }

private:
    std::shared_ptr<const NInvadeDefenceToolData> m_Data;
};
