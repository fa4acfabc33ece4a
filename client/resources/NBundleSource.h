#pragma once

#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the resource loader needs of the loaded-bundle registry and the manifest behind it. The registry of
// the bundle system implements it and installs itself with AssetLoader::SetBundleSource; tests install a
// stand-in. Bundle names are the manifest's names ("assets/bundle/gui.abdf"); asset paths are resource keys
// as the callers write them ("bundle/gui/etc/Dlg.prefab").
class NBundleSource {
public:
    // Where a bundle stands for a load operation that waits for it.
    enum class State { Waiting, Ready, Failed };

    virtual ~NBundleSource() = default;

    // A manifest is loaded: without one no key finds a bundle.
    virtual bool HasManifest() const = 0;
    // Every bundle name of the manifest, exactly as it spells them.
    virtual std::vector<std::string> AllBundleNames() const = 0;
    // The bundles the named one depends on, directly or not, in the manifest's order.
    virtual std::vector<std::string> AllDependencies(std::string_view bundleName) const = 0;

    // The bundle is registered as loaded (its name compared ignoring case).
    virtual bool IsLoaded(std::string_view bundleName) const = 0;
    // Takes one reference on the bundle and on each dependency, asking the bundle cache for the ones not
    // loaded yet (they register later with one reference).
    virtual void Retain(std::string_view bundleName) = 0;
    // Gives back one reference on each dependency and on the bundle; the last one unloads it.
    virtual void Release(std::string_view bundleName) = 0;
    // Gives back one reference of each named bundle (their dependencies keep theirs).
    virtual void ReleaseByName(const std::vector<std::string>& bundleNames) = 0;
    // Waiting while the bundle or a dependency is still loading; Failed (error receives the text) when the
    // bundle's own request failed; Ready when it is loaded, with error holding a failed dependency's text.
    virtual State Query(std::string_view bundleName, std::string& error) const = 0;

    // A loaded bundle lists the path (templates, clips and scenes come from the client's registries once
    // their bundle is loaded).
    virtual bool Provides(std::string_view bundleName, std::string_view assetPath) const = 0;
    // The bytes of a data file the loaded bundle holds under the path; nothing when it holds none.
    virtual std::optional<std::string> ReadData(std::string_view bundleName,
                                                std::string_view assetPath) const = 0;

    // Opens one bundle (with its dependencies) from the device's bundle cache and ends when it is loaded or
    // has failed; run on the loader by a resumable load that needs it.
    virtual eng::Task Collect(std::string bundleName) = 0;
    // Drops the manifest and the bundle information, so that the next loading scene fetches both again.
    virtual void Reset() = 0;
    // The registry's per-frame work (finishing bundle requests); the loader calls it before advancing its
    // load operations.
    virtual void Update() = 0;
};
