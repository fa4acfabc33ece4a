#pragma once

#include "client/resources/NBundleSource.h"

// The loader's own bundle source: the loaded-bundle registry, manifest and bundle cache of AssetLoader's
// bundle system, seen through the interface the load operations use. The loader installs it when it wakes
// unless another source is installed.
class NBundleRegistry : public NBundleSource {
public:
    static NBundleRegistry& Instance();

    bool HasManifest() const override;
    std::vector<std::string> AllBundleNames() const override;
    std::vector<std::string> AllDependencies(std::string_view bundleName) const override;
    bool IsLoaded(std::string_view bundleName) const override;
    void Retain(std::string_view bundleName) override;
    void Release(std::string_view bundleName) override;
    void ReleaseByName(const std::vector<std::string>& bundleNames) override;
    State Query(std::string_view bundleName, std::string& error) const override;
    // Only the templates a loaded bundle lists: its data files are read with ReadData.
    bool Provides(std::string_view bundleName, std::string_view assetPath) const override;
    std::optional<std::string> ReadData(std::string_view bundleName,
                                        std::string_view assetPath) const override;
    eng::Task Collect(std::string bundleName) override;
    void Reset() override;
    void Update() override;
};
