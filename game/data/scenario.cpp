#include "scenario.h"

ScenarioHeader gScenario = {};
