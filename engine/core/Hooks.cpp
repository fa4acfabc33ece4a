#include "engine/core/Hooks.h"

#include <algorithm>

namespace eng {

namespace {
// A function-local list, so that lists built during static initialisation never meet an unbuilt vector.
std::vector<HookList*>& AllHookLists() {
    static std::vector<HookList*> lists;
    return lists;
}
}  // namespace

HookList::HookList() { AllHookLists().push_back(this); }

HookList::~HookList() {
    std::vector<HookList*>& lists = AllHookLists();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

void HookList::ClearAll() {
    for (HookList* list : AllHookLists()) {
        list->Clear();
    }
}

}  // namespace eng
