/*
 * Looks for samples/ under the working directory; when it is absent, prints why and returns false,
 * leaving the exit to the caller.
 */
#include "bench/common/SamplesCheck.h"

#include <cstdio>
#include <filesystem>

namespace benchsupport {

bool SamplesFolderPresent(const char* program) {
    std::error_code error;
    // With an error_code, a failed lookup yields false instead of throwing.
    if (std::filesystem::is_directory("samples", error)) {
        return true;
    }
    std::printf(
        "%s: no samples/ folder in %s: the bench programs read the sample data pack from there; run "
        "them from the project root (scripts/bench does)\n",
        program ? program : "bench", std::filesystem::current_path(error).string().c_str());
    return false;
}

}  // namespace benchsupport
