#include "battle/rules/openingplanstandins.h"

uint8_t gAiConcentratedDeployment[2] = {0, 0};
int16_t gAiDeployRows[2][2] = {{0, 0}, {0, 0}};

void PlanOpeningAirMissions(int) {}

void PlanOffMapBombardment(int) {}
