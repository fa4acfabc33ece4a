// The cross-promotion store against the promotion stand-in and a scripted transport, the promotion page and
// its rows, picture downloads, and the event, notice and review web pages.
#include "client/app/NTitleManager.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/model/social/NNoticeBoardInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/app/NAdWebPage.h"
#include "client/net/platform/NGreeWebview.h"
#include "client/net/session/NSession.h"
#include "client/social/NTutoLive3DGui.h"
#include "client/social/web/NDownloadTexture.h"
#include "client/social/web/NEventPromotionObj.h"
#include "client/social/web/NEventPromotionWebpage.h"
#include "client/net/platform/NEventWebpage.h"
#include "client/social/web/NGameNoticeWebPage.h"
#include "client/social/web/NReviewPage.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTexture.h"
#include "engine/gui/GuiToggle.h"
#include "engine/net/Http.h"
#include "engine/net/HttpForm.h"
#include "engine/net/PictureDownload.h"
#include "engine/platform/LocalDevice.h"
#include "engine/platform/LocalWebView.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "testing/promotion/PromotionServer.h"
#include "tests/support/ClientTest.h"
#include "tests/support/RecordingHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Campaign = NNoticeBoardInven::PROMOTION_DATA_JSON_DATA;

// Drives the campaign store and the web pages around it without the live services. Base info fills
// m_Promotionlist, that list becomes the request form, and the answer picks from it the campaigns
// of m_PromotionAttendlist, which the promotion page shows as rows. The fixture supplies a fresh
// board, the TEST service and the key "4242:secret-part"; a test then installs a scripted client
// or points the setting at a loopback server before it triggers a request. Static members,
// settings and the installed client outlive a single test, so SetUp and TearDown reset them.
NNoticeBoardInven::LOBBYINFO_JSON_DATA BaseInfo(std::vector<Campaign> campaigns, std::int32_t stamp = 0,
                                                std::int32_t code = 0) {
    NNoticeBoardInven::LOBBYINFO_JSON_DATA info;
    info.code = code;
    info.data.emplace();
    info.data->latest_stamp = stamp;
    info.data->front_data = std::move(campaigns);
    return info;
}

// The third value is derived from the id, so Camp(7) carries 7 and 70 and no two campaigns of a
// list share either number. The default content already has a query, which matters where further
// parameters are appended to it.
Campaign Camp(std::int32_t id, std::string content = "https://promo.example/c?x=1",
              std::string banner = "https://promo.example/b.png") {
    return {id, std::move(content), id * 10, std::move(banner)};
}

class NoticeBoardTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Platform::Reset();
        eng::Settings::Main().DeleteAll();
        // The stamp is a static member, so a value stored by an earlier test would still be there
        // and the check that a stamp of 0 leaves the old one could pass or fail by test order.
        NNoticeBoardInven::m_Latest_stamp = 0;
        MakeScreen();
        m_Board = eng::SceneObject::Create("Board")->AddComponent<NNoticeBoardInven>();
        // One frame lets the new component start before a test uses it.
        eng::testing::RunFrames(1);
        m_Session = NSession::Existing();
        // A fatal check here stops SetUp before the session is dereferenced, and gtest then skips
        // the test body.
        ASSERT_NE(m_Session, nullptr);
        m_Session->SLVSelecteServer = NSession::SLVServerList::TEST;
        // The part before the colon is the player number, 4242, which may appear in forms and
        // addresses; the rest must not, and the tests below look for exactly that split.
        m_Session->SetSessoinKey("4242:secret-part");
        eng::Settings::Main().SetString(NNoticeBoardInven::kTestUrlSetting,
                                        "http://127.0.0.1:9/api/exposure/");
    }
    // The page hook can hold a lambda that captures a local of the test by reference, so it has to
    // be cleared before anything else could call it. The client and the settings go back to their
    // defaults for the same reason: they are global and the next test shares them.
    void TearDown() override {
        NNoticeBoardInven::sm_PushPromotionPage = nullptr;
        eng::Http::SetClient(nullptr);
        eng::Settings::Main().DeleteAll();
        eng::Platform::Reset();
        ClientTest::TearDown();
    }
    // The reference is taken before the move, since the unique_ptr is empty afterwards. Moving the
    // pointer does not move the object, so the reference stays good for as long as this client
    // remains installed; calling Scripted again or clearing the client ends that.
    testsupport::RecordingHttpClient& Scripted() {
        auto client = std::make_unique<testsupport::RecordingHttpClient>();
        testsupport::RecordingHttpClient& held = *client;
        eng::Http::SetClient(std::move(client));
        return held;
    }
    static std::vector<std::int32_t> Ids(const std::vector<Campaign>& list) {
        std::vector<std::int32_t> ids;
        for (const Campaign& entry : list) {
            ids.push_back(entry.campid);
        }
        return ids;
    }
    // Frames paced in real time, so that a loopback answer arrives within the wait's time-out.
    static bool RunPaced(const std::function<bool()>& done) {
        // At most 150 turns with a sleep of at least 2 ms each, so a condition that never comes
        // true costs about 300 ms or a little more before the wait gives up.
        for (int i = 0; i < 150; ++i) {
            if (done()) {
                return true;
            }
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The last turn ran a frame after its check, so the condition is asked once more; an
        // answer delivered in that frame still counts.
        return done();
    }

    NNoticeBoardInven* m_Board = nullptr;
    NSession* m_Session = nullptr;
};

// Pins the names, the order and the number of form fields. The ids keep the order of
// m_Promotionlist, so 12, 7, 30 gives "[12,7,30]" unsorted, and an empty list is sent as "[]" and
// not left out. The key "4242:secret-part" contributes 4242, while a key without a colon, or an
// empty one, contributes an empty field.
TEST_F(NoticeBoardTest, TheFormListsTheCampaignsAndOnlyThePlayerNumber) {
    struct Case {
        std::vector<Campaign> campaigns;
        std::string key;
        const char* list;
        const char* gusn;
    };
    const Case cases[] = {
        {{Camp(12), Camp(7), Camp(30)}, "4242:secret-part", "[12,7,30]", "4242"},
        {{}, "4242:secret-part", "[]", "4242"},
        // A key without ":" is all secret: nothing of it leaves.
        {{Camp(5)}, "wholekey", "[5]", ""},
        {{Camp(5)}, "", "[5]", ""},
    };
    for (const Case& c : cases) {
        m_Board->m_Promotionlist = c.campaigns;
        m_Session->SetSessoinKey(c.key);
        const eng::HttpHeaders form = m_Board->CrossPromotionForm();
        // Fatal, because the lines below index the form up to entry 3.
        ASSERT_EQ(form.size(), 4u);
        EXPECT_EQ(form[0], (std::pair<std::string, std::string>{"campIdList", c.list}));
        EXPECT_EQ(form[1].first, "ssn");
        EXPECT_EQ(form[2], (std::pair<std::string, std::string>{"otr_gusn", c.gusn}));
        EXPECT_EQ(form[3].first, "otr_deviceId");
    }
}

// The address is looked up at each call from the selected server, so a change of server takes
// effect without a new board. LIVE and TEST read their own settings, the latter filled by SetUp,
// and DEV yields an empty address.
TEST_F(NoticeBoardTest, TheEndpointFollowsTheSelectedService) {
    eng::Settings::Main().SetString(NNoticeBoardInven::kLiveUrlSetting, "https://live.example/api/exposure/");
    const std::pair<NSession::SLVServerList, std::string> cases[] = {
        {NSession::SLVServerList::LIVE, "https://live.example/api/exposure/"},
        {NSession::SLVServerList::TEST, "http://127.0.0.1:9/api/exposure/"},
        {NSession::SLVServerList::DEV, ""},
    };
    for (const auto& [server, url] : cases) {
        m_Session->SLVSelecteServer = server;
        EXPECT_EQ(NNoticeBoardInven::CrossPromotionUrl(), url);
    }
}

// Both lists are merged by campaign id and not replaced. The two base answers {7, 12} and {7, 30}
// leave 7, 12, 30, and the attend answer {7, 99} sent twice leaves a single 7, since 99 is not
// among the known campaigns.
TEST_F(NoticeBoardTest, AnswersFillTheListsOncePerCampaign) {
    bool pushed = false;
    NNoticeBoardInven::sm_PushPromotionPage = [&pushed] { pushed = true; };
    // OnBaseInfoReady goes on to post a request, so a client has to be in place first; the test
    // itself has no use for the reference.
    Scripted();
    m_Board->OnBaseInfoReady(BaseInfo({Camp(7), Camp(12)}, 3));
    m_Board->OnBaseInfoReady(BaseInfo({Camp(7), Camp(30)}, 0));
    EXPECT_EQ(Ids(m_Board->m_Promotionlist), (std::vector<std::int32_t>{7, 12, 30}));
    EXPECT_EQ(NNoticeBoardInven::GetLatestStamp(), 3) << "a stamp of 0 leaves the stored one";
    NNoticeBoardInven::CROSSPROMOTION_JSON_DATA answer;
    answer.data = std::vector<std::int32_t>{7, 99};
    m_Board->OnCrossPromotionReady(answer);
    m_Board->OnCrossPromotionReady(answer);
    EXPECT_EQ(Ids(m_Board->GetPromotionAttendlist()), (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(pushed);
    pushed = false;
    // A code other than 0 has to be checked before the data: 12 is a known campaign and would
    // otherwise be added, and the page would be pushed.
    answer.code = 4;
    answer.data = std::vector<std::int32_t>{12};
    m_Board->OnCrossPromotionReady(answer);
    EXPECT_EQ(m_Board->GetPromotionAttendlist().size(), 1u) << "a refusal changes nothing";
    EXPECT_FALSE(pushed);
    // The same rule for base info: with code 1 neither the stamp 9 nor the new campaign 40 may get
    // in.
    m_Board->OnBaseInfoReady(BaseInfo({Camp(40)}, 9, 1));
    EXPECT_EQ(NNoticeBoardInven::GetLatestStamp(), 3);
    EXPECT_EQ(m_Board->m_Promotionlist.size(), 3u);
}

// The single error text serves the whole run, so each post fails. Three failures are awaited, the
// counter goes back to 0 and the message box comes up, which leaves four posts recorded. Ten
// frames are more than the run needs, so a fifth post would show in the count.
TEST_F(NoticeBoardTest, ThreeFailuresInARowShowTheNetworkMessageAndStop) {
    testsupport::RecordingHttpClient& client = Scripted();
    client.m_Errors = {"Couldn't connect to server"};
    m_Board->OnBaseInfoReady(BaseInfo({Camp(1)}));
    eng::testing::RunFrames(10);
    EXPECT_EQ(client.m_Posts.size(), 4u) << "the fourth request is sent but not awaited";
    EXPECT_EQ(m_Board->m_TryCountCrossPromotion, 0);
    EXPECT_TRUE(NOkMessageBoxV4::sm_OkMessageBox);
}

// The counter must return to 0 on an answer and not only when the limit is reached. Failure,
// failure, answer gives three posts; if the count of 2 were kept, the next run would hit the limit
// at its first failure and show the message box.
TEST_F(NoticeBoardTest, AnAnsweredRequestEndsTheRunOfFailures) {
    testsupport::RecordingHttpClient& client = Scripted();
    client.m_Errors = {"timeout", "timeout", ""};
    client.m_Reply = R"({"code":0,"message":"ok","data":[1]})";
    m_Board->OnBaseInfoReady(BaseInfo({Camp(1)}));
    eng::testing::RunFrames(10);
    ASSERT_EQ(client.m_Posts.size(), 3u);
    EXPECT_EQ(m_Board->m_TryCountCrossPromotion, 0);
    EXPECT_EQ(m_Board->GetPromotionAttendlist().size(), 1u);
    // Two more failures count from nothing: the third request is still awaited and answered.
    client.m_Errors = {"timeout", "timeout", ""};
    // Dropping the recorded posts makes the count below cover the second run alone.
    client.m_Posts.clear();
    m_Board->QueryCrossPromotionAttend();
    eng::testing::RunFrames(10);
    EXPECT_FALSE(NOkMessageBoxV4::sm_OkMessageBox);
    EXPECT_EQ(client.m_Posts.size(), 3u);
    EXPECT_EQ(m_Board->m_TryCountCrossPromotion, 0);
}

// The transport reports no error but the JSON is cut off. That is not a failure to retry: one post
// goes out, no second one follows, and the attend list stays empty.
TEST_F(NoticeBoardTest, AnAnswerThatIsNoRecordChangesNothing) {
    testsupport::RecordingHttpClient& client = Scripted();
    client.m_Errors = {""};
    client.m_Reply = "{\"code\":0,\"data\":[1,";
    m_Board->OnBaseInfoReady(BaseInfo({Camp(1)}));
    eng::testing::RunFrames(5);
    EXPECT_EQ(client.m_Posts.size(), 1u);
    EXPECT_TRUE(m_Board->GetPromotionAttendlist().empty());
}

// The whole path over a real loopback connection, so no scripted client is installed here. The
// store lists 12, 7, 30, the service runs 12 and 30, and the attend list ends as 12, 30.
TEST_F(NoticeBoardTest, ThePromotionServiceAnswersTheFormItTakes) {
    testing_promotion::PromotionServer service;
    ASSERT_TRUE(service.Start());
    service.SetRunning({12, 30});
    // Has to come before the base info, because handling that information sends the request at
    // once, and it would go to the address set by SetUp.
    eng::Settings::Main().SetString(NNoticeBoardInven::kTestUrlSetting, service.Url());
    m_Board->OnBaseInfoReady(BaseInfo({Camp(12), Camp(7), Camp(30)}));
    ASSERT_TRUE(RunPaced([this] { return m_Board->GetPromotionAttendlist().size() == 2; }));
    EXPECT_EQ(Ids(m_Board->GetPromotionAttendlist()), (std::vector<std::int32_t>{12, 30}));
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].fields.at("campIdList"), "[12,7,30]");
    EXPECT_EQ(requests[0].fields.at("otr_gusn"), "4242");
    EXPECT_EQ(m_Board->Headers, (eng::HttpHeaders{{"Content-Type", "application/x-www-form-urlencoded"}}));
    // A refusal code and an answer that is no JSON leave the list as it is.
    for (auto fault :
         {testing_promotion::PromotionFault::ErrorCode, testing_promotion::PromotionFault::Garbage}) {
        service.SetFault(fault);
        // A rejected answer leaves nothing to wait for in the list, so the test waits until the
        // service has seen one more request and then runs a few frames for the answer to be
        // handled. The count is read before the query, or the wait could miss the change.
        const std::size_t before = service.Requests().size();
        m_Board->QueryCrossPromotionAttend();
        ASSERT_TRUE(RunPaced([&] { return service.Requests().size() > before; }));
        eng::testing::RunFrames(5);
        EXPECT_EQ(m_Board->GetPromotionAttendlist().size(), 2u);
    }
}

// Answers are the intersection of the listed and the running campaigns: from 12, 7, 30 against 7,
// 30, 44 come 7 and 30. A list that does not parse counts as empty with code 0, whereas a form
// without otr_gusn gets code 3 and no data field at all.
TEST(PromotionAnswerTest, TheServiceOffersTheListedCampaignsItRuns) {
    using testing_promotion::PromotionServer;
    EXPECT_EQ(PromotionServer::Answer({{"campIdList", "[12,7,30]"}, {"otr_gusn", "5"}}, {7, 30, 44}),
              R"({"code":0,"message":"ok","debug":"","data":[7,30]})");
    EXPECT_EQ(PromotionServer::Answer({{"campIdList", "[]"}, {"otr_gusn", "5"}}, {7}),
              R"({"code":0,"message":"ok","debug":"","data":[]})");
    EXPECT_EQ(PromotionServer::Answer({{"campIdList", "[7"}, {"otr_gusn", "5"}}, {7}),
              R"({"code":0,"message":"ok","debug":"","data":[]})");
    EXPECT_EQ(PromotionServer::Answer({{"campIdList", "[7]"}}, {7}),
              R"({"code":3,"message":"no player","debug":""})");
}

// The lists are filled directly, so no answer from the service is involved. The page takes its
// rows from the attend list, and each row sends its own banner request, hence two posts for two
// rows.
TEST_F(NoticeBoardTest, ThePromotionPageListsTheAttendListAndForgetsItselfWhenClosed) {
    m_Board->m_Promotionlist = {Camp(7), Camp(12)};
    m_Board->m_PromotionAttendlist = {Camp(12, "https://promo.example/12?a=1"), Camp(7)};
    testsupport::RecordingHttpClient& client = Scripted();
    client.m_Errors = {"hang"};
    eng::SceneObject* page = NObjectTemplate::Find(NNoticeBoardInven::kPromotionPagePath)->Instantiate();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NEventPromotionWebpage::sm_Instance);
    const auto rows = eng::World::Get().FindObjectsOfType<NEventPromotionObj>(true);
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::int32_t> shown;
    for (const NEventPromotionObj* row : rows) {
        shown.push_back(row->m_promotionData->campid);
    }
    // The search through the world gives no order to rely on, so the ids are sorted before they
    // are compared.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::int32_t>{7, 12}));
    EXPECT_EQ(client.m_Posts.size(), 2u) << "each row asks for its banner";
    eng::World::Destroy(page);
    // The page object is gone after the frame, and sm_Instance must then read as empty so that a
    // later page can take its place.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NEventPromotionWebpage::sm_Instance);
}

// The player number is cut at the colon first and escaped afterwards: "a&b=c:s" becomes "a&b=c"
// and then "a%26b%3Dc". Unescaped, the & and = would split it into extra parameters. Content with
// a file or javascript scheme opens nothing, whatever the key.
TEST_F(NoticeBoardTest, ACampaignOpensItsWebPageWithEscapedIdentifiers) {
    struct Case {
        const char* content;
        const char* key;
        const char* opened;  // empty: nothing opened
    };
    const Case cases[] = {
        {"https://promo.example/c?x=1", "4242:s", "https://promo.example/c?x=1&otr_gusn=4242&otr_deviceId="},
        {"https://promo.example/c?x=1", "nocolon", "https://promo.example/c?x=1&otr_gusn=&otr_deviceId="},
        {"https://promo.example/c?x=1", "a&b=c:s",
         "https://promo.example/c?x=1&otr_gusn=a%26b%3Dc&otr_deviceId="},
        {"file:///data/app/secret", "4242:s", ""},
        {"javascript:alert(1)", "4242:s", ""},
    };
    auto* row = eng::SceneObject::Create("Row")->AddComponent<NEventPromotionObj>();
    // A cast to a reference throws when the platform's device is of another class, so a wrong
    // setup ends the test here.
    auto& device = dynamic_cast<eng::LocalDevice&>(eng::Platform::GetDevice());
    for (const Case& c : cases) {
        m_Session->SetSessoinKey(c.key);
        row->m_promotionData->content = c.content;
        // The device keeps its list over all the cases, so each case compares against the length
        // before its own click.
        const std::size_t before = device.OpenedUrls().size();
        row->OnClick_SendEvent();
        if (c.opened[0] == '\0') {
            EXPECT_EQ(device.OpenedUrls().size(), before) << c.content;
        } else {
            ASSERT_EQ(device.OpenedUrls().size(), before + 1) << c.content;
            EXPECT_EQ(device.OpenedUrls().back(), c.opened);
        }
    }
}

// Two separate checks are at work. The scheme decides whether a request is made at all, and the
// content of the reply decides whether a picture is set: the HTML page is fetched and then
// rejected, while the local paths cause no request.
TEST_F(NoticeBoardTest, ABannerLoadsOnlyAPictureFromTheWeb) {
    testsupport::RecordingHttpClient& client = Scripted();
    client.m_Errors = {""};
    struct Case {
        const char* url;
        std::string reply;
        bool loaded;
    };
    const Case cases[] = {
        {"https://promo.example/b.png", std::string("\x89PNG\r\n\x1a\n....", 12), true},
        {"https://promo.example/b.jpg", std::string("\xff\xd8\xff\xe0..", 6), true},
        {"https://promo.example/page.html", "<html>", false},
        {"/data/local/secret.png", "", false},
        {"file:///etc/passwd", "", false},
    };
    for (const Case& c : cases) {
        eng::SceneObject* banner = eng::SceneObject::Create("Banner");
        auto* texture = banner->AddComponent<eng::GuiTexture>();
        auto* download = banner->AddComponent<NDownloadTexture>();
        client.m_Reply = c.reply;
        client.m_Posts.clear();
        download->SetURLString(c.url);
        // The request and the handling of its reply take place in frames, so the texture is
        // checked after them.
        eng::testing::RunFrames(2);
        EXPECT_EQ(client.m_Posts.size(), std::string_view(c.url).starts_with("http") ? 1u : 0u) << c.url;
        EXPECT_EQ(texture->MainPicture() != nullptr, c.loaded) << c.url;
        if (c.loaded) {
            EXPECT_EQ(texture->TextureName(), c.url);
        }
    }
    eng::HttpTransfer big(eng::HttpRequest{});
    std::string error;
    // The size limit has to be part of the request itself, so that the transfer can be held to it
    // while it runs.
    EXPECT_EQ(eng::PictureDownload::Start("https://promo.example/b.png", error)->Request().maxBytes,
              eng::PictureDownload::kMaxBytes);
}

// SetURL ignores an empty address and keeps the earlier one. A close request counts only when it
// comes from the page's own m_view: the foreign view gets false and leaves m_WillClose unset, the
// own view gets true and starts the closing.
TEST_F(NoticeBoardTest, TheEventPageKeepsItsAddressAndAnswersOnlyItsOwnWebView) {
    eng::SceneObject* object = NObjectTemplate::Find(NEventWebpage::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    NEventWebpage* page = object->GetComponent<NEventWebpage>();
    ASSERT_NE(page, nullptr);
    page->SetURL("https://event.example/1");
    page->SetURL("");
    EXPECT_EQ(page->m_url, "https://event.example/1");
    auto* other = eng::SceneObject::Create("Other")->AddComponent<NGreeWebview>();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(page->OnWebViewShouldClose(*other));
    EXPECT_FALSE(page->m_WillClose);
    auto& device = dynamic_cast<eng::LocalDevice&>(eng::Platform::GetDevice());
    page->m_LinkUrl = "https://event.example/more";
    page->OpenDetailURL();
    ASSERT_FALSE(device.OpenedUrls().empty());
    EXPECT_EQ(device.OpenedUrls().back(), "https://event.example/more");
    ASSERT_NE(page->m_view->WebView(), nullptr);
    EXPECT_TRUE(page->OnWebViewShouldClose(*page->m_view));
    // Closing is spread over frames, so the instance is checked after a generous number of them.
    eng::testing::RunFrames(120);
    EXPECT_FALSE(NEventWebpage::sm_Instance);
}

// Each new notice page takes the next entry of m_NoticeUrlList and advances m_GameNoticePage, so
// the counter reads 1 and then 2. The link button is shown for the first notice, which has a
// second address, and hidden for the second, whose address is empty.
TEST_F(NoticeBoardTest, ANoticeHiddenTodayStaysOutAndTheLastPageOpensNothing) {
    auto* notices = eng::SceneObject::Create("Notices")->AddComponent<NNotifyInven>();
    eng::testing::RunFrames(1);
    notices->OnRecvNoticeInfo({{1, "https://n/1", "https://n/1/more"}, {1, "https://n/2", ""}});
    ASSERT_EQ(notices->m_NoticeUrlList.size(), 2u);
    eng::SceneObject* first = NObjectTemplate::Find(NGameNoticeWebPage::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    NGameNoticeWebPage* page = first->GetComponent<NGameNoticeWebPage>();
    EXPECT_EQ(page->m_url, "https://n/1");
    EXPECT_TRUE(page->m_LinkURLBtn->ActiveSelf());
    EXPECT_EQ(notices->m_GameNoticePage, 1);
    // The tick has to be set before the close, because closing is where it is read and remembered
    // by address. The later list {n/1, n/2} therefore keeps n/2 alone.
    page->m_TglDontShow->Set(true);
    page->OnClick_Close();
    eng::SceneObject* second = NObjectTemplate::Find(NGameNoticeWebPage::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    NGameNoticeWebPage* next = second->GetComponent<NGameNoticeWebPage>();
    EXPECT_EQ(next->m_url, "https://n/2");
    EXPECT_FALSE(next->m_LinkURLBtn->ActiveSelf());
    EXPECT_EQ(notices->m_GameNoticePage, 2);
    // The list built later today leaves the ticked page out.
    notices->OnRecvNoticeInfo({{1, "https://n/1", ""}, {1, "https://n/2", ""}});
    ASSERT_EQ(notices->m_NoticeUrlList.size(), 1u);
    EXPECT_EQ(notices->m_NoticeUrlList[0].URL, "https://n/2");
}

// The address is built from the setting of the selected server and ends with gusn, so the end of
// the string shows that nothing of the key follows the number. The key "wholekey" has no colon and
// leaves gusn empty.
TEST_F(NoticeBoardTest, TheReviewAddressCarriesOnlyThePlayerNumber) {
    eng::Settings::Main().SetString(NReviewPage::kTestUrlSetting, "https://test.example/gamereview");
    eng::Settings::Main().SetString(NReviewPage::kLiveUrlSetting, "https://live.example/gamereview");
    const std::string test = NReviewPage::ReviewUrl();
    EXPECT_TRUE(test.starts_with("https://test.example/gamereview?lang=")) << test;
    EXPECT_NE(test.find("&ssn="), std::string::npos) << test;
    EXPECT_TRUE(test.ends_with("&gusn=4242")) << test;
    m_Session->SLVSelecteServer = NSession::SLVServerList::LIVE;
    m_Session->SetSessoinKey("wholekey");
    const std::string live = NReviewPage::ReviewUrl();
    EXPECT_TRUE(live.starts_with("https://live.example/gamereview?")) << live;
    EXPECT_TRUE(live.ends_with("&gusn=")) << live;
    // An address that is not a web address is refused as a whole, giving an empty string and not a
    // file address with parameters.
    eng::Settings::Main().SetString(NReviewPage::kLiveUrlSetting, "file:///review");
    EXPECT_EQ(NReviewPage::ReviewUrl(), "");
}

// The title and the lobby push their pages from the downloaded gui bundle: each page's template must be
// listed there, the title's event page and the popup's portraits among them.
TEST_F(NoticeBoardTest, TheSampleGuiBundleListsThePageAndPortraitTemplates) {
    std::set<std::string> listed;
    // The path is relative, so the test depends on being run from the directory that holds
    // samples. If the file cannot be opened the set stays empty and each path below is reported.
    std::ifstream in("samples/bundle/gui/bundle.templates");
    for (std::string line; std::getline(in, line);) {
        listed.insert(line);
    }
    std::vector<std::string> paths = {NAdWebPage::kPrefabPath, NEventWebpage::kPath,
                                      NGameNoticeWebPage::kPath, NReviewPage::kPath};
    paths.insert(paths.end(), NTutoLive3DGui::kLobbyPortraitPaths.begin(),
                 NTutoLive3DGui::kLobbyPortraitPaths.end());
    // A path needs both halves: a line in the bundle's list and a template that can be found by
    // that path. Both checks are non-fatal, so one run names all the missing paths.
    for (const std::string& path : paths) {
        EXPECT_TRUE(listed.count(path)) << path;
        EXPECT_TRUE(NObjectTemplate::Find(path)) << path;
    }
}

}  // namespace
