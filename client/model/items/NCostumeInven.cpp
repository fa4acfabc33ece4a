#include "client/model/items/NCostumeInven.h"

#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionStores.h"

#include <utility>

void NCostumeInven::Awake() {
    sm_Instance = eng::Ref<NCostumeInven>(this);
}

void NCostumeInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCostumeInven::SetCostumeData(std::span<const std::uint32_t> cardGroupList,
                                   std::span<const std::uint32_t> costumeList) {
    for (std::uint32_t group : cardGroupList) {
        m_Costumes[group];
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (std::uint32_t costume : costumeList) {
        if (costume == 0 || !data) {
            continue;
        }
        // The reply names costumes only; the row says whose they are.
        const auto row = data->FindCostumeData(static_cast<int>(costume));
        if (row) {
            m_Costumes[static_cast<std::uint32_t>(row->m_CardGroup)].insert(costume);
        }
    }
}

void NCostumeInven::Request_CardCostumeList(std::vector<std::uint32_t> cardGroups) {
    NSession* session = NSession::sm_Session();
    if (cardGroups.empty() || !session) {
        return;
    }
    session->StartTask(session->Process_CardCostumeList(std::move(cardGroups)), "Process_CardCostumeList");
}

std::vector<std::uint32_t> NCostumeInven::CostumeList(std::uint32_t cardGroup) const {
    auto found = m_Costumes.find(cardGroup);
    if (found == m_Costumes.end()) {
        return {};
    }
    return {found->second.begin(), found->second.end()};
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kCostumeInvenStore{22, "NCostumeInven",
                                                     &NSessionStores::ClearInstance<NCostumeInven>};
