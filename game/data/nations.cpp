/*
 * Maps nation codes to display names through one table indexed by code. NationNameOfCode does the
 * range check, and NationNameOrUnused builds on it for callers that need text in every case. The
 * names are string literals, so the pointers stay valid for the whole run and must not be freed.
 */
#include "data/nations.h"

// The position is the code, so the "Unused" rows have to stay: without row 10, Russia would move
// from 11 to 10.
const char* const gNationNames[kNationCodes] = {
    "Unused",             // 0
    "Slovak Republic",    // 1
    "Poland",             // 2
    "Manchukuo",          // 3
    "RSI",                // 4  the Italian Social Republic
    "Japan",              // 5
    "France",             // 6
    "GB",                 // 7
    "Vichy France",       // 8
    "LWP",                // 9  the Polish People's Army
    "Unused",             // 10
    "Russia",             // 11
    "USA",                // 12
    "USMC",               // 13
    "Chinese Communists", // 14
    "ANZAC",              // 15
    "Germany",            // 16
    "Unused",             // 17
    "India",              // 18
    "Bulgaria",           // 19
    "Yugoslavia",         // 20
    "Nationalist China",  // 21
    "Unused",             // 22
    "Unused",             // 23
    "Unused",             // 24
    "Unused",             // 25
    "Unused",             // 26
    "Belgium",            // 27
    "Netherlands",        // 28
    "Norway",             // 29
    "Canada",             // 30
    "Greece",             // 31
    "Republican Spain",   // 32
    "Nationalist Spain",  // 33
    "Italy",              // 34
    "Finland",            // 35
    "Sweden",             // 36
    "Czechoslovakia",     // 37
    "Hungary",            // 38
    "Romania",            // 39
    "Green",              // 40 a fictional nation
    "Thai",               // 41
    "Blue",               // 42 a fictional nation
    "Red",                // 43 a fictional nation
    "Unused",             // 44
    "Unused",             // 45
    "Unused",             // 46
    "Unused",             // 47
    "Unused",             // 48
    "Unused",             // 49
    "Unused",             // 50
    "Unused",             // 51
};

// Null means the code is out of range, not that it is free: -1 gives null, while 17 gives
// "Unused".
const char* NationNameOfCode(int nation) {
    return nation >= 0 && nation < kNationCodes ? gNationNames[nation] : nullptr;
}

// Here -1 and 17 both read "Unused", so the result can't tell a bad code from a free one.
const char* NationNameOrUnused(int nation) {
    const char* name = NationNameOfCode(nation);
    return name ? name : "Unused";
}
