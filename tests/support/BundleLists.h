#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// The paths of a sample bundle's list file (one a line) that start with the prefix, in the list's order.
inline std::vector<std::string> BundleListed(const std::string& list, const std::string& prefix) {
    std::vector<std::string> paths;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) {
            paths.push_back(line);
        }
    }
    return paths;
}

}  // namespace testsupport
