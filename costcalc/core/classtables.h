// The unit class tables of the two editions of the order-of-battle files:
// class names, default movement classes, the infantry set, the routine that
// costs each class and the classes that take extras and modifiers.
#pragma once

#include <optional>

namespace tallyon {

enum class Edition { Tevor, Vex };

constexpr int kClassCount = 256;

// The routine that gives a class its base cost.
enum class ClassRoutine {
    Others,
    Mortar,
    Aaa,
    OnMapArty,
    OffMapArty,
    StrikePlane,
    TransportPlane,
    Spotter,
    Helicopter,
};

const char* EditionWord(Edition edition); // "Tevor" or "Vex"
const char* ClassName(Edition edition, int classId);
int DefaultMoveClass(Edition edition, int classId);
bool IsInfantryClass(int classId);
ClassRoutine RoutineForClass(Edition edition, int classId);

// A class extra: `scaleMultiple` times the class scale, added to the cost and
// to the extras, with its log line.
struct ClassExtra {
    int scaleMultiple;
    const char* line;
};
std::optional<ClassExtra> ClassExtraFor(Edition edition, int classId);

bool IsFortClass(Edition edition, int classId);
bool IsAntiTankGunClass(Edition edition, int classId);
bool IsEliteClass(Edition edition, int classId);
// Scouts that pay one class scale more when their size is 0.
bool IsScoutClass(int classId);
// The class whose cost is its demolition charges (DoDemolition).
int DemolitionClass(Edition edition);
// The Vex artillery whose AP rounds cost more.
bool IsVexArtilleryClass(int classId);

} // namespace tallyon
