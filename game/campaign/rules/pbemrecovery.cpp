#include "campaign/rules/pbemrecovery.h"
