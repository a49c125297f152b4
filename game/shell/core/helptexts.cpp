/*
 * Builds the paths of the help, formation and quote texts and keeps the reader's place in a paged
 * text. PageHistory works as a stack: More pushes the start of the page being left, Previous pops
 * it.
 */
#include "shell/core/helptexts.h"

#include "platform/filehelpers.h"

#include <algorithm>
#include <cstdio>

const HelpTopic kHelpTopicTable[kHelpTopics] = {
    {"WinZrTevor HELP", 458, 100, "MAIN HELP", "Goto the main WinZrTevor help item"},
    {"PBEM HELP", 477, 101, "PBEM HELP", "Read help on PBEM procedures"},
    {"GAME HELP", 477, 102, "GAME HELP", "Read help on game play procedures"},
    {"DEPLOYMENT HELP", 450, 103, "DEPLOY HELP", "Read help on deployment"},
    {"EDITOR HELP", 472, 104, "EDITOR HELP", "Read help on scenario editor"},
    {"MAP GENERATOR HELP", 436, 105, "MAPGEN HELP", "Read help on The Random Map generator"},
};

// Values index kHelpTopicTable, so the 1 in fifth place puts PBEM below EDITOR.
const int kHelpButtonOrder[kHelpTopics] = {0, 2, 3, 4, 1, 5};

std::string HelpFilePath(int topic) {
    if (topic < 0 || topic >= kHelpTopics) return {};
    char path[40];
    std::snprintf(path, sizeof path, "game data/text/help%.3d.txt", topic);
    return path;
}

std::string FormationTextPath(int nation, int formation) {
    char path[64];
    std::snprintf(path, sizeof path, "game data/text/ft%-.3d%-.3d.txt", nation, formation);
    return path;
}

bool FormationTextExists(int nation, int formation) {
    // A size of 0 still counts as existing; only a negative one means no text.
    return GameFileSize(FormationTextPath(nation, formation).c_str()) >= 0;
}

std::string ClosingQuotePath(int quote) {
    return "game data/text/endquote" + std::to_string(quote) + ".txt";
}

void PageHistory::Beginning() {
    index = 0;
    current = 0;
}

void PageHistory::NewTopic() {
    current = 0;
}

void PageHistory::More(int32_t next) {
    if (!ShowsMore(next)) return;
    if (index >= kPageHistorySize) {
        // Full: the oldest page start makes room for the newest.
        std::copy(start + 1, start + kPageHistorySize, start);
        // The write below then fills the last place and brings index back to kPageHistorySize.
        index = kPageHistorySize - 1;
    }
    start[index++] = current;
    current = next;
}

void PageHistory::Previous() {
    if (index <= 0) return;
    // After pages starting at 0, 900 and 1700 the stack holds 0 and 900, so this returns to 900,
    // then to 0.
    current = start[--index];
}
