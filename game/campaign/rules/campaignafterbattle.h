// A campaign battle after its last turn: the scoring and report, the fate
// of the force headquarters and the save offered (phase 5), then what the
// core force and the campaign carry into the next battle: the units leave
// the battle and learn from it, the count of battles, a special battle or
// the date moved on and the campaign's ends tested.
#pragma once

class CampaignAnswers;
struct CampaignKind;

// Scores the battle (not again when a saved game resumes at phase 5). False
// when player 1's force headquarters is lost: the news is shown, the battle
// counted, and the campaign is over (the year becomes the campaign's last).
bool ScoreCampaignBattle(CampaignAnswers& answers, const CampaignKind& kind);
// The core force after a battle: off the map, learning from the battle
// (the screen laid out afresh and the battle's menu closed first, the
// background drawn after), refitted, and one battle more fought.
void RefitCoreForceAfterBattle(CampaignAnswers& answers);
// Between two battles (phase 0 again): the core force after the battle,
// the battles fought, and a special battle or the kind's date step.
void CloseCampaignBattle(CampaignAnswers& answers, const CampaignKind& kind);
