#include "engine/core/ClassInfo.h"

namespace eng {

ClassInfo::ClassInfo(std::string name, const ClassInfo* super, std::initializer_list<Operation> operations)
    : m_Name(std::move(name)), m_Super(super), m_Operations(operations) {}

const Operation* ClassInfo::FindOperation(std::string_view name) const {
    for (const ClassInfo* info = this; info; info = info->m_Super) {
        for (const Operation& operation : info->m_Operations) {
            if (operation.name == name) {
                return &operation;
            }
        }
    }
    return nullptr;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* info = this; info; info = info->m_Super) {
        if (info == &other) {
            return true;
        }
    }
    return false;
}

}  // namespace eng
