#include "client/shop/NShopInven.h"

#include "client/net/NSession.h"
#include "client/net/NSessionStores.h"

NShopInven& NShopInven::Instance() {
    static NShopInven instance;
    return instance;
}

void NShopInven::Clear() {
    TryShopPage = NShopPage::ShopPage_None;
    // The presentation's heroes and items are handed over like the page: another account must not see them.
    m_TryShopCards.clear();
    m_TryShopItems.clear();
}

void NShopInven::Request_ShopInfo() {
    NSession* session = NSession::sm_Session();
    if (session && DirtyFlag) {
        session->StartTask(session->Process_ShopInfo(), "Process_ShopInfo");
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kSessionStore{19, "NShopInven", [] {
                                                    // The next account asks for the catalogue anew.
                                                    NShopInven::Instance().DirtyFlag = true;
                                                    NShopInven::Instance().Clear();
                                                }};
