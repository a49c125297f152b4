// The one-shot options of the random map generator as one value: what a
// screen keeps of the options a map was made with, so that it can make the
// same kind of map again although every generation consumes the live ones.
#pragma once

#include <cstdint>

// The one-shot generator options a map is made with: deep winter, arid,
// climate code, settlement option, urbanisation and savannah.
struct KeptGeneratorOptions {
    uint8_t deepWinter = 0;
    uint8_t arid = 0;
    int16_t climateCode = 0;
    int16_t settlementOption = -1;
    int16_t urbanisation = -1;
    uint8_t savannah = 0;
};

// The options of the last generation.
KeptGeneratorOptions OptionsOfLastGeneration();
// The live one-shot options the generator reads now.
KeptGeneratorOptions LiveGeneratorOptions();
// Makes `options` the live one-shot options (the urbanisation among them).
void SetLiveGeneratorOptions(const KeptGeneratorOptions& options);
// After a generation: the deep-winter, arid and savannah options become
// those the generator has just recorded.
void RetakeRecordedOptions(KeptGeneratorOptions& options);
// Only arid and savannah come back from the record.
void RetakeRecordedLooks(KeptGeneratorOptions& options);
