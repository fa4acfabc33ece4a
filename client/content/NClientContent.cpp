/*
 * Makes the client's screens, scenes and long-lived services known before the first scene opens.
 * Register installs the hooks, names the GUI layers and then hands builder functions to the
 * template and scene registries under fixed paths. The builders run later, when a path is
 * instantiated or a scene loads, and put the objects together in code. Scene builders find
 * templates by path, so a template has to be registered by the time a scene that uses it is built.
 * The services that last the whole run come from one scene builder, which marks them to survive
 * scene changes. Classes that build their own screens only get their static registration call
 * here.
 */
#include "client/content/NClientContent.h"

#include "client/app/NApplication.h"
#include "client/app/NAudioManager.h"
#include "client/app/NDontDestoryManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/app/NLogoManager.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/app/NShaderConstants.h"
#include "client/app/NSoundClips.h"
#include "client/base/NConfigManager.h"
#include "client/base/NDestory.h"
#include "client/base/NDontDestroy.h"
#include "client/base/NPartyTrackManager.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NGameDamageGui.h"
#include "client/battle/NGameLog.h"
#include "client/battle/screen/NBuffIcon.h"
#include "client/battle/screen/NBuffPresentGui.h"
#include "client/battle/screen/NSkillCoolGui.h"
#include "client/battle/screen/NSkillLockGui.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/battle/units/macro/NPanelSkillMacroDlg.h"
#include "client/content/NContentHooks.h"
#include "client/data/NBadWordManager.h"
#include "client/devtools/console/NCheatDlg.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "client/tutorial/cutscene/NCutSceneContent.h"
#include "client/tutorial/showcase/NShowcaseManager.h"
#ifdef NCLIENT_DEVELOPER_TOOLS
#include "client/devtools/debug/NSceneDebugSyncGui.h"
#endif
#include "client/app/NAdWebPage.h"
#include "client/app/NPacthManager.h"
#include "client/app/NUserTermsDlg.h"
#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/screen/NWealthChargeMsgBoxGui.h"
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NLoadingBlockGui.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV2.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/gui/NPopupBlackMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/gui/NRewardNotice.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/gui/NTooltip.h"
#include "client/gui/NYNMessageBox.h"
#include "client/gui/NYNMessageBoxV2.h"
#include "client/guild/NRtGuildManager.h"
#include "client/guild/economy/NGuildEconomyTemplates.h"
#include "client/guild/members/NGuildMemberObjectGui.h"
#include "client/guild/members/NPanelGuildManagementDlg.h"
#include "client/guild/members/NPanelGuildMemberDetailDlg.h"
#include "client/guild/members/NPanelGuildMemberDlg.h"
#include "client/guild/members/NPanelGuildMemberOptDlg.h"
#include "client/guild/members/NPanelGuildMemberSelectDlg.h"
#include "client/guild/members/NPanelGuildNoticeDlg.h"
#include "client/guild/records/NGuildLogGui.h"
#include "client/guild/records/NGuildRankFrameGui.h"
#include "client/guild/records/NGuildRankRewardGui.h"
#include "client/guild/records/NGuildRewardObjectGui.h"
#include "client/guild/records/NPanelGuildAttendDlg.h"
#include "client/guild/records/NPanelGuildCommonRewardDlg.h"
#include "client/guild/records/NPanelGuildCommonRewardHelpDlg.h"
#include "client/guild/records/NPanelGuildRankDlg.h"
#include "client/guild/records/NPanelMyGuildRankDlg.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/heroes/NForumWebpage.h"
#include "client/heroes/NHeroGradeSelectDlg.h"
#include "client/heroes/NPanelAccountSkillInfoGui.h"
#include "client/heroes/NPanelAccountSkillListGui.h"
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"
#include "client/heroes/NPanelPlayerAbilityGuiDlg.h"
#include "client/heroes/NPanelSkillMacroHelpDlg.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/detail/NCardInfoDlg.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/heroes/detail/NHeroChangeInfoDlg.h"
#include "client/heroes/detail/NHeroDetailItemFrameGui.h"
#include "client/heroes/detail/NHeroDetailManager.h"
#include "client/heroes/detail/NPanelCardEmotionDlg.h"
#include "client/heroes/detail/NPanelHeroDetailDlg.h"
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"
#include "client/heroes/grade/NComposeChoice.h"
#include "client/heroes/grade/NComposeFreeTicketPopup.h"
#include "client/heroes/grade/NComposeResultDlg.h"
#include "client/heroes/grade/NHeroComposeManager.h"
#include "client/heroes/grade/NHeroSealPresentManager.h"
#include "client/heroes/grade/NHeroSpecialComposeManager.h"
#include "client/heroes/grade/NPromoteManager.h"
#include "client/heroes/grade/NPromotePresentManager.h"
#include "client/heroes/grade/NTranscendCheckGui.h"
#include "client/heroes/grade/NTranscendManager.h"
#include "client/heroes/growth/NCardLevelUpManager.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhancePresentManager.h"
#include "client/heroes/growth/NEnhanceResultDlg.h"
#include "client/heroes/growth/NSkillEnhanceManager.h"
#include "client/heroes/growth/NSuccessorManager.h"
#include "client/items/books/NBookCharDetailManager.h"
#include "client/items/books/NBookChoiceDlg.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/books/NCollectionDlg.h"
#include "client/items/books/NGameBooksManager.h"
#include "client/items/books/NItemBookManager.h"
#include "client/items/books/NSceneEvolutionDetailManager.h"
#include "client/items/books/NSpecialBooksManager.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/items/costumes/NCostumeSetManager.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/crafting/NItemAmplifyProtectionGui.h"
#include "client/items/crafting/NItemCombineInfoDlg.h"
#include "client/items/crafting/NItemCombineManager.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/items/crafting/NItemMakeManager.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/items/dialogs/NOkCelebrationBox.h"
#include "client/items/dialogs/NOkMessageBoxV3.h"
#include "client/items/dialogs/NPanelGetItemDlgGui.h"
#include "client/items/dialogs/NPanelItemTableDlg.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/items/screens/NItemDecompositionChoiseGui.h"
#include "client/items/screens/NItemDecompositionReusltGui.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/items/screens/NItemGradeSelectDlg.h"
#include "client/items/screens/NItemManager.h"
#include "client/items/screens/NRuneManager.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/lobby/NLobbyContent.h"
#include "client/lobby/NMessageBoxAppQuit.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NCostumeInven.h"
#include "client/model/modes/NAdventureInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/model/modes/NDailyInven.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/model/modes/NQuestInven.h"
#include "client/model/modes/NRaidInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/modes/NStoryInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/model/modes/NTempleInven.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/model/social/NFriendInven.h"
#include "client/model/social/NNoticeBoardInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/model/social/NPostInven.h"
#include "client/modes/NPanelAdvForceClearResultDlg.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdvRolling.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/modes/adventure/NAdventureGameContinueCountDlg.h"
#include "client/modes/adventure/NAdventureGameContinueDlg.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NPanelAdvClearTicketPopup.h"
#include "client/modes/adventure/NPanelEpicDungeonRewardGui.h"
#include "client/modes/adventure/NPanelRepeatRewardGui.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/modes/arena/NArenaManager.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/modes/challenge/NChallengeRewardNoticeGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"
#include "client/modes/challenge/NSceneChallengeTierGui.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NSceneVisitRootGui.h"
#include "client/modes/invade/NVisitHeroManager.h"
#include "client/modes/practice/NPracticeManager.h"
#include "client/modes/quest/NQuestManager.h"
#include "client/modes/raid/NPanelRaidRewardGui.h"
#include "client/modes/raid/NRaidManager.h"
#include "client/modes/raid/NRaidRewardGui.h"
#include "client/modes/roadtrial/NRoadTrialManager.h"
#include "client/modes/story/NStoryManager.h"
#include "client/modes/survival/NSurvivalManager.h"
#include "client/modes/survival/NSurvivalRewardNoticeGui.h"
#include "client/modes/temple/NTempleManager.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/net/login/NNickNameLoginDlg.h"
#include "client/net/login/NOkSLVBox.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NRegistManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/platform/NEventWebpage.h"
#include "client/net/platform/NMessageBoxReview.h"
#include "client/net/platform/NNotification.h"
#include "client/net/platform/NPermissionGui.h"
#include "client/net/platform/NPermissionManager.h"
#include "client/net/platform/NPlatformManager.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NPopupManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/shop/birthday/NBirthdayAgreementDlg.h"
#include "client/shop/birthday/NBirthdayRewardDlg.h"
#include "client/shop/birthday/NBirthdaySetDlg.h"
#include "client/shop/lottery/NLotteryManager.h"
#include "client/shop/packages/NPackageCrmGui.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/shop/packages/NPackageLimitCrmGui.h"
#include "client/shop/packages/NPackageProductLimit.h"
#include "client/shop/packages/screen/NShopPackageManager.h"
#include "client/shop/packages/sevenday/NPackage7DayDlg.h"
#include "client/shop/packages/sevenday/NPackage7DayRubyDlg.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "client/shop/screens/NMessageBoxGoShop.h"
#include "client/shop/screens/NMessageBoxGuestCash.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "client/shop/screens/NShopChoiceDlg.h"
#include "client/shop/screens/NShopManager.h"
#include "client/shop/screens/NWealthBuyGui.h"
#include "client/shop/screens/NYNRubyMessageBox.h"
#include "client/shop/summon/NSummonShopManager.h"
#include "client/social/NChatManager.h"
#include "client/social/NTutoLive3DGui.h"
#include "client/social/achievements/NAchieveDetailDlgGui.h"
#include "client/social/achievements/NAchieveDlgGui.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/attendance/NAttendanceDlg.h"
#include "client/social/chat/NChatGetInfoFormGui.h"
#include "client/social/chat/NChatMessengerFormGui.h"
#include "client/social/chat/NPanelChannelWindow.h"
#include "client/social/chat/NPanelChatGMNoticeGui.h"
#include "client/social/chat/NPanelChatSimpleNoticeGui.h"
#include "client/social/coindozer/NCoinDozerManager.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NAttendence7DayGui.h"
#include "client/social/events/pages/NEventAdventStage.h"
#include "client/social/events/pages/NEventAttendanceDlg.h"
#include "client/social/events/pages/NEventAttendanceGui.h"
#include "client/social/events/pages/NEventBingGoGui.h"
#include "client/social/events/pages/NEventBurning.h"
#include "client/social/events/pages/NEventChargeStep.h"
#include "client/social/events/pages/NEventCoinDozerGui.h"
#include "client/social/events/pages/NEventCollection.h"
#include "client/social/events/pages/NEventDiceGui.h"
#include "client/social/events/pages/NEventExpeditionGui.h"
#include "client/social/events/pages/NEventIntentionPointGui.h"
#include "client/social/events/pages/NEventJoin.h"
#include "client/social/events/pages/NEventRouletteGui.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "client/social/events/pages/NEventSpecialMeritGui.h"
#include "client/social/events/pages/NEventThresholdPage.h"
#include "client/social/events/pages/NEventWeekAttribute.h"
#include "client/social/friends/NFriendManager.h"
#include "client/social/friends/NUserInfoDlg.h"
#include "client/social/help/NHelpInven.h"
#include "client/social/help/NHelpRootGui.h"
#include "client/social/notices/NNotifyObjGui.h"
#include "client/social/post/NPostBoxGui.h"
#include "client/social/post/NPostHeroChoiceGui.h"
#include "client/social/post/NPostItemChoiceGui.h"
#include "client/social/post/NPostSendMessage.h"
#include "client/social/post/NPostSendSelect.h"
#include "client/social/web/NEventPromotionWebpage.h"
#include "client/social/web/NGameNoticeWebPage.h"
#include "client/social/web/NReviewPage.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/Hooks.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"
#include "engine/video/VideoPlayer.h"

#include <array>
#include <filesystem>
#include <string>

namespace {

// Makes a child camera for a single GUI layer. The layer number is used twice: the object is
// placed on it, and the culling mask has only that bit set, so a layer 5 would give 1u << 5 = 32
// and the camera would draw nothing from other layers. The number must lie between 0 and 31 to fit
// the mask. The new object belongs under root; the two calls below do not keep the returned
// pointer.
eng::SceneObject* GuiCameraObject(const char* name, int layer, float depth, eng::SceneObject* root) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    object->SetLayer(layer);
    auto* camera = object->AddComponent<eng::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    // The near plane lies behind the camera, which an orthographic view allows. The camera is not
    // moved from its root, so widgets at its own z are 10 units inside either plane; with a near
    // plane in front of it they would be cut away.
    camera->SetNearClipPlane(-10.0f);
    camera->SetFarClipPlane(10.0f);
    camera->SetCullingMask(1u << layer);
    camera->SetDepth(depth);
    object->AddComponent<eng::GuiCamera>();
    return object;
}

// Fills the template registry with the pieces that are not tied to one game mode. An inline
// builder receives a root that already exists and only adds components and children to it, so
// nothing appears until a path is instantiated. The first half builds its templates in place; the
// second half calls classes that do it themselves. Register adds many more of that second kind
// later.
void RegisterTemplates() {
    // Every screen's GUI: the root, its camera and the popup camera above it.
    NObjectTemplate::Register(NClientContent::kUiRootPath, "", [](eng::SceneObject& root) {
        // Both cameras hang under this root, so the whole GUI goes away with one object. They use
        // the layer numbers that Register names "UI" and "GuiPopup". The third named layer,
        // kGuiPlayerLayer, gets no camera from this template, so widgets placed on it are not
        // drawn by either of these two.
        root.SetName("UI Root");
        root.AddComponent<eng::GuiRoot>();
        GuiCameraObject("UI Camera", NClientContent::kUiLayer, 1.0f, &root);
        GuiCameraObject("UI Camera Popup", NClientContent::kGuiPopupLayer, 2.0f, &root);
    });
    // The session is a template rather than an object written into one scene because its path is
    // used in several places: the persistent scene's builder instantiates it, and the logo and
    // patch managers are given the same path.
    NObjectTemplate::Register(NClientContent::kSessionPath, "Default",
                              [](eng::SceneObject& root) { root.AddComponent<NSession>(); });
    NObjectTemplate::Register(NClientContent::kClickEffectPath, "UI", [](eng::SceneObject& root) {
        // The effect limits its own life to half a second. m_RealTime makes that real time, so a
        // paused or slowed game clock does not leave old click marks on the screen.
        auto* life = root.AddComponent<NDestory>();
        life->m_RealTime = true;
        life->m_LifeTime = 0.5f;
    });
    // An empty builder is enough where only a bare object is wanted: the path still has a template
    // to be found, and whoever instantiates it gets the root with nothing added.
    NObjectTemplate::Register("Prefabs/UI/Etc/Eff_gui_caption", "UI", [](eng::SceneObject&) {});
    for (auto [path, clip] : {std::pair{NClientContent::kLogoVarentoPath, "logo_varento"},
                              std::pair{NClientContent::kLogoKelvoaPath, "logo_kelvoa"}}) {
        // The builder outlives this pass of the loop, so the clip name is copied into a string and
        // captured by value. Each logo template keeps its own name that way.
        std::string clipName = clip;
        NObjectTemplate::Register(path, "UI", [clipName](eng::SceneObject& root) {
            auto* gui = root.AddComponent<NGuiBase>();
            gui->m_DisableEff = true;
            // The name and the length travel together, and both logos use the same kLogoSeconds. A
            // clip of another length would need its own value in the list the loop runs over.
            root.AddComponent<eng::VideoPlayer>()->SetClip({clipName, NClientContent::kLogoSeconds});
            // The surface the clip plays on, over the whole screen: what a player (and a dump) sees of it.
            eng::SceneObject::Create("Video", &root)
                ->AddComponent<eng::GuiWidget>()
                ->SetDimensions(1280, 720);
        });
    }
    // The fade: one black image over the screen and a loading indicator, alike for every publisher.
    for (const char* path : {"Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab.prefab",
                             "Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab_TW.prefab",
                             "Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab_JP.prefab"}) {
        // All three paths get this same builder, so a caller that picks the path by publisher
        // finds a template in each case and sees the same fade. A change made here reaches all of
        // them.
        NObjectTemplate::Register(path, "", [](eng::SceneObject& root) {
            auto* fade = root.AddComponent<NScreenFadeGui>();
            auto* image = eng::SceneObject::Create("Image", &root)->AddComponent<eng::GuiWidget>();
            // The video and advert pictures are laid out at 1280 by 720. A square of 4096 is far
            // larger, so the fade still covers the edges on a display that is wider or taller than
            // that shape.
            image->SetDimensions(4096, 4096);
            // The image list and the colour list get one entry each: the single image and its
            // opaque black. An image added to one list should bring its colour to the other, so
            // that both keep the same length.
            fade->m_FadeImageList.emplace_back(image);
            fade->m_FadeColorList.push_back(eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
            // The fade reaches the loading indicator through this reference and not by the child's
            // name. The indicator is a child of the fade's root, so it is removed together with
            // it.
            fade->m_LoadingScreen = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Loading", &root));
        });
    }
    // The loading screens' advert, per publisher: a rolling panel holding the newcomer's picture and the
    // ordinary one, each named after its template, which shows the one the tutorial phase calls for.
    const std::array<std::pair<const char*, const char*>, 3> adverts{{
        {NConstants::NAdTuto_Path, NConstants::NAd_Path},
        {NConstants::NAdTuto_Path_Tarn, NConstants::NAd_Path_Tarn},
        {NConstants::NAdTuto_Path_Kelvoa, NConstants::NAd_Path_TW},
    }};
    // Three pairs with two paths each make six Register calls. Both paths of a pair get the same
    // builder, so whichever one a loading screen asks for, the object holds both pictures and the
    // choice between them is left to the rolling component.
    for (const auto& [tutoPath, ordinaryPath] : adverts) {
        // stem() drops the folders and the last extension:
        // "Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab_TW.prefab" would give
        // "NScreenFadeGuiPreFab_TW". The result becomes the sprite name in the advert atlas, so
        // renaming one of these template paths also changes the sprite that has to exist there.
        const std::string tutoPicture = std::filesystem::path(tutoPath).stem().string();
        const std::string picture = std::filesystem::path(ordinaryPath).stem().string();
        for (const char* path : {tutoPath, ordinaryPath}) {
            // Both names are locals of one pass of the outer loop, and the builder runs after that
            // pass has ended, so they are captured by value. Capturing them by reference would
            // leave the builder with dangling strings.
            NObjectTemplate::Register(path, "UI", [tutoPicture, picture](eng::SceneObject& root) {
                auto* rolling = root.AddComponent<NAdvRolling>();
                // This helper is called only while the builder runs, so it may hold root by
                // reference. It returns a reference to the new child, which the caller stores in
                // one of the two picture lists.
                auto addPicture = [&root](const char* name, const std::string& sprite) {
                    eng::SceneObject* object = eng::SceneObject::Create(name, &root);
                    auto* image = object->AddComponent<eng::GuiSprite>();
                    image->SetAtlasName("Advert");
                    image->SetSpriteName(sprite);
                    image->SetDimensions(1280, 720);
                    return eng::Ref<eng::SceneObject>(object);
                };
                // The list decides when a picture is shown: the ordinary one goes to m_AdvList and
                // the newcomer's to m_AdvTuto. Swapping them would still build without complaint
                // but show each group of players the other's advert.
                rolling->m_AdvList.push_back(addPicture("Adv", picture));
                rolling->m_AdvTuto.push_back(addPicture("AdvTuto", tutoPicture));
            });
        }
    }
    // Over every widget of the GUI camera, catching every touch while a fade-out runs.
    NObjectTemplate::Register(NScreenFadeGui::kScreenBlockPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiPanel>()->SetDepth(10000);
        auto* block = root.AddComponent<eng::GuiWidget>();
        block->SetDimensions(8192, 8192);
        // The collider is what makes the widget take touches. Without it the block would lie over
        // the screen and still let them through to the buttons below. Its 8192 units a side are
        // twice the fade image's, so no touch lands beside it.
        block->SetCollider(true);
    });
    // Message boxes, wait boxes and notices register their own templates next to their code.
    NOkMessageBox::RegisterTemplate();
    // The paths and builders of these templates live in the classes themselves, so a renamed path
    // or a changed layout is edited there. What this list adds is the call: a dialog that is not
    // registered here, in Register or by one of the classes they call has no template to open.
    NPanelRaidRewardGui::RegisterTemplate();
    NRaidRewardGui::RegisterTemplate();
    NOkMessageBoxV2::RegisterTemplate();
    NOkMessageBoxV4::RegisterTemplate();
    NYNMessageBox::RegisterTemplate();
    NOkSLVBox::RegisterTemplate();
    NMessageBoxAppQuit::RegisterTemplate();
    NYNMessageBoxV2::RegisterTemplate();
    NMessageBoxYesNo::RegisterTemplate();
    NPopupMessageBox::RegisterTemplate();
    NPopupMessageBoxScreenCover::RegisterTemplate();
    NPopupNoTouchBox::RegisterTemplate();
    NPopupBlackMessageBox::RegisterTemplate();
    NNotice::RegisterTemplate();
    NTooltip::RegisterTemplates();
    NPanelGetItemDlgGui::RegisterTemplate();
    NRewardNotice::RegisterTemplate();
    NShaderConstants::RegisterTemplate();
    NLoadingBlockGui::RegisterTemplates();
    // The patch scene hands NSceneLoadingRootGui::kPatchPath to its manager as the main GUI, so
    // this call must have run by the time that scene is built.
    NSceneLoadingRootGui::RegisterTemplates();

    NOkMessageBoxV3::RegisterTemplate();
    NOkCelebrationBox::RegisterTemplate();
    // The death temple's season-end notice, which its season-reward answer pushes on any screen.
    NSurvivalRewardNoticeGui::RegisterTemplate();

    // The account road's screens: terms, page screen, review prompt.
    NUserTermsDlg::RegisterTemplate();
    NPermissionGui::RegisterTemplate();
    NNickNameLoginDlg::RegisterTemplate();
    NWebPage::RegisterTemplate();
    NAdWebPage::RegisterTemplate();
    NMessageBoxReview::RegisterTemplate();
    NGameOptionGui::RegisterTemplate();
    // The path comes from the lobby's root and not from the panel, so the lobby and the template
    // agree on one constant. Changing the constant moves both; passing another path here would
    // leave the lobby asking for a template that this call did not register.
    NPanelAccountSkillListGui::RegisterTemplate(NSceneLobbyRootGui::kAccountSkillPath);
    NSceneTitleRootGui::RegisterTemplate();

    // The shop's price box.
    NYSPriceDlg::RegisterTemplate();
    // The ruby price box.
    NYNRubyMessageBox::RegisterTemplate();
}

// Gives the scene manager the builders of the start-up scenes: the permission check, the
// persistent services, the logos and the patch, followed by the registration scenes. The Scene
// argument is left unnamed because the builders do not need it; SceneObject::Create is called
// without a parent for the top objects. Anything looked up inside a builder is looked up when the
// scene is built and not while this function runs.
void RegisterScenes() {
    eng::SceneManager::Register(NClientContent::kFirstScenePath, [](eng::Scene&) {
        // The first scene holds nothing but the permission manager. The persistent services are
        // built by the next scene's builder, so code that runs in this one cannot count on the
        // session, the data tables or the stores.
        eng::SceneObject::Create("NPermissionManager")->AddComponent<NPermissionManager>();
    });
    eng::SceneManager::Register(NClientContent::kDontDestoryScenePath, [](eng::Scene&) {
        // Most services below follow this pattern: create an object, add the service, then add
        // NDontDestroy so that later scene changes leave it alive. A new service without some such
        // step would be gone after the next scene. The session is kept in another way, by a direct
        // DontDestroyOnLoad call.
        eng::SceneObject* loader = eng::SceneObject::Create("AssetLoader");
        loader->AddComponent<AssetLoader>();
        loader->AddComponent<NDontDestroy>();
        eng::SceneObject* constants = eng::SceneObject::Create("NConstants");
        auto* sceneConstants = constants->AddComponent<NConstants>();
        // The click effect is found by path, which works because RegisterTemplates has filled the
        // registry long before this scene is built. The constants object then carries the template
        // for the rest of the run, so screens need no lookup of their own.
        sceneConstants->m_GlobalClickEffect = NObjectTemplate::Find(NClientContent::kClickEffectPath);
        // This lookup has to stay inside the builder. The path belongs to NBattleContent, whose
        // Register runs after RegisterScenes; a lookup made while the scenes are being registered
        // would come before it.
        sceneConstants->NPlayerPrefab = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
        // The glow the main camera draws when the bloom setting is on.
        sceneConstants->BloomMaterial = std::make_shared<eng::Material>("MobileBloom", "Hidden/MobileBloom");
        constants->AddComponent<NDontDestroy>();
        // The saved settings apply themselves at wake, before any screen plays a sound.
        eng::SceneObject* config = eng::SceneObject::Create("NConfigManager");
        config->AddComponent<NConfigManager>();
        config->AddComponent<NDontDestroy>();
        eng::SceneObject* audio = eng::SceneObject::Create("NAudioManager");
        audio->AddComponent<NAudioManager>();
        audio->AddComponent<NDontDestroy>();
        // The application object: the device's back key, the background and foreground, the service-info
        // reactions.
        eng::SceneObject* application = eng::SceneObject::Create("NApplication");
        application->AddComponent<NApplication>();
        application->AddComponent<NDontDestroy>();

        // The game data tables live for the whole run; the patch scene starts their load.
        eng::SceneObject* data = eng::SceneObject::Create("NDataManager");
        // Adding the component only makes the tables' owner exist. Until the patch scene has
        // started the load, code that runs earlier must be ready to find no data.
        data->AddComponent<NDataManager>();
        data->AddComponent<NDontDestroy>();
        // The forbidden-word filter: names and texts the player writes are refused or starred by it; the
        // slang table loads on its first use.
        eng::SceneObject* badWords = eng::SceneObject::Create("NBadWordManager");
        badWords->AddComponent<NBadWordManager>();
        badWords->AddComponent<NDontDestroy>();

        // The entry popup queue keeps entries for the stages of later scenes.
        eng::SceneObject* popups = eng::SceneObject::Create("NPopupManager");
        popups->AddComponent<NPopupManager>();
        popups->AddComponent<NDontDestroy>();
        // The session wakes with the first scene: the start-up manager's first frame reads it, and that
        // manager is never the current one from whose session path a missing session would be made.
        if (std::optional<NObjectTemplate> session = NObjectTemplate::Find(NClientContent::kSessionPath)) {
            // Two things can be missing: the template, tested above, and the object, tested here.
            // The direct call on the object does the work that the NDontDestroy component does for
            // the other services.
            if (eng::SceneObject* object = session->Instantiate()) {
                object->DontDestroyOnLoad();
            }
        }
        eng::SceneObject::Create("NDontDestoryManager")->AddComponent<NDontDestoryManager>();
        // The advertising tracker: started once, told of the account's level 5 and the first clears of
        // stages 6 and 7 (it keeps its object itself).
        eng::SceneObject::Create("NPartyTrackManager")->AddComponent<NPartyTrackManager>();

        // The login road's persistent services: service info, sign-in, notices and the account's stores.
        eng::SceneObject* login = eng::SceneObject::Create("NLoginServices");
        // These services share one object, so the single NDontDestroy added at the end keeps the
        // whole group alive. A new store needs only its AddComponent line here. In return they
        // live and die together: destroying this object would remove sign-in, the stores and the
        // chat at once.
        login->AddComponent<NSLVSystemManager>();
        login->AddComponent<NPlatformLoginManager>();
        // The alert box whose buttons run the actions of callers that are not scene components (the bundle
        // downloads' retry question), with the run's community-page flag the lobby reads.
        login->AddComponent<NPlatformManager>();
        // The device's push token and the reminders the game leaves as it goes to the background.
        login->AddComponent<NNotification>();
        login->AddComponent<NNotifyInven>();
        login->AddComponent<NNoticeBoardInven>();
        login->AddComponent<NHelpInven>();
        login->AddComponent<NUserInstance>();
        login->AddComponent<NGuildInven>();
        login->AddComponent<NNetBuffInven>();
        // The stage record sits among the persistent stores and not in a battle scene, so a
        // loading scene can reach it before the battle exists. The preview battle's loading reads
        // NStageInstance::sm_Instance while it registers its loads, and goes on with a null stage
        // row if there is none.
        login->AddComponent<NStageInstance>();
        login->AddComponent<NInAppBillingManager>();
        login->AddComponent<NAchieveInven>();
        login->AddComponent<NCollectionInven>();
        login->AddComponent<NEventInven>();
        // The game modes' stores live for the whole run too, so their answers reach them from any screen.
        login->AddComponent<NAdventureInven>();
        login->AddComponent<NCrystalInven>();
        login->AddComponent<NChallengeInven>();
        login->AddComponent<NQuestInven>();
        login->AddComponent<NTempleInven>();
        login->AddComponent<NRoadTrialInven>();
        login->AddComponent<NInvadeInven>();
        login->AddComponent<NStoryInven>();
        login->AddComponent<NSurvivalInven>();
        login->AddComponent<NRaidInven>();
        login->AddComponent<NInfiniteInven>();
        login->AddComponent<NDailyInven>();
        login->AddComponent<NMercenaryInven>();
        login->AddComponent<NVisitInven>();
        login->AddComponent<NRepeatGameInven>();
        // The chat manager is kept with the stores, so it carries on through scene changes. The
        // chat windows are templates that Register adds separately, and they are made when they
        // are opened.
        login->AddComponent<NChatManager>();
        login->AddComponent<NetManager>();
        login->AddComponent<NPostInven>();
        login->AddComponent<NFriendInven>();
        login->AddComponent<NCostumeInven>();
        login->AddComponent<NDontDestroy>();
        // This comes last in the builder, after NPlatformLoginManager and the other login services
        // have been added, so none of them is still to be created when the sign-in requests are
        // connected.
        NSession::ConnectSignInRequests();
    });
    eng::SceneManager::Register(NClientContent::kLogoScenePath, [](eng::Scene&) {
        // The result of Find is used directly, so the UI root must be registered before this scene
        // loads. Register sees to that by calling RegisterTemplates ahead of RegisterScenes, and
        // both before any scene is opened.
        NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
        eng::SceneObject* videoCamera = eng::SceneObject::Create("Video Camera");
        // The videos get a camera apart from the two in the UI root. It keeps the default
        // settings, and the manager receives a reference to its object, so the manager can reach
        // it without searching the scene by name.
        videoCamera->AddComponent<eng::Camera>();
        auto* manager = eng::SceneObject::Create("NLogoManager")->AddComponent<NLogoManager>();
        // The manager is given paths and not finished objects. They must be the same constants
        // under which RegisterTemplates registered the session and the two logos, or the manager
        // would ask for templates that do not exist.
        manager->m_SessionPath = NClientContent::kSessionPath;
        manager->m_VideoCam = eng::Ref<eng::SceneObject>(videoCamera);
        manager->m_Varento_Path = NClientContent::kLogoVarentoPath;
        manager->m_Kelvoa_Path = NClientContent::kLogoKelvoaPath;
    });
    eng::SceneManager::Register(NClientContent::kPatchScenePath, [](eng::Scene&) {
        // The patch scene builds a GUI root of its own. The template adds nothing that keeps the
        // root across a scene change, so the one from the logo scene is not carried over.
        NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
        auto* manager = eng::SceneObject::Create("NPacthManager")->AddComponent<NPacthManager>();
        // A missing session would be made from the current manager's path. With the persistent
        // scene built first the session already exists, and the path is there for a start that did
        // not go that way.
        manager->m_SessionPath = NClientContent::kSessionPath;
        manager->m_MainGuiPath = NSceneLoadingRootGui::kPatchPath;
    });
    // The registration-loading and registration scenes with the nickname dialog.
    NRegistManager::RegisterScenes();
}

}  // namespace

// Runs before the first scene opens, and again for a further test case. The stages have a fixed
// order: empty and refill the hook lists, name the layers, register the sounds, then the shared
// templates, the start-up scenes and the single classes. It opens no screen itself; the calls make
// paths known and connect code, and objects follow when a scene loads or a path is instantiated.
void NClientContent::Register() {
    // A second registration (the next test case) starts from empty hook lists.
    eng::HookList::ClearAll();
    // The installers must follow ClearAll, which would otherwise throw away what they have just
    // added. Without the clearing, a second call of Register would add the same hooks again and an
    // event would run them twice.
    NContentHooks::InstallApp();
    NContentHooks::InstallGui();
    NContentHooks::InstallData();
    NContentHooks::InstallModel();
    NContentHooks::InstallBattle();
    NContentHooks::InstallHeroItemNet();
    NContentHooks::InstallTradeNet();
    NContentHooks::InstallNet();
    NContentHooks::InstallModeNet();
    NContentHooks::InstallChatNet();
    NContentHooks::InstallChatScreens();
    // The developer hooks are installed whatever the build. Only the debug scene near the end of
    // this function depends on NCLIENT_DEVELOPER_TOOLS.
    NContentHooks::InstallDevtools();
    NContentHooks::InstallNotices();
    NContentHooks::InstallBooks();
    NContentHooks::InstallSocialNet();
    NContentHooks::InstallShopNet();
    NContentHooks::InstallShopPackages();
    NContentHooks::InstallGuildScreens();
    NContentHooks::InstallGuildMemberScreens();
    // The tutorial reaches into several areas, so its hooks are split over six installers:
    // network, screens, scene changes, lobby, stage map and adventure. A tutorial step that does
    // not react is best traced from the installer of the area it happens in.
    NContentHooks::InstallTutorialNet();
    NContentHooks::InstallTutorialScreens();
    NContentHooks::InstallTutorialSceneChanges();
    NContentHooks::InstallTutorialLobbyElements();
    NContentHooks::InstallTutorialStageMap();
    NContentHooks::InstallTutorialAdventureElements();
    NContentHooks::InstallGuildWarScreens();
    NContentHooks::InstallCutScenes();
    NContentHooks::InstallGuildEconomyScreens();
    NContentHooks::InstallGuildLabScreens();
    NContentHooks::InstallFeatureRooms();
    // Ties the layer numbers to names. This stands before RegisterTemplates because both forms are
    // in use there: GuiCameraObject takes the numbers, while the registrations pass names such as
    // "UI". A new GUI layer needs its name here and a camera whose mask includes its number.
    eng::Layers::Define(kUiLayer, "UI");
    eng::Layers::Define(kGuiPopupLayer, "GuiPopup");
    eng::Layers::Define(kGuiPlayerLayer, "GuiPlayer");
    // Before the templates and scenes, which take their sounds from the clip registry.
    NSoundClips::Register();
    // Templates come before scenes because scenes are built out of them. The builders would find
    // them in either order, as they run later, but both registries have to be filled before the
    // first scene loads.
    RegisterTemplates();
    RegisterScenes();
    // Lobby, battle and cut scenes have gathering classes of their own with the same kind of
    // Register call. Content of those areas that is not listed in this function should be looked
    // for there first.
    NLobbyContent::Register();
    NBattleContent::Register();
    NCutSceneContent::Register();
    NShowcaseManager::RegisterScenes();
    // From here the managers of the game modes and of the larger screens add their scenes, one
    // call for each manager. The scene's path and builder are kept with the manager, so this list
    // does not change when a scene's content does. It changes when a scene is added or removed.
    NAdventureManager::RegisterScene();
    NStoryManager::RegisterScene();
    NQuestManager::RegisterScene();
    NTempleManager::RegisterScene();
    NDailyDungeonManager::RegisterScene();
    NInfiniteSelectManager::RegisterScene();
    NRaidManager::RegisterScene();
    NRoadTrialManager::RegisterScene();
    NArenaManager::RegisterScene();
    NSurvivalManager::RegisterScene();
    NPracticeManager::RegisterScene();
    NRtHeroManager::RegisterScene();
    NRtGuildManager::RegisterScene();
    NDetailManager::RegisterScene();
    NHeroDetailManager::RegisterScene();
    NItemTradeManager::RegisterScene();
    NGameBooksManager::RegisterScene();
    NBookCharDetailManager::RegisterScene();
    NSceneEvolutionDetailManager::RegisterScene();
    NSpecialBooksManager::RegisterScene();
    NCostumeManager::RegisterScene();
    NCostumeSetManager::RegisterScene();
    NItemBookManager::RegisterScene();
    NItemManager::RegisterScene();
    NRuneManager::RegisterScene();
    NTranscendCheckGui::RegisterTemplate();
    // Hero grade: the transcend and compose stages with their presentations, and the compose dialogs.
    NTranscendManager::RegisterScene();
    NHeroComposeManager::RegisterScene();
    // The three compose dialogs are templates, while composing itself is a scene. They can
    // therefore be opened over another screen, as the lobby does with the choice dialog through
    // the callable set just below.
    NComposeChoice::RegisterTemplate();
    NComposeFreeTicketPopup::RegisterTemplate();
    NComposeResultDlg::RegisterTemplate();
    // The lobby's root holds a static callable, and this line fills it, so the lobby's side needs
    // to know only that something can be opened. It is assigned and not appended, so registering a
    // second time replaces it and the dialog still opens once. The lambda captures nothing and
    // stays valid for the whole run.
    NSceneLobbyRootGui::sm_OpenComposeChoice = [] { NComposeChoice::OpenComposeChoice(); };
    NEnhanceManager::RegisterScene();
    NCardLevelUpManager::RegisterScene();
    NPanelHeroDetailDlg::RegisterTemplate();
    NCardInfoDlg::RegisterTemplate();
    NSkillEnhanceManager::RegisterScene();
    NEnhancePresentManager::RegisterScene();
    NPromoteManager::RegisterScene();
    NPromotePresentManager::RegisterScene();
    NItemMakeManager::RegisterScene();
    NItemCombineManager::RegisterScene();
    NDevilCrystalManager::RegisterScene();
    NFriendManager::RegisterScene();
    NSummonShopManager::RegisterScene();
    NShopManager::RegisterScene();
    NShopPackageManager::RegisterScene();
    NPackage7DayDlg::RegisterTemplate();
    NPackage7DayRubyDlg::RegisterTemplate();
    NChallengeManager::RegisterScene();
    NInvadeManager::RegisterScene();
    // Despite the word Scene in its name this is a template: the GUI root of the visit screens.
    // NSceneChallengeTierGui further down is another of this kind. The registration call, and not
    // the class name, tells which registry a class belongs to.
    NSceneVisitRootGui::RegisterTemplate();
    NVisitHeroManager::RegisterScene();
    NLotteryManager::RegisterScenes();
    NItemEnhanceManager::RegisterScene();
    NCardPotentialManager::RegisterScene();
    NSuccessorManager::RegisterScene();
    NHeroSpecialComposeManager::RegisterScene();
    NHeroSealPresentManager::RegisterScene();
    NCoinDozerManager::RegisterScene();
    // The scene registrations end above, apart from the developer scene near the end. What follows
    // are almost only templates: widgets and dialogs that are instantiated by path on top of
    // whatever scene is running.
    NGameDamageGui::RegisterTemplate();
    // The preview battle's loading scene preloads the wave goal by NWavePurposeGui::kPath,
    // together with the two gauges of NVitalGauge, because it has no mode screens that would keep
    // their bundle loaded. A change to those paths has to be followed in its list as well.
    NWavePurposeGui::RegisterTemplate();
    NGameLog::RegisterTemplate();
    NChallengeRewardNoticeGui::RegisterTemplate();
    NPanelChallengeSelectMatchDetailGui::RegisterTemplate();
    NSceneChallengeTierGui::RegisterTemplate();
    NPanelAdvForceClearResultDlg::RegisterTemplate();
    NAdventureGameContinueDlg::RegisterTemplate();
    NAdventureGameContinueCountDlg::RegisterTemplate();
    NPanelRepeatRewardGui::RegisterTemplate();
    NStartCrystalDungeonDlg::RegisterTemplate();
    NStartAdventureGameDlg::RegisterTemplate();
    NPanelAdvClearTicketPopup::RegisterTemplate();
    NAchieveRewardResultDlg::RegisterTemplate();
    NAchieveDlgGui::RegisterTemplate();
    NAchieveDetailDlgGui::RegisterTemplate();
    NAdventureSchoolDlgGui::RegisterTemplate();
    NPostItemChoiceGui::RegisterTemplate();
    NPostHeroChoiceGui::RegisterTemplate();
    NAttendanceDlg::RegisterTemplate();
    NPostBoxGui::RegisterTemplate();
    NPostSendSelect::RegisterTemplate();
    NPostSendMessage::RegisterTemplate();
    // The event dialog and the event pages are registered apart from each other. A new kind of
    // page needs its own line in this group, and the line for the dialog does not cover it.
    NEventDlg::RegisterTemplate();
    NEventJoin::RegisterTemplate();
    NAttendence7DayGui::RegisterTemplate();
    NEventBurning::RegisterTemplate();
    NEventShopPageSupport::RegisterTemplates();
    // This class and the next have no header named after them in the list of includes; their
    // declarations come in through a header with another name. Keep that in mind before removing
    // an event header that looks unused.
    NEventShopTotalCash::RegisterTemplate();
    NEventChargeBonus::RegisterTemplate();
    NEventWeekAttribute::RegisterTemplates();
    NEventDiceGui::RegisterTemplates();
    NEventSpecialMeritGui::RegisterTemplates();
    NEventCollection::RegisterTemplates();
    NEventCoinDozerGui::RegisterTemplate();
    NEventRouletteGui::RegisterTemplates();
    NEventBingGoGui::RegisterTemplates();
    NEventAttendanceGui::RegisterTemplate();
    NEventAttendanceDlg::RegisterTemplate();
    NEventExpeditionGui::RegisterTemplates();
    NEventIntentionPointGui::RegisterTemplates();
    NEventAdventStage::RegisterTemplates();
    NEventChargeStep::RegisterTemplates();
    NOkPriceDlg::RegisterTemplate();
    NMessageBoxGoShop::RegisterTemplate();
    NMessageBoxGuestCash::RegisterTemplate();
    NSellRewardGui::RegisterTemplate();
    // The gauges have one path for the player's units and one for the enemy's,
    // NVitalGauge::kUserPath and kEnemyPath, and a single call covers the class. The icons and
    // skill overlays after it belong to the same battle screen.
    NVitalGauge::RegisterTemplates();
    NBuffIcon::RegisterTemplates();
    NSkillCoolGui::RegisterTemplates();
    NSkillLockGui::RegisterTemplates();
    NBuffPresentGui::RegisterTemplates();
    // Item screens: the item table, the decomposition choice and result, the equip list.
    NPanelItemTableDlg::RegisterTemplate();
    NItemDecompositionChoiseGui::RegisterTemplate();
    NItemDecompositionReusltGui::RegisterTemplate();
    NItemGradeSelectDlg::RegisterTemplate();
    NItemEquipGui::RegisterTemplate();
    NHeroDetailItemFrameGui::RegisterTemplate();
    // Item crafting.
    NItemCombineInfoDlg::RegisterTemplate();
    NpanelAwakenItemGui::RegisterTemplate();
    NItemAmplifyProtectionGui::RegisterTemplate();
    // Hero growth screens: the enhance result an enhance finished during a battle shows, and the growth
    // change dialog the level-up, potential and successor screens end with.
    NEnhanceResultDlg::RegisterTemplate();
    NHeroChangeInfoDlg::RegisterTemplates();
    // Hero screen, books and collections.
    NHeroGradeSelectDlg::RegisterTemplate();
    NPanelAccountSkillInfoGui::RegisterTemplate();
    NPanelDeckAbilityGuiDlg::RegisterTemplate();
    NPanelPlayerAbilityGuiDlg::RegisterTemplate();
    NPanelSkillMacroDlg::RegisterTemplate();
    NPanelSkillMacroHelpDlg::RegisterTemplate();
    NCollectDlg::RegisterTemplate();
    NCollectionDlg::RegisterTemplate();
    NBookChoiceDlg::RegisterTemplate();
    // Filled in the same way as sm_OpenComposeChoice: the lobby calls the static function object,
    // and the dialog's own static method does the opening. Until Register has reached these lines
    // the two callables are not set by this function, so the lobby must not be opened earlier.
    NSceneLobbyRootGui::sm_OpenBookChoice = [] { NBookChoiceDlg::OpenBookChoice(); };
    NSceneLobbyRootGui::sm_OpenShopChoice = [] { NShopChoiceDlg::OpenShopChoice(); };
    NCostumeObjGui::RegisterTemplate();
    // Hero detail dialogs: emotions, back story, skill-stone extraction.
    NPanelCardEmotionDlg::RegisterTemplates();
    NPanelHeroSkillStoneExtractionDlg::RegisterTemplate();
    // Shop, guild and social screens that the item and troop screens open.
    NExchangeWealthDlg::RegisterTemplate();
    NWealthChargeMsgBoxGui::RegisterTemplate();
    NWealthBuyGui::RegisterTemplate();
    NSkipWealthDlg::RegisterTemplate();
    // The birthday dialogs before a real-money purchase, and the birthday gift's.
    NBirthdayAgreementDlg::RegisterTemplate();
    NBirthdaySetDlg::RegisterTemplate();
    NBirthdayRewardDlg::RegisterTemplate();
    // The offer popup, its product widgets and the limited-time rows.
    NPackageDlg::RegisterTemplate();
    NPackageCrmGui::RegisterTemplate();
    NPackageLimitCrmGui::RegisterTemplate();
    NPackageProductLimit::RegisterTemplate();
    NForumWebpage::RegisterTemplate();
    // The chat forms and the channel window are templates and not part of a scene, so they can be
    // opened wherever the player is. The chat manager behind them is one of the persistent
    // services, and it stays when a window goes away with its scene.
    NChatGetInfoFormGui::RegisterTemplate();
    NChatMessengerFormGui::RegisterTemplate();
    NPanelChannelWindow::RegisterTemplate();
    // The console's item browser: no screen opens it; a developer scene or a test does.
    NCheatDlg::RegisterTemplate();
#ifdef NCLIENT_DEVELOPER_TOOLS
    // The include at the top stands under the same macro. The two guards have to change together:
    // with only this one removed, a build without the developer tools would not know the class.
    NSceneDebugSyncGui::RegisterScene();
#endif
    NPanelChatSimpleNoticeGui::RegisterTemplate();
    NPanelChatGMNoticeGui::RegisterTemplate();
    NUserInfoDlg::RegisterTemplate();
    NGuildMemberObjectGui::RegisterTemplate();
    NPanelGuildMemberDlg::RegisterTemplate();
    NPanelGuildMemberOptDlg::RegisterTemplate();
    NPanelGuildManagementDlg::RegisterTemplate();
    NGuildLogGui::RegisterTemplate();
    NGuildRewardObjectGui::RegisterTemplate();
    NPanelGuildCommonRewardDlg::RegisterTemplate();
    NPanelGuildCommonRewardHelpDlg::RegisterTemplate();
    NPanelGuildAttendDlg::RegisterTemplate();
    // This dialog has no header of its own name among the includes either, so its declaration
    // arrives with another one. The attendance dialog and its help are still two templates, each
    // with its own call.
    NPanelGuildAttendHelpDlg::RegisterTemplate();
    NPanelGuildNoticeDlg::RegisterTemplate();
    NPanelGuildMemberSelectDlg::RegisterTemplate();
    NPanelGuildMemberDetailDlg::RegisterTemplate();
    // A free function and not a static method: the guild economy registers its templates as a
    // group behind this one name. A new economy dialog belongs in that function and not in this
    // list.
    RegisterGuildEconomyTemplates();
    NGuildRankFrameGui::RegisterTemplate();
    NPanelMyGuildRankDlg::RegisterTemplate();
    NPanelGuildRankDlg::RegisterTemplate();
    NGuildRankRewardGui::RegisterTemplate();
    NNotifyObjGui::RegisterTemplate();
    // The general page screen, NWebPage, is registered in RegisterTemplates along with the account
    // screens. These four have templates of their own, so a change to the general page's
    // registration does not replace theirs.
    NEventWebpage::RegisterTemplate();
    NEventPromotionWebpage::RegisterTemplate();
    NGameNoticeWebPage::RegisterTemplate();
    NReviewPage::RegisterTemplate();
    NHelpRootGui::RegisterTemplate();
    // Adventure stage drops and the crystal-dungeon result.
    NAdventureDropItemDlgGui::RegisterTemplate();
    NPanelEpicDungeonRewardGui::RegisterTemplate();
    NTutoLive3DGui::RegisterTemplates();
    // The tutorial is registered in two places: its hooks by the InstallTutorial calls near the
    // top, and its manager's templates here at the end. A change that adds both a reaction and a
    // screen has to touch both.
    NTutorialManagerGui::RegisterTemplates();
}
