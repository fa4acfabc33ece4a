#pragma once

// The publisher SDK's store layer, made on first use and kept for the run. For now its guest answer: the
// SDK signs a guest in with the login type "ge".
class Hubkit_StoreManager {
public:
    static Hubkit_StoreManager& Instance();

    bool IsGuestLogin() const;
};
