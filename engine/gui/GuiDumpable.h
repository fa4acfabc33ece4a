#pragma once

#include <string>

namespace eng {

// A GUI component that shows itself in the screen dump: its kind and its fields as " name=value" text.
class GuiDumpable {
public:
    virtual ~GuiDumpable() = default;
    virtual const char* DumpKind() const = 0;
    virtual void DumpFields(std::string& out) const = 0;
};

}  // namespace eng
