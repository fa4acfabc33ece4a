/*
 * Passes a hold's query and its single release to whichever bundle source AssetLoader has at the
 * time of the call.
 */
#include "client/resources/NBundleHold.h"

#include "client/resources/AssetLoader.h"

NBundleSource::State NBundleHold::Query(std::string& error) const {
    NBundleSource* source = AssetLoader::BundleSource();
    return source ? source->Query(m_Name, error) : NBundleSource::State::Waiting;
}

void NBundleHold::Release() {
    if (m_Released) {
        return;
    }
    // Set before the source is looked up, so a release with no source installed also counts as
    // given.
    m_Released = true;
    if (NBundleSource* source = AssetLoader::BundleSource()) {
        source->Release(m_Name);
    }
}
