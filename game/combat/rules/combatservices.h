// Services of the combat rules that the unit tables, transports, the drawing
// code and the spotting rules call: the calls for fire and the destruction
// of units, in one include.
#pragma once

#include "ai/rules/callforfire.h"
#include "combat/rules/destruction.h"
