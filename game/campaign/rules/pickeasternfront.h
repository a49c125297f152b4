// The Russian front from 4/44 on, when the fighting moves west out of
// Russia into Poland, the Baltics, the Balkans and Germany: the months the
// Eastern front picker leaves to it. Takes the battle month as MonthKey.
#pragma once

int PickSovietAdvance(int monthKey);
