#include "scenutil/core/ratings.h"

#include "data/leader.h"
#include "data/unitrecord.h"
#include "platform/random.h"
#include "scenutil/core/textcells.h"

#include <algorithm>
#include <cstdint>

namespace scurran {

namespace {

const char* const kRowNames[kRatingRows] = {"Morale",     "Experience", "Rally",
                                            "InfCommand", "ArmCommand", "ArtCommand"};
// The highest value stored: morale 95, experience 140, rally 100; the
// command ratings fill their byte.
const int kCaps[kRatingRows] = {95, 140, 100, 255, 255, 255};

struct RowValue {
    bool on = false;
    long low = 0;
    int32_t spread = 0; // high - low as typed; 0: fixed
};

// The low value held to the cap, the draw over the whole typed range added,
// and the sum held to the cap: a high typed past the cap still draws from
// its full spread.
int Draw(const RowValue& row, int cap) {
    const long value =
        std::min(row.low, long(cap)) + (row.spread > 0 ? RandomBelow(row.spread) : 0);
    return int(std::min(value, long(cap)));
}

} // namespace

std::string AdjustNationRatings(RatingChoice& choice) {
    const std::optional<long> typed = ReadWholeNumber(Trimmed(choice.nation));
    const long nation = std::clamp(typed.value_or(0L), 0L, 99L);
    RowValue rows[kRatingRows];
    for (int r = 0; r < kRatingRows; ++r) {
        RatingEntry& entry = choice.rows[r];
        if (!entry.on) continue;
        const std::optional<long> low = ReadWholeNumber(Trimmed(entry.low));
        if (!low || *low < 0) return std::string(kRowNames[r]) + " Min Value is not an integer";
        long high = *low;
        if (entry.range) {
            const std::optional<long> h = ReadWholeNumber(Trimmed(entry.high));
            if (!h || *h < 0) return std::string(kRowNames[r]) + " Max Value is not an integer";
            high = *h;
        }
        if (high <= *low) {
            entry.high = std::to_string(*low);
            entry.range = false;
            high = *low;
        }
        // Both values are whole 32-bit numbers of 0 or more: the spread fits.
        rows[r] = {true, *low, static_cast<int32_t>(high - *low)};
    }
    if (nation == 0) return {};
    for (UnitRecord& u : gUnit) {
        if (u.inUse == 0 || u.nation != nation) continue;
        if (rows[kRatingMorale].on)
            u.morale = static_cast<uint8_t>(Draw(rows[kRatingMorale], kCaps[kRatingMorale]));
        if (rows[kRatingExperience].on)
            u.experience =
                static_cast<uint8_t>(Draw(rows[kRatingExperience], kCaps[kRatingExperience]));
    }
    // Rally first, then one pass per command rating, as the ratings draw in turn.
    for (int r : {int(kRatingRally), int(kRatingInfCommand), int(kRatingArtCommand),
                  int(kRatingArmCommand)}) {
        if (!rows[r].on) continue;
        for (LeaderRecord& l : gLeader) {
            if (l.inUse == 0 || l.titleNation != nation) continue;
            const auto value = static_cast<uint8_t>(Draw(rows[r], kCaps[r]));
            if (r == kRatingRally) l.rally = value;
            if (r == kRatingInfCommand) l.infantryCommand = value;
            if (r == kRatingArtCommand) l.artilleryCommand = value;
            if (r == kRatingArmCommand) l.armourCommand = value;
        }
    }
    return {};
}

} // namespace scurran
