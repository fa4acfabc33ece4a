#pragma once

#include "client/net/session/ISender.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One snapshot buffer to post, with the handlers of its answer and of its failure.
class FBSender : public ISender {
public:
    std::vector<std::uint8_t> SendData;
    std::string PacketName;
    std::string HostUrl;
    std::function<void(const std::vector<std::uint8_t>&)> RecvHandler;
    // Called with the error text when the post fails; the answer handler then never runs.
    std::function<void(const std::string&)> FailHandler;
};
