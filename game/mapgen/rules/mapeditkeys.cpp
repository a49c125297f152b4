/*
 * Holds the rules behind the map edit screen's commands, apart from the screen itself. A key is
 * looked up as an action, and the other functions interpret typed answers or change the shared
 * scenario, assault map flags and house type lock. Their return values tell the caller what was
 * decided or which state now holds.
 */
#include "mapgen/rules/mapeditkeys.h"

#include "data/battleoptions.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "mapgen/rules/buildings.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/mapmodel/mapobjects.h"

const MapEditKeyRow kMapEditKeys[14] = {
    {'\r', MapEditKeyAction::PaintAtCursor},      {'#', MapEditKeyAction::ClearMapText},
    {'$', MapEditKeyAction::BeachSwitch},         {'*', MapEditKeyAction::SetHexHeight},
    {',', MapEditKeyAction::RegionWithGenerator}, {'.', MapEditKeyAction::FlipHexGrid},
    {';', MapEditKeyAction::HouseLock},           {'<', MapEditKeyAction::SetObstacleHeight},
    {'=', MapEditKeyAction::SameRegionAgain},     {'>', MapEditKeyAction::SetDensity},
    {'^', MapEditKeyAction::RiverSwitch},         {'_', MapEditKeyAction::FlipObjectiveDisplay},
    {'m', MapEditKeyAction::FlipMapText},         {'|', MapEditKeyAction::ShowRegion},
};

MapEditKeyAction MapEditKeyActionOf(int key) {
    for (const MapEditKeyRow& row : kMapEditKeys)
        if (row.key == key) return row.action;
    return MapEditKeyAction::None;
}

RegionAnswer ReadRegionAnswer(int answer, bool generatorOffered) {
    if (answer < 0) return {RegionAnswerKind::Cancel, 0};
    // Tested before the clamp below, which would turn 500 into region 249, as it does when the
    // generator is not offered.
    if (generatorOffered && answer == kGeneratorAnswer) return {RegionAnswerKind::Generator, 0};
    return {RegionAnswerKind::Region,
            uint16_t(answer > kLastPromptRegion ? kLastPromptRegion : answer)};
}

// Switching a kind off leaves the other flag as it is, so both can be 0. A flag holding anything
// but 1 counts as off and becomes 1.
bool FlipAssaultMap(AssaultMapKind kind) {
    uint8_t& flag = kind == AssaultMapKind::Beach ? gBeach : gWideRiver;
    uint8_t& other = kind == AssaultMapKind::Beach ? gWideRiver : gBeach;
    flag = flag == 1 ? 0 : 1;
    if (flag == 1) other = 0;
    return flag == 1;
}

bool NeitherSideAssaults() {
    return gScenario.mission[0] != kMissionAssault && gScenario.mission[1] != kMissionAssault;
}

bool ApplyAssaultAnswer(int key) {
    if (key != '0' && key != '1') return false;
    // The key's digit is the side's index in the missions, so '1' makes side 1 assault and side 0
    // defend.
    const int assaulting = key - '0';
    gScenario.mission[assaulting] = kMissionAssault;
    gScenario.mission[1 - assaulting] = kMissionDefend;
    return true;
}

void LockHouseTypeToLast() {
    if (gLastHouseType != -1) gLockedHouseType = gLastHouseType;
}

bool ToggleHouseTypeLock() {
    // A lock in force is always released first, so moving it to a newer house type takes two
    // calls.
    if (gLockedHouseType == -1 && gLastHouseType >= 0) {
        LockHouseTypeToLast();
        return true;
    }
    gLockedHouseType = -1;
    return false;
}

// Every slot is reset, used or not, and its flag object is moved along with the record so that the
// two stay in step.
void ResetVictoryObjectives() {
    for (int i = 0; i < kObjectiveCount; ++i) {
        gScenario.objectiveX[i] = 222;
        gScenario.objectiveY[i] = 222;
        gScenario.objectiveValue[i] = 50;
        gScenario.objectiveOwner[i] = 2;
        PlaceObject(kObjectiveFlagBase + i, 0, 0);
    }
}
