/*
 * Reads the clip table from the built-in text and enters each usable row in the engine's clip
 * registry. A missing or unreadable table yields 0, while a bad row costs only itself.
 */
#include "client/app/NSoundClips.h"

#include "client/base/NEncoder.h"
#include "client/resources/NBuiltinText.h"
#include "engine/audio/AudioClip.h"
#include "engine/codec/XmlTree.h"
#include "engine/core/Log.h"

#include <string>

int NSoundClips::Register() {
    std::optional<std::string> text = NBuiltinText::Load(kPath);
    if (!text) {
        return 0;
    }
    std::string error;
    std::optional<eng::XmlTree> root = eng::XmlTree::Parse(*text, &error);
    if (!root) {
        eng::Log::Error("NSoundClips: {} is not readable: {}", kPath, error);
        return 0;
    }
    int registered = 0;
    for (const eng::XmlTree& row : root->children) {
        if (row.name != "Clip") {
            continue;
        }
        const std::string* path = row.Attribute("path");
        const std::string* length = row.Attribute("length");
        const float seconds = length ? NEncoder::StrToSingle(*length) : 0.0f;
        // Written as a negated comparison so that a NaN length is refused too; a missing length
        // counts as 0 and fails the same test.
        if (!path || path->empty() || !(seconds > 0.0f)) {
            eng::Log::Error("NSoundClips: a clip of {} has no path or no length above zero ({}, {})", kPath,
                            path ? *path : "", length ? *length : "");
            continue;
        }
        const std::string* resident = row.Attribute("resident");
        // For "Sound/Bgm_Title" the last slash is at index 5, so the name is "Bgm_Title"; a path
        // without a slash is its own name.
        const std::size_t slash = path->rfind('/');
        std::string name = slash == std::string::npos ? *path : path->substr(slash + 1);
        eng::AudioClip::Register(*path, eng::AudioClip::Create(std::move(name), seconds,
                                                               resident && NEncoder::StrToBool(*resident)));
        ++registered;
    }
    return registered;
}
