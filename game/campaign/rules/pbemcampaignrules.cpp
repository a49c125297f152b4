#include "campaign/rules/pbemcampaignrules.h"
