#include "client/model/NSessionStores.h"

#include <algorithm>
#include <cstring>

namespace {

// A function-local list, so joins made during static initialisation never meet an unbuilt vector.
std::vector<NSessionStores::Store>& Stores() {
    static std::vector<NSessionStores::Store> stores;
    return stores;
}

}  // namespace

NSessionStores::Join::Join(int place, const char* name, ClearFunction clear) {
    Stores().push_back(Store{place, name, clear});
}

std::vector<NSessionStores::Store> NSessionStores::List() {
    std::vector<Store> list = Stores();
    // Static initialisation runs in link order; the clear must not depend on it.
    std::sort(list.begin(), list.end(), [](const Store& a, const Store& b) {
        return a.place != b.place ? a.place < b.place : std::strcmp(a.name, b.name) < 0;
    });
    return list;
}

void NSessionStores::ClearAll() {
    for (const Store& store : List()) {
        store.clear();
    }
}
