// The map edit screen's own copy of the random map generator's choices: the
// one-shot options a map is generated with (arid, savannah, deep winter,
// climate code, settlement option, urbanisation). The screen takes them from
// the options the last map was made with, hands them to the generator before
// it generates, and keeps what the generator recorded.
#pragma once

#include <cstdint>

struct GeneratorChoices {
    uint8_t deepWinter = 0;
    uint8_t arid = 0;
    int16_t climateCode = 0;
    int16_t settlementOption = -1;
    int16_t urbanisation = -1;
    uint8_t savannah = 0;
};

// The choices the last map was generated with.
GeneratorChoices LastUsedGeneratorChoices();
// The choices the generator reads now.
GeneratorChoices CurrentGeneratorChoices();
// Makes `choices` the ones the generator reads (the urbanisation among them).
void SetCurrentGeneratorChoices(const GeneratorChoices& choices);
// After a generation: the deep-winter, arid and savannah choices of the copy
// become those the generator has just recorded.
void RetakeRecordedChoices(GeneratorChoices& choices);
