/*
 * Splits a talk line into words, joins the first of them again and plays a random typing sound,
 * with no state kept between calls.
 */
#include "client/tutorial/cutscene/NCutSceneText.h"

#include "client/app/NAudioManager.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace NCutSceneText {

// Blanks in a row, or at the end, give empty words: "a  b" becomes "a", "" and "b". An empty text
// gives one empty word, not an empty list.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string ShownWords(const std::vector<std::string>& words, int count) {
    std::string shown;
    // The clamp accepts a count below zero or beyond the end.
    const auto shownCount = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(words.size())));
    for (std::size_t i = 0; i < shownCount; ++i) {
        shown += words[i];
        shown += ' ';
    }
    return shown;
}

void PlayTypingSound(const std::vector<std::shared_ptr<eng::AudioClip>>& sounds, std::string_view objName) {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (sounds.empty() || !audio) {
        return;
    }
    const auto pick = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(sounds.size())));
    audio->Play(sounds[pick], eng::Vector3(0.0f), objName, NAudioManager::AudioKind::oneshot);
}

}  // namespace NCutSceneText
