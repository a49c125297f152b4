// The campaign editor: the node table of a user campaign with its links,
// points and air strikes, the victory levels and core type, and the
// scenario list a node's scenario is chosen from.
#pragma once

// Runs the editor on campaign slot `slot` (clamped to 0..1000) until EXIT;
// the record stays in memory and is written only by SAVE.
void EditUserCampaign(int slot);
// One page of 25 scenario slots from `first` as buttons 500..524, with
// PREVIOUS (600) and NEXT (601).
void ShowScenarioSlotPage(int first);
