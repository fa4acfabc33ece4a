/*
 * Holds what the shop event pages have in common: writing the period, choosing a publisher's
 * picture, leaving for another scene and building the pages' templates. The registered functions
 * share one frame, with the period on top and a single button at the bottom, and then add the
 * labels or pictures a page needs. Pages find their widgets through the references set here, so a
 * template and its page class must change together.
 */
#include "client/social/events/pages/NEventShopPageSupport.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/NEventPage.h"
#include "client/social/events/pages/NEventCardShop.h"
#include "client/social/events/pages/NEventFirstRubyPurchase.h"
#include "client/social/events/pages/NEventLimitCard.h"
#include "client/social/events/pages/NEventSaleAgainSummon.h"
#include "client/social/events/pages/NEventShopAppointCharm.h"
#include "client/social/events/pages/NEventShopPlusOne.h"
#include "client/social/events/pages/NEventShopRateUp.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace {

eng::Ref<eng::GuiLabel> Label(eng::SceneObject& root, const char* name, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, name, y));
}

eng::Ref<eng::SceneObject> Picture(eng::SceneObject& root, const char* name) {
    return eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, name, 0.0f, 120.0f));
}

// The page's component with its period label on top and its one button at the bottom.
template <class Page>
Page& AddPage(eng::SceneObject& root, const char* buttonName, const char* operation) {
    // Page can be any component with an m_TxEventTime label. The operation is passed by name, so
    // it has to match one in that page's operation list.
    auto* page = root.AddComponent<Page>();
    page->m_TxEventTime = Label(root, "TxEventTime", 250.0f);
    NMessageBoxSlots::AddButton(root, buttonName, 0.0f, -200.0f, page, operation, "Label_Shortcut");
    return *page;
}

template <class Page>
void AddPictures(eng::SceneObject& root, Page& page) {
    // Works for any page with these three members, without a common base class for them.
    page.m_ImgAd = Picture(root, "ImgAd");
    page.m_ImgAd_Kelvoa = Picture(root, "ImgAd_Kelvoa");
    page.m_ImgAd_Tarn = Picture(root, "ImgAd_Tarn");
}

}  // namespace

namespace NEventShopPageSupport {

void WritePeriod(eng::GuiLabel* label, const NetEventInfo* info) {
    // Either pointer may be null, so callers can pass a label reference's content straight in; the
    // label then keeps its text.
    if (label && info) {
        label->SetText(NEventPage::PeriodWithHours(*info));
    }
}

void ShowPublisherPicture(eng::SceneObject* common, eng::SceneObject* kelvoa, eng::SceneObject* tarn) {
    // The pictures are hidden first, so a repeated call cannot leave two showing. Without a
    // session they stay hidden.
    for (eng::SceneObject* picture : {common, kelvoa, tarn}) {
        if (picture) {
            picture->SetActive(false);
        }
    }
    const NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    // A publisher other than the two named gets the common picture. If the chosen picture is null
    // nothing is shown, as there is no fall back to the common one.
    eng::SceneObject* shown = session->m_publisher == NSession::Publisher::Kelvoa ? kelvoa
                              : session->m_publisher == NSession::Publisher::Tarn ? tarn
                                                                                  : common;
    if (shown) {
        shown->SetActive(true);
    }
}

void ChangeScene(NSceneStage stage, bool closeWindow) {
    // The scene change is asked for before the window closes, and the two are independent: without
    // a manager the window still closes if asked to.
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(stage);
    }
    if (closeWindow) {
        if (NEventDlg* dlg = NEventDlg::sm_Instance.Get()) {
            dlg->OnClick_Close();
        }
    }
}

void RegisterTemplates() {
    NObjectTemplate::Register(NEventFirstRubyPurchase::kPath, "UI", [](eng::SceneObject& root) {
        // AddPage returns the new component, so the one extra label is stored directly on it.
        AddPage<NEventFirstRubyPurchase>(root, "Btn_Shotcut", "OnClick_Shotcut").m_TxEventDesc =
            Label(root, "TxEventDesc", 100.0f);
    });
    NObjectTemplate::Register(NEventSaleAgainSummon::kPath, "UI", [](eng::SceneObject& root) {
        AddPage<NEventSaleAgainSummon>(root, "Btn_Shotcut", "OnClick_Shotcut").m_TxEventDesc =
            Label(root, "TxEventDesc", 100.0f);
    });
    NObjectTemplate::Register(NEventShopRateUp::kPath, "UI", [](eng::SceneObject& root) {
        AddPage<NEventShopRateUp>(root, "Btn_Shotcut", "OnClick_Shotcut");
    });
    NObjectTemplate::Register(NEventShopPlusOne::kPath, "UI", [](eng::SceneObject& root) {
        AddPage<NEventShopPlusOne>(root, "Btn_Shotcut", "OnClick_Shotcut");
    });
    NObjectTemplate::Register(NEventLimitCard::kPath, "UI", [](eng::SceneObject& root) {
        NEventLimitCard& page = AddPage<NEventLimitCard>(root, "Btn_Shop", "OnClick_Shop");
        page.m_lbNeedCount = Label(root, "lbNeedCount", 50.0f);
        page.m_lbRewardHero = Label(root, "lbRewardHero", 0.0f);
        AddPictures(root, page);
    });
    for (int number = 0; number < 3; ++number) {
        // The paths count from 1 and the event numbers from 0, so number 0 belongs to
        // NEventCardShop1 and number 2 to NEventCardShop3.
        const std::string path = "bundle/gui/event/NEventCardShop" + std::to_string(number + 1) + ".prefab";
        // The number is captured by value, because the function may run after the loop is over,
        // when a reference to it would dangle.
        NObjectTemplate::Register(path, "UI", [number](eng::SceneObject& root) {
            NEventCardShop& page = AddPage<NEventCardShop>(root, "Btn_Shop", "OnClick_Shop");
            page.m_EventNum = number;
            AddPictures(root, page);
        });
    }
    NObjectTemplate::Register(NEventShopAppointCharm::kPath, "UI", [](eng::SceneObject& root) {
        NEventShopAppointCharm& page = AddPage<NEventShopAppointCharm>(root, "Btn_Shop", "OnClick_Shop");
        page.m_lbTitle = Label(root, "lbTitle", 200.0f);
        page.m_lbDesc01 = Label(root, "lbDesc01", 150.0f);
        page.m_lbNeedCount = Label(root, "lbNeedCount", 50.0f);
        page.m_lbRewardCharm = Label(root, "lbRewardCharm", 0.0f);
        // The order matters: NEventShopAppointCharm::Start shows the picture whose index equals
        // the publisher's number, so a reordered or inserted name would show another publisher's
        // advert.
        for (const char* name : {"AdImg_Varento", "AdImg_Kelvoa", "AdImg_Tarn"}) {
            page.m_AdImgs.push_back(Picture(root, name));
        }
    });
}

}  // namespace NEventShopPageSupport
