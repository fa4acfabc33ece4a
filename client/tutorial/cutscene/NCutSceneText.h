#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioClip;
}

// What the director and the step screens share for typing a line: a line is split at blanks, and the first
// words are shown each followed by one blank.
namespace NCutSceneText {

std::vector<std::string> SplitWords(std::string_view text);
std::string ShownWords(const std::vector<std::string>& words, int count);
// One of the typing sounds, chosen uniformly at random, as a one-shot at the origin named after the object.
void PlayTypingSound(const std::vector<std::shared_ptr<eng::AudioClip>>& sounds, std::string_view objName);

}  // namespace NCutSceneText
