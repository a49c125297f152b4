/*
 * Copies the six options of the random map generator between a GeneratorChoices value and two sets
 * of globals: the ones in force now and the gLastGeneration record. The copies are by value, so a
 * later change of the globals does not reach a copy taken earlier.
 */
#include "mapeditor/editor/generatorchoices.h"

#include "data/battleoptions.h"
#include "mapgen/rules/mapgenstate.h"

GeneratorChoices LastUsedGeneratorChoices() {
    GeneratorChoices c;
    c.deepWinter = gLastGeneration.deepWinter;
    c.arid = gLastGeneration.arid;
    c.climateCode = gLastGeneration.climateCode;
    c.settlementOption = gLastGeneration.settlementOption;
    c.urbanisation = gLastGeneration.urbanisation;
    c.savannah = gLastGeneration.savannah;
    return c;
}

GeneratorChoices CurrentGeneratorChoices() {
    GeneratorChoices c;
    c.deepWinter = gDeepWinter;
    c.arid = gArid;
    c.climateCode = gClimateCode;
    c.settlementOption = gSettlementOption;
    c.urbanisation = gUrbanisation;
    c.savannah = gSavannah;
    return c;
}

void SetCurrentGeneratorChoices(const GeneratorChoices& c) {
    gDeepWinter = c.deepWinter;
    gArid = c.arid;
    gClimateCode = c.climateCode;
    gSettlementOption = c.settlementOption;
    gUrbanisation = c.urbanisation;
    gSavannah = c.savannah;
}

// Climate code, settlement option and urbanisation keep the values the caller had in the copy.
void RetakeRecordedChoices(GeneratorChoices& c) {
    c.deepWinter = gLastGeneration.deepWinter;
    c.arid = gLastGeneration.arid;
    c.savannah = gLastGeneration.savannah;
}
