#pragma once

#include "client/resources/NBundleSource.h"

#include <string>

// A load operation's hold on one bundle: it asks the installed bundle source how the bundle stands and gives
// the operation's reference back once.
class NBundleHold {
public:
    explicit NBundleHold(std::string bundleName) : m_Name(std::move(bundleName)) {}

    const std::string& Name() const { return m_Name; }
    // Waiting also while no bundle source is installed.
    NBundleSource::State Query(std::string& error) const;
    void Release();

private:
    std::string m_Name;
    bool m_Released = false;
};
