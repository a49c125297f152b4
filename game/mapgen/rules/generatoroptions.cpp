/*
 * Copies the generator's one-shot options between a KeptGeneratorOptions value, the live globals
 * and the gLastGeneration record. A caller can keep the options of a map, make them live again
 * before generating, and afterwards take the recorded flags back into its own copy.
 */
#include "mapgen/rules/generatoroptions.h"

#include "data/battleoptions.h"
#include "mapgen/rules/mapgenstate.h"

KeptGeneratorOptions OptionsOfLastGeneration() {
    KeptGeneratorOptions k;
    k.deepWinter = gLastGeneration.deepWinter;
    k.arid = gLastGeneration.arid;
    k.climateCode = gLastGeneration.climateCode;
    k.settlementOption = gLastGeneration.settlementOption;
    k.urbanisation = gLastGeneration.urbanisation;
    k.savannah = gLastGeneration.savannah;
    return k;
}

KeptGeneratorOptions LiveGeneratorOptions() {
    KeptGeneratorOptions k;
    k.deepWinter = gDeepWinter;
    k.arid = gArid;
    k.climateCode = gClimateCode;
    k.settlementOption = gSettlementOption;
    k.urbanisation = gUrbanisation;
    k.savannah = gSavannah;
    return k;
}

void SetLiveGeneratorOptions(const KeptGeneratorOptions& k) {
    gDeepWinter = k.deepWinter;
    gArid = k.arid;
    gClimateCode = k.climateCode;
    gSettlementOption = k.settlementOption;
    gUrbanisation = k.urbanisation;
    gSavannah = k.savannah;
}

void RetakeRecordedOptions(KeptGeneratorOptions& k) {
    k.deepWinter = gLastGeneration.deepWinter;
    // Climate code, settlement option and urbanisation stay as the caller kept them; neither
    // retake function touches them.
    RetakeRecordedLooks(k);
}

void RetakeRecordedLooks(KeptGeneratorOptions& k) {
    k.arid = gLastGeneration.arid;
    k.savannah = gLastGeneration.savannah;
}
