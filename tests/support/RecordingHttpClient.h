#pragma once

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Answers every post from a script; records the posts with the unscaled time they were made.
class RecordingHttpClient : public eng::HttpClient {
public:
    struct Post {
        std::string url;
        std::string body;
        double time;
    };
    // Error text of each post in order (the last repeats); "" answers with m_Reply; "hang" never finishes.
    std::vector<std::string> m_Errors{"hang"};
    std::string m_Reply;
    std::vector<Post> m_Posts;
    std::vector<std::shared_ptr<eng::HttpTransfer>> m_Open;

    std::shared_ptr<eng::HttpTransfer> Send(const eng::HttpRequest& request) override {
        m_Posts.push_back({request.url, request.body, eng::Time::UnscaledTime()});
        auto transfer = std::make_shared<eng::HttpTransfer>(request);
        std::string error = m_Errors[std::min(m_Posts.size(), m_Errors.size()) - 1];
        if (error != "hang") {
            if (error.empty()) {
                transfer->AppendReply(m_Reply);
            }
            transfer->Complete(error);
        }
        m_Open.push_back(transfer);
        return transfer;
    }
    void Poll() override {}
    std::size_t ActiveCount() const override { return 0; }
};

}  // namespace testsupport
