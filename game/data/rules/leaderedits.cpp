/*
 * Stores the designer's edits in a leader's record, fitting each answer to its field first. The
 * leader number is used unchecked as an index.
 */
#include "data/rules/leaderedits.h"

#include "data/leader.h"
#include "data/leadernames.h"

#include <algorithm>
#include <cstring>

void SetLeaderRating(uint16_t leader, LeaderRating rating, int answer) {
    LeaderRecord& l = gLeader[leader];
    const int highest = rating == LeaderRating::Rank ? kRanks - 1 : 255;
    // Clamped while still an int: 300 becomes 255, where a plain cast would give 44.
    const uint8_t value = uint8_t(std::clamp(answer, 0, highest));
    switch (rating) {
    case LeaderRating::Rank:
        l.rank = value;
        break;
    case LeaderRating::Rally:
        l.rally = value;
        break;
    case LeaderRating::InfantryCommand:
        l.infantryCommand = value;
        break;
    case LeaderRating::ArtilleryCommand:
        l.artilleryCommand = value;
        break;
    case LeaderRating::ArmourCommand:
        l.armourCommand = value;
        break;
    }
}

void SetLeaderName(uint16_t leader, const char* line) {
    char* name = gLeader[leader].name;
    std::memset(name, 0, sizeof gLeader[leader].name);
    // At most one byte less than the field is copied, so the cleared last byte ends the name.
    std::memcpy(name, line, strnlen(line, sizeof gLeader[leader].name - 1));
}
