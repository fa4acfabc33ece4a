/*
 * Opens a web view dialog on the forum page of one hero or item. OpenForum pushes the prefab that
 * RegisterTemplate builds, then SetUrl fills the title and subject card and asks ForumUrl for the
 * address. ForumUrl gathers the host from the policy data, the server from the session, and the
 * player's name and level from the user instance. An empty address means there is nothing to open,
 * and the web view is then left alone.
 */
#include "client/heroes/NForumWebpage.h"

#include "client/app/NApplication.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NNoticeBoardInven.h"
#include "client/net/platform/NGreeWebview.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/platform/WebView.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// The forum boards of the live and test services, by subject.
int BoardNumber(NSession::SLVServerList server, NForumWebpage::ForumType type) {
    using T = NForumWebpage::ForumType;
    if (server == NSession::SLVServerList::LIVE) {
        return type == T::Forum_Hero ? 22 : type == T::Forum_Item ? 24 : 21;
    }
    if (server == NSession::SLVServerList::TEST) {
        return type == T::Forum_Hero ? 21 : type == T::Forum_Item ? 23 : 21;
    }
    // Servers other than LIVE and TEST use board 21 for heroes, items and everything else.
    return 21;
}

}  // namespace

std::string NForumWebpage::LanguageQuery() {
    std::string name = eng::EnumToString(NApplication::GetLanguageCode());
    // The character goes in as unsigned char because tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void NForumWebpage::OpenForum(ForumType forumType, int forumIndex) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Without a manager, or when the push yields no object with this component, the call ends
    // quietly and no address is set.
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPrefabPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    if (NForumWebpage* page = object ? object->GetComponent<NForumWebpage>() : nullptr) {
        page->SetUrl(forumType, forumIndex);
    }
}

int NForumWebpage::GetNextPromoteHero(int cardIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto row = data ? data->FindCardData(cardIndex) : nullptr;
    return row ? row->m_PromoteIdx : 0;
}

int NForumWebpage::GetFinalPromoteHero(int cardIndex) {
    std::set<int> visited{cardIndex};
    int current = cardIndex;
    // The walk ends at a 0 or at an id already visited. With 10 to 11 to 12 to 0 the result is 12;
    // with 10 to 11 and back to 10, the second insert of 10 fails and the result is 11. The start
    // is in the set from the beginning, so a loop through it ends as well.
    for (int next = GetNextPromoteHero(current); next > 0 && visited.insert(next).second;
         next = GetNextPromoteHero(current)) {
        current = next;
    }
    return current;
}

std::string NForumWebpage::ForumUrl(ForumType forumType, int forumIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NPolicyData> policy = data ? data->PolicyData() : nullptr;
    if (!policy) {
        return {};
    }
    // Every hero of a promotion chain shares the page of its last hero, while item ids go through
    // unchanged.
    const int subject = forumType == ForumType::Forum_Hero ? GetFinalPromoteHero(forumIndex) : forumIndex;
    const NSession* session = NSession::sm_Session();
    // With no session the server counts as DEV, which takes the test host below and board 21.
    const NSession::SLVServerList server = session ? session->SLVSelecteServer : NSession::SLVServerList::DEV;
    const std::string base =
        server == NSession::SLVServerList::LIVE ? policy->GetForumURL_Live() : policy->GetForumURL_Test();
    // The host is checked before any player data is joined to it; a refusal returns the empty
    // string that SetUrl tests for.
    if (!eng::WebView::IsOpenableAddress(base)) {
        return {};
    }
    const NConstants* constants = NConstants::sm_Instance.Get();
    const std::string ssn = std::to_string(constants ? constants->SLV_ssn : 0);
    // The user number before the key's ":"; a key without one sends nothing, never the key itself.
    const std::string gusn = NNoticeBoardInven::PlayerKey();
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::string nick = user ? user->m_NickName() : std::string();
    const std::string level = eng::TextFormat::Format("Lv.{0}", user ? user->UserLevel() : 0);
    // The digest covers the values joined without separators: ssn 5, user number 77, nick Ann and
    // level 12 give "577AnnLv.121". The nick is hashed as stored, while the address carries it
    // through ConvertToUTF8, so a change to either list of values has to keep the other in step.
    const std::string digest =
        NUtil::GetMd5Hash(eng::TextFormat::Format("{0}{1}{2}{3}{4}", ssn, gusn, nick, level, 1));
    return eng::TextFormat::Format(
        "{0}?ssn={1}&=&midx={2}&widx=1&c1code={3}&c2code={4}&gusn={5}&nick={6}&level={7}&unitstat={8}"
        "&lang={9}&otr_fp={10}&sort={11}",
        base, ssn, BoardNumber(server, forumType), subject, 0, gusn, NUtil::ConvertToUTF8(nick), level, 1,
        LanguageQuery(), digest, 1);
}

void NForumWebpage::SetUrl(ForumType forumType, int forumIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    m_ForumType = forumType;
    if (forumType == ForumType::Forum_Hero) {
        // The card shows the end of the promotion chain, the same hero whose id ForumUrl sends. An
        // unknown row leaves the card as it was.
        const auto row = data->FindCardData(GetFinalPromoteHero(forumIndex));
        if (NUpdateCardInstInfo* card = m_UpdateCardInfo.Get(); card && row) {
            card->SetCard_Data(row);
        }
        if (eng::GuiLabel* title = m_txTitle.Get()) {
            title->SetText(NUtil::Localize("Label_Forum_Hero"));
        }
    } else if (forumType == ForumType::Forum_Item) {
        if (NUpdateItemInfo* item = m_UpdateItemInfo.Get()) {
            item->SetItem_Data(data->FindItemData(forumIndex));
        }
        if (eng::GuiLabel* title = m_txTitle.Get()) {
            title->SetText(NUtil::Localize("Label_Forum_Item"));
        }
    }
    const std::string address = ForumUrl(forumType, forumIndex);
    if (NGreeWebview* view = m_view.Get(); view && !address.empty()) {
        view->SetURL(address, true);
    }
}

void NForumWebpage::Awake() {
    sm_Instance = eng::Ref<NForumWebpage>(this);
}

void NForumWebpage::OnDestroy() {
    NWebViewDialog::OnDestroy();
    // A newer page may have taken sm_Instance in its Awake, so the reference is dropped only while
    // it still points here.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NForumWebpage::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        // This builder passes on just the title label and the web view; the null checks in SetUrl
        // let a page work without a hero card or an item slot.
        auto* page = root.AddComponent<NForumWebpage>();
        NWebViewDialog::BuildTitledPage(root, *page, page->m_txTitle, page->m_view);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500.0f, 320.0f, page, "OnClick_Close", "Label_Close");
    });
}
