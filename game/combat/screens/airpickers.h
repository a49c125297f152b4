// The mission planner's side-panel lists of air units: gliders and
// transport aircraft that may be given a landing zone, and light aircraft
// that may be given an area to observe. Each draws a row of buttons per
// listed unit into the planner's menu (`gMenu`, in the current pane), the
// page buttons, and on request the buttons that choose the air entry and
// exit zones around the map pane. Button ids, u a unit slot and d a zone:
// 1000 + u go to the unit's hex, 2000 + u pick, 4000 + u cancel, 5000 + u
// unit data, 6000 + u shift; 8000 first page, 8001 next page; 10000 + d
// entry zone, 10600 + d exit zone.
#pragma once

#include <cstdint>

constexpr int kAirPickRowsPerPage = 21;
constexpr int16_t kGotoUnitHexId = 1000;
constexpr int16_t kBombardPickId = 2000;
constexpr int16_t kSmokePickId = 3000;
constexpr int16_t kCancelMissionId = 4000;
constexpr int16_t kUnitDataId = 5000;
constexpr int16_t kShiftMissionId = 6000;
constexpr int16_t kClusterPickId = 7000;
constexpr int16_t kFirstPageId = 8000;
constexpr int16_t kNextPageId = 8001;
constexpr int16_t kAirEntryZoneId = 10000;
constexpr int16_t kAirExitZoneId = 10600;

// Screen unit: the planner's spotting unit, whose side the list serves;
// showZones: 1 while the planner shows the zone buttons; shiftedUnit: the
// unit whose mission is being shifted (-1 none); firstRow: the listed units
// to skip (the page position). Returns the number of rows drawn.
int16_t PickLandingZones(int16_t screenUnit, uint8_t showZones, int16_t shiftedUnit,
                         int16_t firstRow);
int16_t PickObservationAreas(int16_t screenUnit, uint8_t showZones, int16_t shiftedUnit,
                             int16_t firstRow);
