// The processing at the end of a side's turn.
#pragma once

// Runs the end of the turn of the side that has just moved.
void EndOfTurn(int side);

// The steps that the end of a turn hands over to, in the order it calls
// them. The game runs the rules themselves; a test may put a table of its
// own in place (EndOfTurnStepsScope) to see what is called, and with what.
struct EndOfTurnSteps {
    void (*layOutScreen)();
    void (*processAirLandings)(int side);
    void (*resolveLandingCasualties)(int side);
    void (*moraleRecovery)(int side);
    void (*overrunAbandonedVehicles)();
    void (*updateWreckEffects)();
    void (*drownUnitsInDeepWater)();
    void (*driftSmoke)();
    void (*runBombardmentPhase)(int side);
    void (*counterBatteryFire)(int side);
    void (*surrenderPhase)(int side);
    void (*routPhase)(int side, int unit);
    void (*engineersClearMines)(int side);
    void (*engineersClearDragonTeeth)(int side);
    void (*engineersClearWire)(int side);
    void (*resolveDemolitions)(int side);
    void (*updateCommandLinks)(int side);
    void (*resupplyFromAmmoCarriers)(int side);
    void (*showTurnScore)(int side);
    void (*halveSavedShots)(int side);
    void (*resetFireCounters)(int side);
    void (*resetUnitTurnCounters)(int side);
    void (*updateSpotting)(int unit, int mode, int includeRouted);
    void (*detectMines)(int unit);
};

// The rules of the game.
const EndOfTurnSteps& GameEndOfTurnSteps();

// Puts a table of steps in place for its lifetime.
class EndOfTurnStepsScope {
  public:
    explicit EndOfTurnStepsScope(const EndOfTurnSteps& steps);
    ~EndOfTurnStepsScope();
    EndOfTurnStepsScope(const EndOfTurnStepsScope&) = delete;
    EndOfTurnStepsScope& operator=(const EndOfTurnStepsScope&) = delete;

  private:
    const EndOfTurnSteps* previous_;
};
