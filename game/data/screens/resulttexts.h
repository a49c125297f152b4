// The text screens that close a battle: the battle result text of a single
// battle (one of five by the result level) and the campaign text of a
// campaign battle, both paged with the text viewer.
#pragma once

#include <cstdint>

constexpr int kMaxTextPages = 30;

struct ResultTextFile {
    int16_t code; // 1001 decisive defeat .. 1005 decisive victory
    const char* path;
    uint8_t colour;
};
extern const ResultTextFile kResultTexts[5];
extern const char* const kCampaignTextSuffixes[4]; // "in", "lo", "mv", "dv"

// Shows the result text of code 1001..1005; 1 when the player went on or the
// text cannot be shown.
int ShowBattleResultText(int16_t code);
// Shows "campaigns/camp<K><L><suffix>.txt": 1 when the caption button ended
// the screen (always 1 when exit is not allowed or nothing was shown), 0 on
// Exit.
int ShowCampaignText(int16_t kind, int16_t location, int16_t suffix, const char* caption,
                     int exitAllowed);
// The campaign text's file name into `out`; false when the kind, location
// or suffix do not make a plain file name.
bool CampaignTextPath(int16_t kind, int16_t location, int16_t suffix, char* out, unsigned size);
