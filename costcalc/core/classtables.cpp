/*
 * Answers questions about a unit class number (0 to 255), usually for a given edition: its name,
 * default movement class, costing routine, extra, and membership of groups such as forts or
 * elites. Memberships are written as short text lists, which Classes parses into bitsets held in
 * function-local statics, so each list is parsed once, on first use. The three grouped lookups
 * share one pattern: pick the edition's array, walk it in order and take the first group that
 * holds the class. A number in no group, or outside the range, gets a neutral answer and not an
 * error.
 */
#include "costcalc/core/classtables.h"

#include <bitset>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace tallyon {

namespace {

using ClassSet = std::bitset<kClassCount>;

// A set of classes from a list of class numbers and inclusive ranges
// ("26-28 48 56").
ClassSet Classes(const char* list) {
    // Starts empty, so an empty list yields a set that matches no class. Numbers may come in any
    // order and may repeat, since setting a bit twice changes nothing.
    ClassSet set;
    // The list may hold only numbers, hyphens and spaces. At any other character strtol converts
    // nothing and leaves `end` where it began, so the loop would not move on.
    const char* p = list;
    while (*p) {
        char* end = nullptr;
        const long first = std::strtol(p, &end, 10);
        long last = first;
        // For "26-28 48", the first call reads 26 and stops at the hyphen; this one reads 28 and
        // moves `end` to the space before 48. The hyphen must touch the number before it, because
        // "26 -28" would be read as 26 and then as minus 28.
        if (*end == '-') last = std::strtol(end + 1, &end, 10);
        // A single number has first equal to last and sets one bit. A reversed range such as 28-26
        // sets none, and the part of a range above 255 is dropped.
        for (long c = first; c <= last && c < kClassCount; ++c)
            set.set(static_cast<std::size_t>(c));
        // Spaces are skipped here so that one at the end of the list brings the outer loop to the
        // terminator, instead of to another strtol call with no number left to read.
        p = end;
        while (*p == ' ')
            ++p;
    }
    return set;
}

// Membership test behind the lookups and predicates below; it accepts any int, so they can pass a
// class number on without checking it first.
bool In(const ClassSet& set, int classId) {
    // The range checks must come before test(), which throws std::out_of_range for a bad position;
    // a negative number cast to size_t would become a huge one.
    return classId >= 0 && classId < kClassCount && set.test(static_cast<std::size_t>(classId));
}

// clang-format off
const char* const kTevorClassNames[kClassCount] = {
    "Fort", "Infantry", "Inf-AT", "Cavalry", "Machinegun", "Mortar", "Anti-Tank Gun",
    "Infantry Gun", "Flak", "Howitzer", "Artillery", "Armoured Car", "Light Tank",
    "Medium Tank", "Heavy Tank", "CS-Tank", "Infantry Gun", "Flame-Tank", "Assault Gun",
    "Tank Destroyer", "Engineer", "SP-Artillery", "SP-Flak", "APC-wheeled", "Halftrack",
    "APC-tracked", "Utility Vehicle", "Medium Truck", "Heavy Truck", "Infantry AA MG",
    "Experimental Tank", "Rocket", "Scout Vehicle", "Amphib", "Heavy Amphib", "Amphib Tank",
    "Mineclear Tank", "Engineer Tank", "SP-Mortar", "SP-Gun", "Heavy Infantry", "Landing Barge",
    "Assault Boat", "LCS", "Fighter-Bomber", "Sniper", "LCG", "Glider", "Barge-Carrier",
    "Motorcycle", "Light Aircraft", "Light Infantry", "Wheeled SP-AT", "Helicopter", "Crew",
    "HQ", "Ammo Carrier", "FO Vehicle", "Scout", "Gun Tank", "Cargo Plane",
    "Transport Aircraft", "Level Bomber", "Forward Observer", "Medium Infantry", "LMG Section",
    "SMG Section", "Rifle Section", "Rifle Squad", "Mechanised Infantry", "Heavy Mech Infantry",
    "Medium Mech Infantry", "Light Mech Infantry", "Mech Support Squad", "Mech SMG Squad",
    "Irregulars", "Partisans", "Partisan Support", "Partisan Band", "Native Troops",
    "Partisan Scouts", "Mech Scouts", "Patrol", "Commandos", "Commando Support",
    "Light Commandos", "Medium Commandos", "Heavy Commandos", "Commando Scouts",
    "Guards Infantry", "Guards SMG Squad", "Light Guards Squad", "Medium Guards Squad",
    "Heavy Guards Squad", "Guards Scouts", "Guards Support Squad", "Paratroops",
    "Paratroop Support", "Para Light Infantry", "Para Medium Infantry", "Para SMG Squad",
    "Paratroop Scouts", "Cruiser Tank", "Heavy Cruiser", "CS Cruiser Tank", "Infantry Tank",
    "CS Infantry Tank", "Super Heavy Tank", "Heavy Armoured Car", "Wagon", "Marines", "Rangers",
    "Marine Light Infantry", "Marine Support Squad", "Ranger Support Squad", "Waffen SS Squad",
    "Waffen SS SMG Squad", "Legionnaires", "Legion SMG Squad", "Legion Support Wpns",
    "Lend-Lease Tank", "Tankette", "Support Tankette", "Cruiser Gun Tank",
    "Light Infantry Tank", "Gun APC", "Gun APC", "Gun APC", "Light SPAA Vehicle",
    "Tiger Plt CS Tank", "SP Infantry Gun", "Cavalry Tank", "Light Cavalry Tank",
    "Light SP Mortar", "DD Tank", "Snorkel Tank", "Improvised APC", "SP Rocket Launcher",
    "Heavy Transporter", "Self Propelled Gun", "Pioneers", "Para Engineers", "Para Inf-AT",
    "Para Sniper", "Para MG", "Commando Engineers", "Commando Inf-AT", "Commando Sniper",
    "Lancers", "Light Cavalry", "Cavalry Scouts", "Rocket Launcher", "Heavy Mortar",
    "Light Mortar", "Infantry Howitzer", "Heavy Artillery", "Light Artillery", "Light AT Gun",
    "Heavy AT Gun", "Captured Tank", "Reserve Infantry", "Reserve Support Squad", "Ski Troops",
    "Heavy Ski Troops", "Ski Sniper", "Ski Inf-AT", "Ski Pioneers", "Snow Vehicle",
    "Ski Scouts", "Ski SMG Squad", "Guards Engineers", "Marine Engineers", "Bicycle Squad",
    "Para Mortar Team", "Waffen SS Engineer", "Airborne Light Tank", "Ghurka Section",
    "Ghurka Section *", "Police", "Hvy Bicycle Squad", "Artillery Prime Mover", "AA Truck",
    "Pack Animals", "Light Truck", "Airborne Field Howitzer", "Waffen SS Hvy Infantry",
    "Waffen SS Rifle Squad", "Motorcycle(Light Inf)", "Motorcycle(Heavy Inf)", "Militia",
    "Light Militia", "Heavy Militia", "Militia Support Squad", "MG Unit", "MG Section",
    "Engineer Support Squad", "Pack Howitzer", "Rivercraft", "Torpedo Boat", "Patrol Boat",
    "Mortar", "Mortar", "Mortar", "Mtn Infantry Sqd", "Mtn Lt Infantry Sqd",
    "Mtn Hvy Infantry Sqd", "Mtn Infantry-AT", "Mtn Pioneer Sqd", "Mtn Scout", "Mtn Sniper",
    "Mtn Forward Observer", "Medium Cavalry", "Para Forward Observer", "Marine Heavy Infantry",
    "Marine Scout", "Marine Sniper", "Marine Forward Observer", "Marine Anti-Tank",
    "Dismounted Cavalry", "Ranger Pioneer", "Colonial Infantry", "Colonial Light Infantry",
    "Colonial Heavy Infantry", "Colonial Support Infantry", "Colonial Field Gun",
    "Colonial Scout", "Marksman", "Colonial Cavalry", "Demolition", "Colonial Lt Cavalry",
    "Colonial Armoured Car", "Colonial Tank", "Armoured Truck", "Machine Gun Section",
    "Partisan Squad", "Partisan Pioneer", "Militia Scout", "Field Gun", "Anti-Tank Gun",
    "Light Ski Infantry", "Light Armoured Car", "Machine Gun Team", "Mortar", "Light Bomber",
    "Heavy Bomber", "Ranger Lt Infantry Squad", "Ranger Hvy Infantry Squad", "Ranger Scout",
    "Ranger Sniper", "Ranger Forward Observer", "Mountain Pioneer Support", "Native Scouts",
    "APC", "Tank", "Bunker", "Heavy Glider",
};
// clang-format on

// clang-format off
const char* const kVexClassNames[kClassCount] = {
    "Fort", "Infantry", "Inf-AT", "Cavalry", "Machinegun", "Mortar", "Anti-Tank Gun", "Auto GL",
    "Flak", "Field Gun", "Off-Map Artillery", "Armoured Car", "Light Tank", "Medium Tank",
    "Heavy Tank", "CS-Tank", "Area SAM", "Flame Tank", "Assault Gun", "SP ATGM", "Engineer",
    "SP Artillery", "SP Flak", "APC-wheeled", "Halftrack", "APC-tracked", "Utility Vehicle",
    "Medium Truck", "Heavy Truck", "Infantry SAM", "SP SAM", "Off-map Rocket", "Scout Vehicle",
    "Amphib", "Heavy Amphib", "Amphib Tank", "Mineclear Tank", "Engineer Tank", "SP Mortar",
    "SP Gun", "Heavy Infantry", "Landing Barge", "Assault Boat", "LCS (Rocket)",
    "Fighter-Bomber", "Sniper", "LCG", "Glider", "Barge-Carrier", "Motorcycle",
    "Light Aircraft", "Light Infantry", "Wheeled SP ATGM", "Helicopter", "Crew", "HQ",
    "Ammo Carrier", "FO Vehicle", "Scout", "Main Battle Tank", "Cargo Plane",
    "Transport Aircraft", "Level Bomber", "Forward Observer", "Medium Infantry", "LMG Section",
    "SMG Section", "Rifle Section", "Rifle Squad", "Mechanised Infantry", "Heavy Mech Infantry",
    "Medium Mech Infantry", "Light Mech Infantry", "Mech Support Squad", "Mech SMG Squad",
    "Irregulars", "Partisans", "Partisan Support", "Partisan Band", "Native Troops",
    "Partisan Scouts", "Mech Scouts", "Patrol", "Commandos", "Commando Support",
    "Light Commandos", "Medium Commandos", "Heavy Commandos", "Commando Scouts",
    "Guards Infantry", "Guards Squad", "Light Guards Squad", "Medium Guards Squad",
    "Heavy Guards Squad", "Guards Scouts", "Guards Support Squad", "Paratroops",
    "Paratroop Support", "Para Light Infantry", "Para Medium Infantry", "Para SMG Squad",
    "Paratroop Scouts", "Obsolete Tank", "Medium Tank", "CS MBT", "Infantry Tank",
    "CS Infantry Tank", "Obsolete Heavy Tank", "Heavy Armoured Car", "Wagon", "Marines",
    "Rangers", "Marine Light Infantry", "Marine Support Squad", "Ranger Support Squad",
    "Airmobile Section", "Airmobile Spt Section", "Legionnaires", "Legion SMG Squad",
    "Legion Support Wpns", "Heavy APC", "Light APC", "Light Support APC", "Airborne APC",
    "Airborne Support APC", "Gun APC", "Gun APC", "Gun APC", "Light SPAA Vehicle",
    "Light SP ATGM", "SP Howitzer", "Cavalry Tank", "Light Cavalry Tank", "Light SP Mortar",
    "Demolition", "Main Battle Tank", "Improvised APC", "SP Rocket Launcher",
    "Heavy Transporter", "Self Propelled Gun", "Pioneers", "Para Engineers", "Para Inf-AT",
    "Para Sniper", "Para MG", "Commando Engineers", "Commando Inf-AT", "Commando Sniper",
    "Motorised Inf Section", "Para MG Section", "Cavalry Scouts", "Rocket Launcher",
    "Heavy Mortar", "Light Mortar", "Howitzer", "Off-map Medium Arty", "Off-map Heavy Arty",
    "Light AT Gun", "Heavy AT Gun", "Captured Tank", "Reserve Infantry",
    "Reserve Support Squad", "Ski Troops", "Heavy Ski Troops", "Ski Sniper", "Ski Inf-AT",
    "Ski Pioneers", "Snow Vehicle", "Ski Scouts", "Ski SMG Squad", "Guards Engineers",
    "Marine Engineers", "Bicycle Squad", "Para Mortar Team", "Airmobile Engineer",
    "Airborne Light Tank", "Heavy MG", "Heavy MG Section", "Police", "Hvy Bicycle Squad",
    "Artillery Prime Mover", "AA Truck", "Pack Animals", "Light Truck",
    "Airborne Field Howitzer", "Airmobile Hvy Infantry", "Airmobile Rifle Squad",
    "Motorcycle(Light Inf)", "Motorcycle(Heavy Inf)", "Militia", "Light Militia",
    "Heavy Militia", "Militia Support Squad", "MG Unit", "MG Section", "Engineer Support Squad",
    "Pack Howitzer", "Rivercraft", "Torpedo Boat", "Patrol Boat", "Mortar", "Mortar", "Mortar",
    "Attack Helicopter", "Light Helicopter", "Heavy Helicopter", "Inf ATGM", "Para ATGM",
    "Recoilless Rifle", "Para RCL", "Off-map Minelet MRL", "Off-map Minelet Arty",
    "Heavy Inf-ATGM", "Para Hy Inf_ATGM", "SEAD Aircraft", "Gunship Aircraft",
    "No Unit - ERROR!", "MRV APC", "Mercenaries", "Light MRV APC", "Heavy MRV APC",
    "Lt Attack Helicopter", "COIN Armed Helo", "COIN Fighter", "COIN Infantry Squad",
    "COIN Lt Infantry Squad", "COIN Hvy Infantry Squad", "COIN Inf Support Squad",
    "COIN Scout ", "Para Forward Observer", "Guerrilla Inf Squad", "Guerrilla Lt Inf Squad",
    "Guerrilla Hvy Inf Squad", "Guerrilla Inf Support", "Guerrilla Scout", "Guerrilla Sniper",
    "Guerrilla Rocket", "MRV IFV", "MRV Light IFV", "Hovercraft", "Marine Heavy Infantry",
    "Marine Scout", "Marine Sniper", "Marine Forward Observer", "Marine Infantry AT",
    "Rocket APC", "Ranger Lt Infantry Squad", "Ranger Hvy Infantry Squad", "Ranger Scout",
    "Ranger Sniper", "Ranger Pioneer", "APC", "Field Gun", "COIN Bomber", "Machinegun Team",
    "Mortar",
};
// clang-format on

// The movement class (1-based) of a unit whose own movement class is 0.
struct MoveClassGroup {
    // Starts at 1 because DefaultMoveClass returns 0 for a class that no group lists.
    int moveClass;
    ClassSet classes;
};

// Returns a pointer to the edition's first group and the number of groups. The arrays are static,
// so the pointer stays valid until the program ends. It is not const, but the data is shared by
// every later call and must only be read.
const std::pair<MoveClassGroup*, int> MoveGroups(Edition edition) {
    // Both editions' arrays are built on the first call, whichever edition is asked for. No class
    // appears in two groups of one array, so the order of the groups does not affect the result;
    // keep it so when adding numbers.
    static MoveClassGroup tevor[] = {
        {1, Classes("26-28 48-49 56 109 136 138 181 187-188 232")},
        {2, Classes("11 23 30 52 108 126 167 183 230 240")},
        {3, Classes("12-15 17-19 21-22 24-25 32 36-39 57 59 102-107 120-125 127-135 137 139 159 "
                    "175 180 231 252-253")},
        {4, Classes("41 43 46 197-199")},
        {5, Classes("42")},
        {6, Classes("33-35")},
        {7, Classes("44 47 50 53 60-62 243-244 255")},
    };
    // The same number can mean different units, so the lists are not interchangeable: 203 is
    // "Attack Helicopter" here and in group 7, but "Mtn Infantry Sqd" in Tevor, where no group
    // lists it. Movement class 8 exists only in this table, for 216 alone.
    static MoveClassGroup vex[] = {
        {1, Classes("26-28 48-49 56 109 136 172 181 187-188")},
        {2, Classes("11 23 30 52 108 126 167 183 217 219-220 237-239")},
        {3, Classes("12-15 17-19 21-22 24-25 32 36-39 57 59 102-107 120-125 127-135 137-139 159 "
                    "175 180 245 251")},
        {4, Classes("41 43 46 197-199")},
        {5, Classes("42")},
        {6, Classes("33-35")},
        {7, Classes("44 47 50 53 60-62 203-205 214-215 221-223 253")},
        {8, Classes("216")},
    };
    // The count comes from the array itself, so a group added above is picked up without another
    // change.
    if (edition == Edition::Tevor) return {tevor, int(std::size(tevor))};
    return {vex, int(std::size(vex))};
}

// Pairs a costing routine with its classes. Others needs no group, as RoutineForClass falls back
// to it.
struct RoutineGroup {
    ClassRoutine routine;
    ClassSet classes;
};

// Works like MoveGroups: static arrays built once, handed out as pointer and count.
const std::pair<RoutineGroup*, int> RoutineGroups(Edition edition) {
    // Each class is in at most one group, so it has a single base cost routine. A class added to a
    // second group would still get the routine of the earlier one.
    static RoutineGroup tevor[] = {
        {ClassRoutine::Mortar, Classes("5 38 133 152-153 200-202 242")},
        {ClassRoutine::Aaa, Classes("8 16 22 29 128 181")},
        {ClassRoutine::OnMapArty, Classes("9 21 43 46 130 137 139 151 154 184 196 224 237")},
        {ClassRoutine::OffMapArty, Classes("10 31 155-156")},
        {ClassRoutine::StrikePlane, Classes("44 62 243-244")},
        {ClassRoutine::TransportPlane, Classes("47 60-61 255")},
        {ClassRoutine::Spotter, Classes("50")},
        {ClassRoutine::Helicopter, Classes("53")},
    };
    // Differs from Tevor where a number names another unit. Class 30, "SP SAM" here, goes to Aaa,
    // while Tevor's 30, "Experimental Tank", is in no group and so falls to Others.
    static RoutineGroup vex[] = {
        {ClassRoutine::Mortar, Classes("5 38 133 152-153 200-202 255")},
        {ClassRoutine::Aaa, Classes("8 16 22 29-30 128 181")},
        {ClassRoutine::OnMapArty, Classes("9 21 43 46 130 137 139 151 154 184 196 236 252")},
        {ClassRoutine::OffMapArty, Classes("10 31 155-156 210-211")},
        {ClassRoutine::StrikePlane, Classes("44 62 214-215 223 253")},
        {ClassRoutine::TransportPlane, Classes("47 60-61")},
        {ClassRoutine::Spotter, Classes("50")},
        {ClassRoutine::Helicopter, Classes("53 203-205 221-222")},
    };
    if (edition == Edition::Tevor) return {tevor, int(std::size(tevor))};
    return {vex, int(std::size(vex))};
}

// Ties one extra, multiple and log line together, to all the classes that receive it.
struct ExtraGroup {
    ClassExtra extra;
    ClassSet classes;
};

// Follows the same pattern as MoveGroups and RoutineGroups, with the result read by ClassExtraFor.
const std::pair<ExtraGroup*, int> ExtraGroups(Edition edition) {
    // Each entry gives its number twice, as the multiple and inside the log line. Change both
    // together, or the log will report a different extra from the one charged.
    static ExtraGroup tevor[] = {
        {{1, "Extras - 1 for sniper or engineer"},
         Classes(
             "20 45 140-141 143 145 147 164 166 170-171 174 195 207 209 215 219 226 235 248 250")},
        {{30, "Extras - 30 for FOO"}, Classes("57 63 210 212 216 249")},
        {{20, "Extras - 20 for MSW tank"}, Classes("36")},
        {{15, "Extras - 15 for ENG tank"}, Classes("37")},
        {{10, "Extras - 10 for barge carrier"}, Classes("48")},
        {{10, "Extras - 10 for Ammo carrier"}, Classes("56")},
        {{25, "Extras - 25 for snort or DD tank"}, Classes("134-135")},
    };
    // The groups for mineproof and rocket APCs exist only here, and the DD tank group only in
    // Tevor: 134 is "DD Tank" there but "Demolition" in this edition.
    static ExtraGroup vex[] = {
        {{1, "Extras - 1 for sniper or engineer"},
         Classes("20 45 140-141 143 145 147 164 166 171 195 235 242 249-250")},
        {{30, "Extras - 30 for FOO"}, Classes("57 63 204 229 243")},
        {{20, "Extras - 20 for MSW tank"}, Classes("36")},
        {{15, "Extras - 15 for ENG tank"}, Classes("37")},
        {{10, "Extras - 10 for barge carrier"}, Classes("48")},
        {{10, "Extras - 10 for Ammo carrier"}, Classes("56")},
        {{5, "Extras - 5 for mineproof APC"}, Classes("217 219-220 237-238")},
        {{10, "Extras - 10 for rocket APC"}, Classes("245")},
    };
    if (edition == Edition::Tevor) return {tevor, int(std::size(tevor))};
    return {vex, int(std::size(vex))};
}

} // namespace

// As in the other edition choices here, whatever is not Tevor is treated as Vex, so a third
// edition would quietly get the Vex answers until each choice is extended.
const char* EditionWord(Edition edition) {
    return edition == Edition::Tevor ? "Tevor" : "Vex";
}

// The class number is the index into the name array, so a name inserted or removed in the middle
// shifts all later ones away from the numbers in the lists. Names are not unique: 125 to 127 are
// all "Gun APC" in both editions, so a name cannot identify a class.
const char* ClassName(Edition edition, int classId) {
    // Guards the array access below; an out-of-range number gives an empty string, not a null
    // pointer.
    if (classId < 0 || classId >= kClassCount) return "";
    return edition == Edition::Tevor ? kTevorClassNames[classId] : kVexClassNames[classId];
}

// Walks the edition's groups until one holds the class. Tevor class 42, "Assault Boat", misses
// groups 1 to 4 and matches the fifth, giving 5.
int DefaultMoveClass(Edition edition, int classId) {
    auto [groups, count] = MoveGroups(edition);
    for (int i = 0; i < count; ++i)
        if (In(groups[i].classes, classId)) return groups[i].moveClass;
    // 0 means no default is known, for example for class 1, "Infantry", in both editions, or for a
    // number out of range.
    return 0;
}

// One set serves both editions, so an edit to this list changes the answer for Tevor and Vex
// alike, even where the number names different units.
bool IsInfantryClass(int classId) {
    static const ClassSet infantry =
        Classes("0-3 20 29 40 45 49 51 58 63-101 110-119 140-143 145-150 160-166 168-174 176-179 "
                "185-192 195 203-236 239-251");
    return In(infantry, classId);
}

// Gives the routine of the first matching group; Vex class 210 passes Mortar, Aaa and OnMapArty
// and stops at OffMapArty.
ClassRoutine RoutineForClass(Edition edition, int classId) {
    auto [groups, count] = RoutineGroups(edition);
    for (int i = 0; i < count; ++i)
        if (In(groups[i].classes, classId)) return groups[i].routine;
    // The normal result for tanks, infantry and other classes without a routine of their own, and
    // also for a number out of range.
    return ClassRoutine::Others;
}

// Returns a copy of the extra, whose text pointer refers to a string literal and so never expires.
// Tevor class 56 yields a multiple of 10 with the ammo carrier line.
std::optional<ClassExtra> ClassExtraFor(Edition edition, int classId) {
    auto [groups, count] = ExtraGroups(edition);
    for (int i = 0; i < count; ++i)
        if (In(groups[i].classes, classId)) return groups[i].extra;
    // Empty means no extra at all, so callers must test the result before reading the multiple.
    return std::nullopt;
}

// Class 0 is "Fort" in both editions. 254 is "Bunker" in Tevor but "Machinegun Team" in Vex, hence
// the edition test.
bool IsFortClass(Edition edition, int classId) {
    return classId == 0 || (edition == Edition::Tevor && classId == 254);
}

// 7 and 238 count only in Tevor, where they are "Infantry Gun" and "Anti-Tank Gun"; in Vex they
// are "Auto GL" and "MRV Light IFV".
bool IsAntiTankGunClass(Edition edition, int classId) {
    static const ClassSet tevor = Classes("6-7 157-158 238");
    static const ClassSet vex = Classes("6 157-158");
    return In(edition == Edition::Tevor ? tevor : vex, classId);
}

// The two lists look alike but must be edited separately: 149 is elite in Vex, as "Para MG
// Section", and not in Tevor, where it is "Light Cavalry".
bool IsEliteClass(Edition edition, int classId) {
    static const ClassSet tevor =
        Classes("83-88 96-101 111 114 141-148 162-169 173 176-177 203-205 207-210 212 214-215 219 "
                "225-226 235-236 239 245-251");
    static const ClassSet vex = Classes(
        "83-88 96-101 111 114 141-147 149 162-169 173 207 209 213 228-229 234-235 241-242 248-250");
    return In(edition == Edition::Tevor ? tevor : vex, classId);
}

// Tests the class alone; the size condition is left to the caller.
bool IsScoutClass(int classId) {
    static const ClassSet scouts = Classes("58 80-82 88 94 101 168");
    return In(scouts, classId);
}

// Returns a class number to compare against, not a yes or no. The editions' numbers must not be
// mixed, since Tevor's 134 is a tank and Vex's 228 is a scout.
int DemolitionClass(Edition edition) {
    return edition == Edition::Tevor ? 228 : 134;
}

// Takes no edition, so the caller must already know the unit is from a Vex file: 252 is "Field
// Gun" there but "APC" in Tevor.
bool IsVexArtilleryClass(int classId) {
    // Narrower than the Vex mortar and artillery routine groups together: 31, 43, 46, 151, 210,
    // 211 and 236 are costed by those routines but are not in this set.
    static const ClassSet artillery =
        Classes("5 9-10 21 38 130 133 137 139 152-156 184 196 200-202 252 255");
    return In(artillery, classId);
}

} // namespace tallyon
