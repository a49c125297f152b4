// The start of a new campaign lives in the rules.
#pragma once

#include "campaign/rules/campaignstart.h"
