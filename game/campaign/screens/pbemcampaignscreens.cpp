#include "campaign/screens/pbemcampaignscreens.h"
