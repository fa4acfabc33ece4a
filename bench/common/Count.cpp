#include "bench/common/Count.h"

#include <valgrind/callgrind.h>

namespace benchsupport::counting {
namespace {

bool sm_Instrumenting = false;
// Count calls open now (a region may call another region's function through Count).
int sm_Depth = 0;
std::int64_t sm_Calls = 0;

}  // namespace

// Collection is toggled, never set: it starts off (--collect-atstart=no), and every toggle on here is paired
// with its toggle off, so that a function callgrind toggles inside a region (--toggle-collect) turns the
// count off there, and one outside any region turns it on.
void Enter() {
    if (!sm_Instrumenting) {
        sm_Instrumenting = true;
        CALLGRIND_START_INSTRUMENTATION;
    }
    if (sm_Depth++ > 0) {
        return;
    }
    ++sm_Calls;
    if (sm_Regions) {
        CALLGRIND_TOGGLE_COLLECT;
    }
}

void Leave() {
    if (--sm_Depth == 0 && sm_Regions) {
        CALLGRIND_TOGGLE_COLLECT;
    }
}

void PauseIn() {
    if (sm_Regions && sm_Depth > 0) {
        CALLGRIND_TOGGLE_COLLECT;
    }
}

void ResumeIn() {
    if (sm_Regions && sm_Depth > 0) {
        CALLGRIND_TOGGLE_COLLECT;
    }
}

std::int64_t CountedCalls() {
    return sm_Calls;
}

}  // namespace benchsupport::counting
