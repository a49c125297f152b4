// The campaign battle's course lives in the rules.
#pragma once

#include "campaign/rules/campaignbattlecourse.h"
