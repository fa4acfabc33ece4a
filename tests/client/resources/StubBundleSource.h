/*
 * Implements NBundleSource in memory, on top of one public map that tests fill and edit directly.
 * The queries read that map, Retain and the release calls move the counts in it, and Collect marks
 * a bundle as loaded one frame after it starts.
 */
#pragma once

#include "client/resources/NBundleSource.h"

#include <map>
#include <set>

namespace testsupport {

// A bundle registry stand-in: bundles are named up front with their dependencies and paths; a test decides
// when each is loaded or failed, and reads the reference counts.
class StubBundleSource : public NBundleSource {
public:
    // A non-empty error outranks loaded in Query. The count has no lower limit, so releasing more
    // often than retaining shows up as a negative number.
    struct Bundle {
        std::vector<std::string> dependencies;
        std::map<std::string, std::string> files;  // path -> bytes ("" for templates and scenes)
        bool loaded = false;
        std::string error;
        int references = 0;
    };
    std::map<std::string, Bundle> bundles;
    bool manifest = true;
    int collects = 0;

    bool HasManifest() const override { return manifest; }
    std::vector<std::string> AllBundleNames() const override {
        std::vector<std::string> names;
        for (const auto& [name, bundle] : bundles) {
            names.push_back(name);
        }
        return names;
    }
    // Returns the list just as the test wrote it: dependencies of dependencies are not followed,
    // and an unknown name gives an empty list.
    std::vector<std::string> AllDependencies(std::string_view name) const override {
        auto it = bundles.find(std::string(name));
        return it == bundles.end() ? std::vector<std::string>{} : it->second.dependencies;
    }
    bool IsLoaded(std::string_view name) const override {
        auto it = bundles.find(std::string(name));
        return it != bundles.end() && it->second.loaded;
    }
    // Raises the bundle and its listed dependencies by one each. Indexing creates entries, so
    // retaining an unknown name adds an empty bundle that AllBundleNames then lists.
    void Retain(std::string_view name) override {
        for (const std::string& dependency : AllDependencies(name)) {
            ++bundles[dependency].references;
        }
        ++bundles[std::string(name)].references;
    }
    void Release(std::string_view name) override {
        for (const std::string& dependency : AllDependencies(name)) {
            --bundles[dependency].references;
        }
        --bundles[std::string(name)].references;
    }
    // Unlike Release, this lowers just the given names: dependencies keep their counts and unknown
    // names are skipped.
    void ReleaseByName(const std::vector<std::string>& names) override {
        for (const std::string& name : names) {
            if (auto it = bundles.find(name); it != bundles.end()) {
                --it->second.references;
            }
        }
    }
    // An unknown bundle counts as waiting, not failed, and error is written only together with
    // State::Failed.
    State Query(std::string_view name, std::string& error) const override {
        auto it = bundles.find(std::string(name));
        if (it == bundles.end()) {
            return State::Waiting;
        }
        if (!it->second.error.empty()) {
            error = it->second.error;
            return State::Failed;
        }
        return it->second.loaded ? State::Ready : State::Waiting;
    }
    bool Provides(std::string_view name, std::string_view path) const override {
        auto it = bundles.find(std::string(name));
        return it != bundles.end() && it->second.loaded && it->second.files.contains(std::string(path));
    }
    // A file stored as "" comes back as an empty string that is present; nullopt means that the
    // bundle is not loaded or lacks the path.
    std::optional<std::string> ReadData(std::string_view name, std::string_view path) const override {
        auto it = bundles.find(std::string(name));
        if (it == bundles.end() || !it->second.loaded) {
            return std::nullopt;
        }
        auto file = it->second.files.find(std::string(path));
        return file == it->second.files.end() ? std::nullopt : std::optional<std::string>(file->second);
    }
    // The name is taken by value because the coroutine goes on after the caller's argument may be
    // gone. An error set on the bundle stays, so Query still reports it as failed afterwards.
    eng::Task Collect(std::string name) override {
        ++collects;
        co_await eng::NextFrame{};
        bundles[name].loaded = true;
    }
    // Drops the manifest only; bundles, loaded flags and counts stay readable for the test.
    void Reset() override { manifest = false; }
    void Update() override {}
};

}  // namespace testsupport
