/*
 * Sets the west's mission bias by date, leaving it untouched outside June 1944 to December 1945.
 */
#include "campaign/rules/longpickeurope.h"

#include "campaign/rules/longpickers.h"
#include "platform/random.h"

void SetWesternFrontBias1944(int bias, int spread) {
    if (!InWindow(6, 44, 12, 45)) return;
    SetMissionBias(bias);
    if (InWindow(6, 44, 8, 44)) SetMissionBias(bias + Random(spread));
}
