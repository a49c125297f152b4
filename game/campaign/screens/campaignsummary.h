// The CAMPAIGN SUMMARY between two battles and the final summary at a
// campaign's end: the result tallies, the campaign score and the last
// result, beside photographs of the war.
#pragma once

// `final` 0 between battles, 1 at the end.
void ShowCampaignSummary(int final);
