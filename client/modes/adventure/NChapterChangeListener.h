#pragma once

// What a map screen offers the chapter-change transition that covers it: asking for the new chapter's
// information and building the chapter once it may be shown.
class NChapterChangeListener {
public:
    virtual ~NChapterChangeListener() = default;
    // Sends the chapter's information request when it is due; false when nothing was sent, so the chapter
    // builds at once.
    virtual bool RequestChapterChangeInfo() = 0;
    // The cover has ended (covered) and the chapter may be built; the screen then plays the uncover.
    virtual void OnNotify_ChapterChangePresent(bool covered, bool skipIn) = 0;
};
