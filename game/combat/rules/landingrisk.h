// The risk a glider or a jumper runs on landing from the hex it comes down
// on: its terrain, weighed for each kind of landing, and its obstacles.
#pragma once

// What each kind of ground adds to a landing's risk.
struct LandingGroundWeights {
    int trench, roughOrSwamp, hedgerow, stoneBridge, woodenBridgeOrFord, treesOrImpassable,
        building;
};

// The sum of the weights of the hex's terrain (slope not included).
int LandingGroundRisk(int x, int y, const LandingGroundWeights& weights);
// Dragon's teeth add 40 and 15 for each point of their strength, barbed
// wire 60 (when `withWire`).
int LandingObstacleRisk(int x, int y, bool withWire);
// Half the experience capped at 95: a draw below it softens a landing.
int SofteningChance(int experience);
