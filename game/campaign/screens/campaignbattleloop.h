// The campaign battle's course lives in the rules; the screens make a
// campaign battle's map with the screens answering the course.
#pragma once

#include "campaign/rules/campaignbattlecourse.h"

// MakeCampaignMap with the screens answering.
void MakeCampaignMap(bool lengthBonus);
