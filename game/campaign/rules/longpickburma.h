// The war against Japan as the Commonwealth pickers share it: the mission
// bias of the year in Asia, and the war in Burma from the fall of Malaya to
// the race for Rangoon, which the British and Indian pickers both fight.
#pragma once

#include "campaign/rules/longpickers.h"

// The bias of a battle against Japan by the year of the war: the retreats
// of 1942, the stalemate of 1943, the turn of 1944, and the advance after.
int WarAgainstJapanBias();

// Whose war in Burma: India's adds the Arakan landing at Kangaw, the
// Sittang and the landing at Rangoon in 1945.
enum class BurmaWar { kBritain, kIndia };

// A battle in Burma against Japan: the bias of the year, the region chosen
// by the battle location picker unless the month's battle has a place of
// its own, and the month's battle.
void ApplyBurmaRules(BurmaWar war, LongPick& pick);
