#pragma once

#include <vector>

// The stores that hold an account's server state and that NSession::Clear empties for the next account.
// A store joins the list in its own source file, next to its definition, with one statement named after the
// store (a unity batch compiles several stores in one unit):
//   static const NSessionStores::Join kAchieveInvenStore{13, "NAchieveInven", &ClearInstance<NAchieveInven>};
// (the function named in full: &NSessionStores::ClearInstance<...>, or any captureless function).
// The place fixes the order of the clear (stores of the same place go by name). The joining object lives in
// the store's source file, which the linker keeps whenever anything makes the store, so a store that can
// exist is always on the list; a store that nothing uses cannot exist and needs no clearing.
class NSessionStores {
public:
    using ClearFunction = void (*)();

    struct Store {
        int place = 0;
        const char* name = "";
        ClearFunction clear = nullptr;
    };

    // Made once per store at start-up, before main; it only records the entry.
    struct Join {
        Join(int place, const char* name, ClearFunction clear);
    };

    // The stores in clearing order.
    static std::vector<Store> List();
    // Runs every store's clear in order; each clears only when its instance exists.
    static void ClearAll();

    // The usual clear: the store's class-level instance, when there is one.
    template <class T>
    static void ClearInstance() {
        if (T* store = T::sm_Instance.Get()) {
            store->Clear();
        }
    }
};
