// The encyclopaedia's sort screen: the sort order of the unit list and the
// date filter, kept for the rest of the run.
#pragma once

void EncyclopaediaSortScreen();
