/*
 * Shows one-line refusals about auxiliary units. ToggleAuxiliaryStatus leaves the decision to
 * CycleAuxiliaryStatus, whose result is 0 when there is nothing to report and otherwise the number
 * of the message to show.
 */
#include "battle/screens/auxiliarymessage.h"

#include "battle/rules/corerebuild.h"
#include "platform/text.h"
#include "platform/toolkit/buttonmenu.h"
#include "platform/toolkit/pictures.h"
#include "platform/toolkit/startup.h"
#include "platform/toolkit/waits.h"
#include "shell/screens/shellscreens.h"

namespace {

const char* AuxiliaryMessageText(int n) {
    switch (n) {
    case 1:
        return "Loading/unloading is not available for 'Fixed Auxiliary' units in deployment";
    case 2:
        return "HQ option is not available for Auxiliary units";
    case 3:
        return "Cannot change deployment position of 'Fixed Auxiliary' units";
    case 4:
        return "Cannot change deployment facing of 'Fixed Auxiliary' units";
    case 5:
        return "The HQ unit will NOT form part of the auxiliary troops for the User Campaign "
               "scenario - ignored";
    case 6:
        return "Auxiliary status is only valid for the Human player in User Campaign scenarios - "
               "ignored";
    // Any number without a text of its own, 0 included, gets this general refusal.
    default:
        return "This option is not available for 'Fixed Auxiliary' units in deployment";
    }
}

} // namespace

void ShowAuxiliaryUnitMessage(int n) {
    // The caller's pane is noted here and put back at the end; an early return added in between
    // would leave the message pane current for whatever text is printed next.
    const int32_t savedPane = gCurrentPane;
    FillPaneRecorded(kMessagePane, 0);
    gCurrentPane = kMessagePane;
    gTextBackground = -1;
    SetCurrentFont(gFontValue);
    SetTextInk(15);
    PrintAt(16, 12, "%s", AuxiliaryMessageText(n));
    SetDefaultTextColours();
    RefreshDisplayFor(kMessagePane);
    WaitMs(1000);
    gCurrentPane = savedPane;
}

void ToggleAuxiliaryStatus(int unit) {
    const int refusal = CycleAuxiliaryStatus(unit);
    if (refusal != 0) ShowAuxiliaryUnitMessage(refusal);
}
