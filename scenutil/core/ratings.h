// The rating adjustment of one nation of the loaded scenario: morale and
// experience of its units, rally and the three command ratings of its
// leaders, each a fixed value or a value drawn from the game's generator in
// low .. high - 1.
#pragma once

#include <string>

namespace scurran {

enum RatingRow : int {
    kRatingMorale = 0,
    kRatingExperience,
    kRatingRally,
    kRatingInfCommand,
    kRatingArmCommand,
    kRatingArtCommand,
    kRatingRows
};

// One row of the dialog as typed.
struct RatingEntry {
    bool on = true;
    std::string low = "50", high = "65";
    bool range = true;
};

struct RatingChoice {
    std::string nation = "0";
    RatingEntry rows[kRatingRows];
};

// Checks the rows and applies them. A low or high value that is no whole
// number, or is below 0, leaves every record as it was and gives the row's
// message ("Morale Min Value is not an integer"). A range whose high is not
// above its low becomes fixed: the row's high and range are updated in
// `choice` as the dialog shows them. Nation 0 changes nothing. Gives the
// message, empty when none.
std::string AdjustNationRatings(RatingChoice& choice);

} // namespace scurran
