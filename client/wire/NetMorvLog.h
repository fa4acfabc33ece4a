#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// The regional publisher's device and login log; it rides inside the publisher credential, never filled here.
struct NetMorvLog {
    std::int16_t os = 0;
    std::string platform;
    std::string userID;
    std::string account;
    std::string mac;
    std::string ip;
    std::string device_model;
    std::string device_system;
    std::string device_ram;
    std::string idfa;
    std::string device_id;

    ENG_RECORD(NetMorvLog, ENG_FIELD(os), ENG_FIELD(platform), ENG_FIELD(userID), ENG_FIELD(account),
               ENG_FIELD(mac), ENG_FIELD(ip), ENG_FIELD(device_model), ENG_FIELD(device_system),
               ENG_FIELD(device_ram), ENG_FIELD(idfa), ENG_FIELD(device_id))
};
