// The texts of the help screen and the formation information screen: the
// six help topics with their files, titles and buttons, the formation text
// files of the orders of battle, and the page history both screens keep for
// their PREVIOUS button.
#pragma once

#include "platform/toolkit/textviewer.h"

#include <cstdint>
#include <string>

constexpr int kHelpTopics = 6;

struct HelpTopic {
    const char* title; // at the top right of the help screen
    int16_t titleX;    // its x in the 640 x 480 layout (y is 45)
    int32_t buttonId;  // the button that chooses the topic
    const char* buttonText;
    const char* buttonHelp;
};
extern const HelpTopic kHelpTopicTable[kHelpTopics];
// The topic buttons from the top down: MAIN, GAME, DEPLOY, EDITOR, PBEM,
// MAPGEN (y 75, 115, ... 275 at x 450).
extern const int kHelpButtonOrder[kHelpTopics];

// "game data/text/help000.txt" .. "help005.txt"; empty for another topic.
std::string HelpFilePath(int topic);
// "game data/text/ft012045.txt" for nation 12, formation type 45 (each
// number with at least three digits).
std::string FormationTextPath(int nation, int formation);
// True when the formation has a text (the buy list then offers its
// "Information" button).
bool FormationTextExists(int nation, int formation);
// The closing screen's quote q (1..100): "game data/text/endquote%d.txt".
std::string ClosingQuotePath(int quote);

// The page starts of a paged text: the page shown and the starts of the
// pages before it. At most kPageHistorySize pages are remembered; paging on
// beyond that forgets the oldest.
constexpr int kPageHistorySize = 2000;

struct PageHistory {
    int32_t start[kPageHistorySize] = {};
    int32_t index = 0;   // pages remembered
    int32_t current = 0; // start of the page shown

    // Back to the first page with an empty history (BEGINNING, and entry).
    void Beginning();
    // Another topic: its first page; the history stays.
    void NewTopic();
    // MORE: `next` is what the viewer returned for the page shown; nothing
    // happens unless more text follows (0 .. 999998).
    void More(int32_t next);
    // PREVIOUS: the page before; nothing on the first page.
    void Previous();
    // The page buttons: BEGINNING and PREVIOUS past the first page, MORE
    // while text follows.
    bool ShowsBeginning() const { return current > 0; }
    static bool ShowsMore(int32_t next) { return next >= 0 && next < kTextEnded; }
};
