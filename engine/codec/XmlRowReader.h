#pragma once

#include "engine/codec/CodecResult.h"
#include "engine/codec/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Table files: every child element of the root is one row, every child element of a row one field
// (<Row><id>5</id><name>x</name></Row>). A bad row is left out and reported by row number and field; the
// others are kept.
class XmlRowReader {
public:
    template <class T>
    static CodecResult ReadText(std::string_view text, std::vector<T>& rows,
                                std::vector<std::string>* rowErrors) {
        return ReadView(text, kTypeInfo<std::vector<T>>, &rows, rowErrors);
    }
    template <class T>
    static CodecResult ReadFile(const std::string& path, std::vector<T>& rows,
                                std::vector<std::string>* rowErrors) {
        return ReadFileErased(path, kTypeInfo<std::vector<T>>, &rows, rowErrors);
    }

    // A text read as it stands, copied only when it needs the document tree.
    static CodecResult ReadView(std::string_view text, const TypeInfo& vectorType, void* rows,
                                std::vector<std::string>* rowErrors);
    static CodecResult ReadErased(std::string text, const TypeInfo& vectorType, void* rows,
                                  std::vector<std::string>* rowErrors);
    static CodecResult ReadFileErased(const std::string& path, const TypeInfo& vectorType, void* rows,
                                      std::vector<std::string>* rowErrors);
};

}  // namespace eng
