// Flights over the open test map: aircraft of each kind waiting off the
// map with their mission hex and zones, and what a flight left behind: the
// hexes the aircraft flew over with its height on arrival, the lines printed
// with where it was, and the sounds.
#pragma once

#include "combat/tests/combattestsupport.h"

#include <string>
#include <vector>

class FlightTest : public CombatScreenTest {
  public:
    struct Fix {
        int x, y, altitude;
    };
    struct Said {
        std::string line;
        int x, y; // where the watched aircraft was
    };
    // A straight run of the flight: its hex direction and length.
    struct Run {
        int direction, length;
    };

  protected:
    void SetUp() override;
    void TearDown() override;

    // An aircraft of the class waiting off the map for its mission at
    // (mx, my): toughness 10, speed 20, experience 50, entering from the
    // west (zone 6) and leaving to the east (zone 2). Its flight is watched.
    int Aircraft(int unitClass, int mx, int my);
    // A passenger of the class loaded into the carrier (at the chain's end).
    int Passenger(int carrier, int unitClass, int men = 5);
    // Dragon's teeth of the strength standing on (x, y).
    static void Teeth(int x, int y, int strength);
    // The map becomes width x height hexes.
    static void MapSize(int width, int height);

    // Hexes the watched aircraft stood on, the entry hex first, without the
    // repeats of a placing on the same hex and without its leaving the map.
    static std::vector<Fix> Path();
    static std::vector<Run> Runs();
    static int Steps() { return int(Path().size()) - 1; }
    static const std::vector<Said>& Says();
    static int Count(const std::string& part);
    static const Said* Find(const std::string& part);
    // True when the flight played the sound effect.
    static bool Heard(int effect);

  private:
    uint8_t turnSide_ = 0, desertLook_ = 0, cursorHidden_ = 0, displayDelays_ = 1;
    int16_t viewingSide_ = 0;
};
