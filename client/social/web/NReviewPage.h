#pragma once

#include "client/net/platform/NWebViewDialog.h"

#include <string>

// The publisher's game-review page in the game's web view.
class NReviewPage : public NWebViewDialog {
    ENG_CLASS(NReviewPage, NWebViewDialog)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NReviewPage.prefab";
    // The page's live and test addresses (path "gamereview") are settings of the deployment.
    static constexpr const char* kLiveUrlSetting = "N_GAME_REVIEW_URL_LIVE";
    static constexpr const char* kTestUrlSetting = "N_GAME_REVIEW_URL_TEST";

    static inline eng::Ref<NReviewPage> sm_Instance;

    // Pushes the dialog on the current manager and points it at the review page.
    static void OpenReviewPage();
    void OpenReviewURL();
    // The page's address: the live base on the live service, the test base otherwise; empty when the base
    // is not an http(s) address.
    static std::string ReviewUrl();

    void Awake() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NReviewPage, ENG_OP(OpenReviewURL))
