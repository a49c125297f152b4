/*
 * Keeps what is fixed about each unit class as data, with the class number as the index, and
 * answers membership questions about classes from lists of numbers. RebuildUnitFromOob shows the
 * usual path: it settles the unit's class first, then reads category and mobility by that number
 * and asks the predicates which flags to set. The predicates test literal numbers and do not read
 * the tables, so giving a class a new meaning takes an edit in both places. Mobility is the one
 * table that can change while the program runs, and a change to it holds for every unit of that
 * class.
 */
#include "data/unitclass.h"

// The position in the list is the class number, and the numbers at the line ends are not checked
// by the compiler. A lost comma would join two neighbouring strings, move every later name down by
// one class and leave a null pointer at 255, and the build would still succeed. A name is no key
// to a class, since several repeat: "Gun APC" stands at 125, 126 and 127, yet 126 has mobility 2
// (wheeled armour) and the other two have 3 (tracked). Compare class numbers, not names.
const char* const UnitClassName[kUnitClasses] = {
    "Fortifications",           // 0
    "Infantry",                 // 1
    "Inf-AT",                   // 2
    "Cavalry",                  // 3
    "Machinegun",               // 4
    "Mortar",                   // 5
    "Anti-Tank Gun",            // 6
    "Infantry Gun",             // 7
    "Flak",                     // 8
    "Howitzer",                 // 9
    "Artillery",                // 10
    "Armoured Car",             // 11
    "Light Tank",               // 12
    "Medium Tank",              // 13
    "Heavy Tank",               // 14
    "CS-Tank",                  // 15
    "Infantry Support Gun",     // 16
    "Flame-Tank",               // 17
    "Assault Gun",              // 18
    "Tank Destroyer",           // 19
    "Engineer",                 // 20
    "SP-Artillery",             // 21
    "SP-Flak",                  // 22
    "APC-wheeled",              // 23
    "Halftrack",                // 24
    "APC-tracked",              // 25
    "Utility Vehicle",          // 26
    "Medium Truck",             // 27
    "Heavy Truck",              // 28
    "Infantry AA MG",           // 29
    "Prototype Tank",           // 30
    "Rocket",                   // 31
    "Scout Vehicle",            // 32
    "Amphib",                   // 33
    "Heavy Amphib",             // 34
    "Amphib Tank",              // 35
    "Mineclear Tank",           // 36
    "Engineer Tank",            // 37
    "SP-Mortar",                // 38
    "SP-Gun",                   // 39
    "Heavy Infantry",           // 40
    "Landing Barge",            // 41
    "Assault Boat",             // 42
    "LCS",                      // 43
    "Fighter-Bomber",           // 44
    "Sniper",                   // 45
    "LCG",                      // 46
    "Glider",                   // 47
    "Barge-Carrier",            // 48
    "Motorcycle",               // 49
    "Light Aircraft",           // 50
    "Light Infantry",           // 51
    "SP-AT Vehicle",            // 52
    "Helicopter",               // 53
    "Crew",                     // 54
    "HQ",                       // 55
    "Ammo Carrier",             // 56
    "FO Vehicle",               // 57
    "Scout",                    // 58
    "Gun Tank",                 // 59
    "Paratroop Transport",      // 60
    "Transport Aircraft",       // 61
    "Level Bomber",             // 62
    "Forward Observer",         // 63
    "Medium Infantry",          // 64
    "LMG Section",              // 65
    "SMG Section",              // 66
    "Rifle Section",            // 67
    "Rifle Squad",              // 68
    "Mechanised Infantry",      // 69
    "Heavy Mech Infantry",      // 70
    "Medium Mech Infantry",     // 71
    "Light Mech Infantry",      // 72
    "Mech Support Squad",       // 73
    "Mech SMG Section",         // 74
    "Irregulars",               // 75
    "Partisans",                // 76
    "Partisan Support",         // 77
    "Partisan Band",            // 78
    "Native Troops",            // 79
    "Partisan Scouts",          // 80
    "Mech Scouts",              // 81
    "Patrol",                   // 82
    "Commandos",                // 83
    "Commando Support",         // 84
    "Light Commandos",          // 85
    "Medium Commandos",         // 86
    "Heavy Commandos",          // 87
    "Commando Scouts",          // 88
    "Guards Infantry",          // 89
    "Guards SMG Section",       // 90
    "Light Guards Section",     // 91
    "Medium Guards Section",    // 92
    "Heavy Guards Section",     // 93
    "Guards Scouts",            // 94
    "Guards Support Section",   // 95
    "Paratroops",               // 96
    "Paratroop Support",        // 97
    "Para Light Infantry",      // 98
    "Para Medium Infantry",     // 99
    "Para SMG Section",         // 100
    "Paratroop Scouts",         // 101
    "Cruiser Tank",             // 102
    "Heavy Cruiser",            // 103
    "CS Cruiser Tank",          // 104
    "Infantry Tank",            // 105
    "CS Infantry Tank",         // 106
    "Super Heavy Tank",         // 107
    "Heavy Armoured Car",       // 108
    "Wagon",                    // 109
    "Marines",                  // 110
    "Rangers",                  // 111
    "Marine Light Infantry",    // 112
    "Marine Support Squad",     // 113
    "Ranger Support Squad",     // 114
    "Waffen SS Gruppe",         // 115
    "Waffen SS SMG Gruppe",     // 116
    "Legionnaires",             // 117
    "Legion SMG Section",       // 118
    "Legion Support Wpns",      // 119
    "Lend-Lease Tank",          // 120
    "Tankette",                 // 121
    "Support Tankette",         // 122
    "Cruiser Gun Tank",         // 123
    "Light Infantry Tank",      // 124
    "Gun APC",                  // 125
    "Gun APC",                  // 126
    "Gun APC",                  // 127
    "Light SPAA Vehicle",       // 128
    "Close Support Tank",       // 129
    "SP Infantry Gun",          // 130
    "Cavalry Tank",             // 131
    "Light Cavalry Tank",       // 132
    "Light SP Mortar",          // 133
    "DD Tank",                  // 134
    "Snorkel Tank",             // 135
    "Improvised APC",           // 136
    "SP Rocket Launcher",       // 137
    "Heavy Transporter",        // 138
    "Self Propelled Gun",       // 139
    "Pioneers",                 // 140
    "Para Engineers",           // 141
    "Para Inf-AT",              // 142
    "Para Sniper",              // 143
    "Para MG",                  // 144
    "Commando Engineers",       // 145
    "Commando Inf-AT",          // 146
    "Commando Sniper",          // 147
    "Lancers",                  // 148
    "Cavalry Mounts",           // 149
    "Cavalry Scouts",           // 150
    "Rocket Launcher",          // 151
    "Heavy Mortar",             // 152
    "Light Mortar",             // 153
    "Infantry Howitzer",        // 154
    "Heavy Artillery",          // 155
    "Light Artillery",          // 156
    "Light AT Gun",             // 157
    "Heavy AT Gun",             // 158
    "Captured Tank",            // 159
    "Reserve Infantry",         // 160
    "Reserve Support Section",  // 161
    "Ski Troops",               // 162
    "Heavy Ski Troops",         // 163
    "Ski Sniper",               // 164
    "Ski Inf-AT",               // 165
    "Ski Pioneers",             // 166
    "Snow Vehicle",             // 167
    "Ski Scouts",               // 168
    "Ski SMG Squad",            // 169
    "Guards Engineers",         // 170
    "Marine Engineers",         // 171
    "Bicycle Section",          // 172
    "Para Mortar Team",         // 173
    "Waffen SS Engineer",       // 174
    "Airborne Light Tank",      // 175
    "Ghurka Section",           // 176
    "Ghurka Section *",         // 177
    "Police",                   // 178
    "Hvy Bicycle Squad",        // 179
    "Artillery Prime Mover",    // 180
    "AA Truck",                 // 181
    "Pack Animals",             // 182
    "Light Truck",              // 183
    "Airborne Field Howitzer",  // 184
    "Waffen SS Hvy Infantry",   // 185
    "Waffen SS Rifle Squad",    // 186
    "Motorcycle(Light Inf)",    // 187
    "Motorcycle(Heavy Inf)",    // 188
    "Militia",                  // 189
    "Light Militia",            // 190
    "Heavy Militia",            // 191
    "Militia Support Section",  // 192
    "MG Unit",                  // 193
    "MG Section",               // 194
    "Engineer Support Section", // 195
    "Pack Howitzer",            // 196
    "Rivercraft",               // 197
    "Torpedo Boat",             // 198
    "Patrol Boat",              // 199
    "Mortar",                   // 200
    "Mortar",                   // 201
    "Mortar",                   // 202
    "Mtn Infantry Section",     // 203
    "Mtn Lt Infantry Sec.",     // 204
    "Mtn Hvy Infantry Sec.",    // 205
    "Mtn Infantry-AT",          // 206
    "Mtn Pioneer Section",      // 207
    "Mtn Scout",                // 208
    "Mtn Sniper",               // 209
    "Mtn FO",                   // 210
    "Medium Cavalry",           // 211
    "Para FO",                  // 212
    "Marine Hvy Infantry",      // 213
    "Marine Scout",             // 214
    "Marine Sniper",            // 215
    "Marine FO",                // 216
    "Marine Anti-Tank",         // 217
    "Dismounted Cavalry",       // 218
    "Ranger Pioneer",           // 219
    "Colonial Infantry",        // 220
    "Colonial Lt Infantry",     // 221
    "Colonial Hvy Infantry",    // 222
    "Colonial Support Inf",     // 223
    "Colonial Field Gun",       // 224
    "Colonial Scout",           // 225
    "Marksman",                 // 226
    "Colonial Cavalry",         // 227
    "Demolition",               // 228
    "Colonial Lt Cavalry",      // 229
    "Colonial Armoured Car",    // 230
    "Colonial Tank",            // 231
    "Armoured Truck",           // 232
    "Machinegun Section",       // 233
    "Partisan Squad",           // 234
    "Partisan Pioneer",         // 235
    "Militia Scout",            // 236
    "Field Gun",                // 237
    "Anti-Tank Gun",            // 238
    "Light Ski Infantry",       // 239
    "Light Armoured Car",       // 240
    "Machine Gun Team",         // 241
    "Mortar",                   // 242
    "Ground Attack",            // 243
    "Reserved",                 // 244
    "Ranger Lt Inf Squad",      // 245
    "Ranger Hvy Inf Squad",     // 246
    "Ranger Scout",             // 247
    "Ranger Sniper",            // 248
    "Ranger FO",                // 249
    "Mtn Pioneer Support",      // 250
    "Native Scouts",            // 251
    "APC",                      // 252
    "Tank",                     // 253
    "Bunker",                   // 254
    "Heavy Glider",             // 255
};

// Class 228 (demolition) is category 1 here, in the game and in the tools
// that read this table, though its men go on foot.
const uint8_t UnitClassCategory[kUnitClasses] = {
    1, 4, 5, 4, 5, 3, 3, 3, 3, 3, 7, 1, 1, 1, 1, 1, // 0
    3, 1, 1, 1, 4, 1, 1, 2, 2, 2, 6, 6, 6, 3, 1, 7, // 16
    2, 2, 2, 1, 1, 1, 1, 1, 4, 2, 6, 7, 1, 4, 7, 2, // 32
    6, 4, 1, 4, 1, 1, 4, 4, 6, 1, 4, 1, 6, 6, 1, 4, // 48
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, // 64
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, // 80
    4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1, 1, 1, 6, 4, 4, // 96
    4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1, 2, 2, 2, // 112
    1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 2, 1, 4, 4, 4, 4, // 128
    4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 7, 7, 3, 3, 1, // 144
    4, 4, 4, 4, 4, 5, 4, 6, 4, 4, 4, 4, 4, 4, 4, 1, // 160
    4, 4, 4, 4, 6, 6, 6, 6, 3, 4, 4, 4, 4, 4, 4, 4, // 176
    4, 5, 5, 4, 3, 7, 7, 7, 3, 3, 3, 4, 4, 4, 5, 4, // 192
    4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4, 4, // 208
    3, 4, 4, 4, 1, 4, 1, 1, 2, 5, 4, 4, 4, 3, 3, 4, // 224
    1, 5, 3, 1, 1, 4, 4, 4, 4, 4, 4, 4, 2, 1, 1, 2, // 240
};

// Holds 1 for a class with a turret and 0 for one without. Each row covers 16 classes and its
// comment gives the first, so class 19 is the fourth value of the row marked 16. The flag cannot
// be worked out from the category: classes 18 (Assault Gun) and 19 (Tank Destroyer) are both
// category 1, but 18 holds 0 and 19 holds 1. A value inserted in the middle of a row would shift
// the flags of all later classes, so change entries in place.
const uint8_t UnitClassHasTurret[kUnitClasses] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, // 0
    0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, // 16
    1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, // 32
    0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, // 48
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 64
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 80
    0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, // 96
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, // 112
    1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, // 128
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, // 144
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, // 160
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 176
    0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, // 192
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 208
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, // 224
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, // 240
};

// Supplies a unit's movement class when its type gives none: RebuildUnitFromOob turns type ids 1
// to 7 into 0 to 6, keeps 8, and reads this table for the rest, so it takes mobility 7 (air) only
// from here. The nine classes IsAirClass accepts already hold 7, which makes the later store of
// kMobAir a repeat of the same value. A class added to IsAirClass needs its 7 here as well,
// because that store comes after the movement class was read: the first unit built could get the
// old value and the next one 7.
uint8_t UnitClassMobility[kUnitClasses] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 3, 3, 3, // 0
    0, 3, 3, 3, 0, 3, 3, 2, 3, 3, 1, 1, 1, 0, 3, 0, // 16
    3, 6, 6, 6, 3, 3, 3, 3, 0, 4, 5, 4, 7, 0, 4, 7, // 32
    1, 1, 7, 0, 2, 7, 0, 0, 1, 3, 0, 3, 7, 7, 7, 0, // 48
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 64
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 80
    0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 2, 0, 0, 0, // 96
    0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 2, 3, // 112
    3, 3, 3, 3, 3, 3, 3, 3, 1, 3, 1, 3, 0, 0, 0, 0, // 128
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, // 144
    0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, // 160
    0, 0, 0, 0, 3, 1, 0, 2, 0, 0, 0, 1, 1, 0, 0, 0, // 176
    0, 0, 0, 0, 0, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, // 192
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 208
    0, 0, 0, 0, 0, 0, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, // 224
    2, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 7, // 240
};

// Accepts tank classes, each of category 1 in UnitClassCategory, so it has nothing to do with
// kCatSupport (5), the infantry support weapons. Some armoured classes are outside the list, among
// them 17 (Flame-Tank), 18 and 19. In the smoke rule of SmokeRounds most of these numbers are
// listed a second time, and this function adds just 107 and 175: a class 107 tank whose first
// weapon has warhead 4 qualifies for smoke through this call, and with warhead 3 it gets none. The
// argument is only compared, never used as an index, so a number outside 0 to 255 gives false.
bool IsSupportClass(int c) {
    return (c >= 12 && c <= 15) || c == 30 || c == 35 || c == 59 || (c >= 102 && c <= 107) ||
           (c >= 120 && c <= 124) || c == 129 || c == 131 || c == 132 || c == 134 || c == 135 ||
           c == 175 || c == 253;
}

// The foot observers come from the list in IsFootObserverClass, so a class added there counts here
// too. The vehicle is kept out of that list because the two kinds differ in the tables: 57 is
// category 1 with tracked mobility, while 63, 210, 212, 216 and 249 are category 4 and move on
// foot. RebuildUnitFromOob accordingly marks a unit of class 57 as a vehicle and the others not.
// Ask the foot version wherever that difference matters.
bool IsObserverClass(int c) {
    return c == 57 || IsFootObserverClass(c);
}

// The widest of the flying sets: the eight classes of IsFixedWingClass and the helicopter, 53.
// RebuildUnitFromOob sets a unit's airborne flag from it, and that flag also keeps flyers out of
// boats. Classes 44, 50, 53, 60, 61 and 62 stand in its list of foot classes, so without the flag
// a helicopter of an attacking side at a wide river would be made boat-borne like infantry. A new
// flying class belongs both here and, unless it is a helicopter, in IsFixedWingClass, as neither
// list is built from the other.
bool IsAirClass(int c) {
    return ClassIn(c, {44, 47, 50, 53, 60, 61, 62, 243, 255});
}

// Narrower than IsAirClass: the gliders (47 and 255) and the helicopter (53) give false here and
// true there. It also differs from the offMapClass flag, which RebuildUnitFromOob sets from a list
// of its own holding 44, 50, 62 and 243 but not the transports 60 and 61. A class 60 unit is
// therefore an aircraft by this test and still has offMapClass 0, so neither can stand in for the
// other.
bool IsAircraftClass(int c) {
    return c == 44 || c == 50 || c == 60 || c == 61 || c == 62 || c == 243;
}
