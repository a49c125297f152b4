// The designer's edits of units, leaders and victory objectives with no
// screen: answers held to what a field holds, the locations that share an
// armour value, the objective's flag moving with it, and each named field
// reaching its own byte of the record.
#include "data/leader.h"
#include "data/leadernames.h"
#include "data/maprecords.h"
#include "data/rules/leaderedits.h"
#include "data/rules/objectiveedits.h"
#include "data/rules/unitedits.h"
#include "data/scenario.h"
#include "data/tests/unittestsupport.h"
#include "data/unitrecord.h"

#include <cstddef>
#include <cstring>
#include <set>
#include <string>

namespace {

class RecordEdits : public BattleTest {};

TEST_F(RecordEdits, AUnitsCostIsHeldTo999) {
    const int unit = MakeUnit(0, 1);
    // Negative answers end at the upper bound, not at 0, just as if they were read as unsigned
    // 16-bit numbers: -1 would be 65535, which is above 999.
    const struct {
        int16_t answer, cost;
    } cases[] = {{0, 0}, {450, 450}, {999, 999}, {1000, 999}, {-1, 999}, {-32768, 999}};
    for (const auto& c : cases) {
        SetUnitCost(int16_t(unit), c.answer);
        EXPECT_EQ(gUnit[unit].cost, c.cost) << c.answer;
    }
}

TEST_F(RecordEdits, ArmourReachesTheLocationAndItsTwinOnly) {
    const int unit = MakeUnit(0, 1);
    // A twin of -1 means the location stands alone. Where a twin is given, as with 1 and 2, one
    // call must change both locations and leave the rest at the fill value.
    const struct {
        int location, twin;
        std::set<int> changed;
    } cases[] = {{0, -1, {0}}, {1, 2, {1, 2}}, {5, 6, {5, 6}}, {8, -1, {8}}};
    for (const auto& c : cases) {
        // The fill of 7 differs from both 40 and 90, so a write to a wrong location shows up, and
        // refilling keeps one case's armour out of the next.
        std::memset(gUnit[unit].armour, 7, sizeof gUnit[unit].armour);
        SetUnitSteelArmour(int16_t(unit), c.location, c.twin, 40);
        // The heat value goes in second, so if it spilled into the HE, AP or sabot columns, 90
        // would stand there instead of 40.
        SetUnitHeatArmour(int16_t(unit), c.location, c.twin, 90);
        for (int l = 0; l < kArmourLocations; ++l) {
            const bool changed = c.changed.count(l) > 0;
            const uint8_t* a = gUnit[unit].armour[l];
            for (int ammo : {kAmmoHe, kAmmoAp, kAmmoSabot})
                EXPECT_EQ(a[ammo], changed ? 40 : 7) << c.location << " at " << l;
            EXPECT_EQ(a[kAmmoHeat], changed ? 90 : 7) << c.location << " at " << l;
        }
    }
}

TEST_F(RecordEdits, EachUnitByteWritesItsOwnField) {
    const struct {
        UnitByte field;
        std::size_t offset;
    } cases[] = {
        {UnitByte::Speed, offsetof(UnitRecord, speed)},
        {UnitByte::SwimSpeed, offsetof(UnitRecord, swimSpeed)},
        {UnitByte::Size, offsetof(UnitRecord, size)},
        {UnitByte::Radio, offsetof(UnitRecord, radio)},
        {UnitByte::Men, offsetof(UnitRecord, men)},
        {UnitByte::Experience, offsetof(UnitRecord, experience)},
        {UnitByte::Morale, offsetof(UnitRecord, morale)},
        {UnitByte::FireControl, offsetof(UnitRecord, fireControl)},
        {UnitByte::RangeFinder, offsetof(UnitRecord, rangeFinder)},
        {UnitByte::Stabiliser, offsetof(UnitRecord, stabiliser)},
        {UnitByte::RateOfFire, offsetof(UnitRecord, rateOfFire)},
        {UnitByte::Vision, offsetof(UnitRecord, vision)},
        {UnitByte::SmokeRounds, offsetof(UnitRecord, smokeRounds)},
        {UnitByte::SmokeDischarger, offsetof(UnitRecord, smokeDischarger)},
        {UnitByte::LoadCost, offsetof(UnitRecord, loadCost)},
        {UnitByte::LiftCapacity, offsetof(UnitRecord, liftCapacity)},
        {UnitByte::ProtectedCarrier, offsetof(UnitRecord, protectedCarrier)},
        {UnitByte::Survivability, offsetof(UnitRecord, survivability)},
    };
    const int unit = MakeUnit(0, 1);
    for (const auto& c : cases) {
        const UnitRecord before = gUnit[unit];
        // Reading the value back is not enough: if setter and getter both took Speed for
        // swimSpeed, they would still agree. The byte loop below therefore compares the whole
        // record with its earlier copy and allows a change only at the field's own offset, which
        // also requires each of these fields to be a single byte.
        SetUnitByte(int16_t(unit), c.field, 0xA5);
        EXPECT_EQ(UnitByteOf(int16_t(unit), c.field), 0xA5) << c.offset;
        const auto* was = reinterpret_cast<const uint8_t*>(&before);
        const auto* now = reinterpret_cast<const uint8_t*>(&gUnit[unit]);
        for (std::size_t i = 0; i < sizeof(UnitRecord); ++i)
            EXPECT_EQ(now[i], i == c.offset ? 0xA5 : was[i]) << "field at " << c.offset;
        // Without this, fields of earlier cases would still hold 0xA5 and would hide a stray write
        // of the same value by a later case.
        gUnit[unit] = before;
    }
}

TEST_F(RecordEdits, NamesKeepWhatTheirFieldHoldsAndNothingOfTheOldName) {
    const int unit = MakeUnit(0, 1);
    SetUnitName(int16_t(unit), "Panzerkampfwagen IV");
    // The unit's name field holds 15 characters and a full one has no terminator, so the text is
    // built from the field's size; reading it as a C string would run on into the next member.
    EXPECT_EQ(std::string(gUnit[unit].name, sizeof gUnit[unit].name), "Panzerkampfwage");
    SetUnitName(int16_t(unit), "Tiger");
    // The 10 zeros after the 5 letters show that the tail of the longer name was wiped, not just
    // cut off by one terminator.
    EXPECT_EQ(std::string(gUnit[unit].name, sizeof gUnit[unit].name),
              std::string("Tiger") + std::string(10, '\0'));

    // A leader's name keeps its terminator.
    SetLeaderName(3, "Hauptmann Schmidtbauer");
    // This field has 16 bytes, of which the last stays zero, so 15 characters of the name remain.
    EXPECT_EQ(std::string(gLeader[3].name, sizeof gLeader[3].name),
              std::string("Hauptmann Schmi") + '\0');
    SetLeaderName(3, "Ott");
    EXPECT_STREQ(gLeader[3].name, "Ott");
    for (std::size_t i = 3; i < sizeof gLeader[3].name; ++i)
        EXPECT_EQ(gLeader[3].name[i], '\0') << i;
}

TEST_F(RecordEdits, LeaderRatingsAreHeldToTheirRange) {
    // Ratings are limited before they are narrowed to a byte. Plain narrowing would turn 300 into
    // 44, 256 into 0 and -1 into 255, where 255, 255 and 0 are expected. Rank has a tighter top,
    // kRanks - 1, so an answer of kRanks steps back by one.
    const struct {
        LeaderRating rating;
        int answer, stored;
        uint8_t LeaderRecord::*field;
    } cases[] = {
        {LeaderRating::Rank, 4, 4, &LeaderRecord::rank},
        {LeaderRating::Rank, kRanks, kRanks - 1, &LeaderRecord::rank},
        {LeaderRating::Rank, -3, 0, &LeaderRecord::rank},
        {LeaderRating::Rally, 300, 255, &LeaderRecord::rally},
        {LeaderRating::InfantryCommand, 44, 44, &LeaderRecord::infantryCommand},
        {LeaderRating::ArtilleryCommand, 256, 255, &LeaderRecord::artilleryCommand},
        {LeaderRating::ArmourCommand, -1, 0, &LeaderRecord::armourCommand},
    };
    for (const auto& c : cases) {
        gLeader[2] = LeaderRecord{};
        SetLeaderRating(2, c.rating, c.answer);
        EXPECT_EQ(gLeader[2].*c.field, c.stored) << c.answer;
    }
}

TEST_F(RecordEdits, AnObjectivesWorthStepsByFiveWithinItsBounds) {
    // A step that is out of bounds is refused whole, not shortened. Raising works from 240 but
    // leaves 241 alone, and lowering works from 10 but leaves 9 alone. A worth off the multiples
    // of five keeps its remainder, as 241 goes down to 236.
    const struct {
        int worth, raised, lowered;
    } cases[] = {{0, 5, 0},       {9, 14, 9},      {10, 15, 5},
                 {240, 245, 235}, {241, 241, 236}, {250, 250, 245}};
    for (const auto& c : cases) {
        gScenario.objectiveValue[4] = uint8_t(c.worth);
        RaiseObjectiveWorth(4);
        EXPECT_EQ(gScenario.objectiveValue[4], c.raised) << c.worth;
        // Set again because the raise has already changed it, and both steps are to start from the
        // same worth.
        gScenario.objectiveValue[4] = uint8_t(c.worth);
        LowerObjectiveWorth(4);
        EXPECT_EQ(gScenario.objectiveValue[4], c.lowered) << c.worth;
    }
    gScenario.objectiveOwner[4] = 0;
    // Ownership runs round 0, 1, 2 and back to 0; the fourth step shows that the cycle goes on
    // after the wrap.
    for (int expected : {1, 2, 0, 1}) {
        PassObjectiveToNextOwner(4);
        EXPECT_EQ(gScenario.objectiveOwner[4], expected);
    }
}

TEST_F(RecordEdits, AnObjectivesFlagGoesWhereTheObjectiveGoes) {
    MoveObjective(6, 5, 4);
    EXPECT_EQ(int(gScenario.objectiveX[6]), 5);
    EXPECT_EQ(int(gScenario.objectiveY[6]), 4);
    EXPECT_EQ(int(gLoc[kObjectiveFlagBase + 6].x), 5);
    EXPECT_EQ(int(gLoc[kObjectiveFlagBase + 6].y), 4);

    // Clear all: every objective on the cleared hex, every flag parked on
    // the corner hex, worth and owner kept.
    SetAllObjectiveWorths(60);
    // 60 and 1 differ from the 0 and 2 that dropping the objectives leaves, so the checks below
    // can tell clearing from dropping.
    SetAllObjectiveOwners(1);
    ClearAllObjectives();
    for (int i = 0; i < kObjectiveCount; ++i) {
        EXPECT_EQ(int(gScenario.objectiveX[i]), kClearedObjectiveHex) << i;
        EXPECT_EQ(int(gScenario.objectiveY[i]), kClearedObjectiveHex) << i;
        EXPECT_EQ(int(gScenario.objectiveValue[i]), 60) << i;
        EXPECT_EQ(int(gScenario.objectiveOwner[i]), 1) << i;
        EXPECT_EQ(int(gLoc[kObjectiveFlagBase + i].x), 0) << i;
        EXPECT_EQ(int(gLoc[kObjectiveFlagBase + i].y), 0) << i;
    }
    // A new map's objectives are dropped: worthless and nobody's.
    MoveObjective(6, 5, 4);
    // Objective 6 was just put back on the map, so its flag has to travel from (5, 4) to the
    // corner; the other flags were parked there by the clearing. Worth and owner still hold 60 and
    // 1 up to this call.
    DropAllObjectives();
    for (int i = 0; i < kObjectiveCount; ++i) {
        // Only a column at or past kMapMaxX is required here, not one exact hex as after clearing.
        EXPECT_GE(int(gScenario.objectiveX[i]), kMapMaxX) << i;
        EXPECT_EQ(int(gScenario.objectiveValue[i]), 0) << i;
        EXPECT_EQ(int(gScenario.objectiveOwner[i]), 2) << i;
        EXPECT_EQ(int(gLoc[kObjectiveFlagBase + i].x), 0) << i;
    }
}

} // namespace
