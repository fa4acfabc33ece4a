/*
 * Finds operations by name along a chain of class tables and decides whether an argument fits one.
 * Each table points to its superclass's table and a null pointer ends the chain, so an operation
 * declared in a subclass hides one of the same name further up.
 */
#include "engine/core/ClassInfo.h"

namespace eng {

const char* OperationArgKindName(OperationArgKind kind) {
    switch (kind) {
        case OperationArgKind::None:
            return "none";
        case OperationArgKind::Int:
            return "int";
        case OperationArgKind::Float:
            return "float";
        case OperationArgKind::Text:
            return "text";
        case OperationArgKind::Object:
            return "object";
    }
    return "none";
}

bool Operation::Accepts(const OperationArg& arg) const {
    if (arg.kind == OperationArgKind::None || argKind == OperationArgKind::None) {
        return true;
    }
    // Kinds are not converted: an int handed to a float operation is refused.
    if (arg.kind != argKind) {
        return false;
    }
    const Object* object = arg.object.Get();
    // A null object passes without the class test, since there is nothing to test.
    return argKind != OperationArgKind::Object || !object || !acceptsObject || acceptsObject(object);
}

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
        // Tables are compared by address, not by name, and a class counts as being itself.
        if (info == &other) {
            return true;
        }
    }
    return false;
}

}  // namespace eng
