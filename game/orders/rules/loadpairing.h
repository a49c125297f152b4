// Pairing two units of the load menu: which picks are refused, in which
// order, which of the two becomes the carrier, and the load order itself.
#pragma once

enum LoadPickRefusal {
    kLoadPickAccepted = 0,
    kLoadPickSelf,
    kLoadPickWrongSide,
    kLoadPickFixedAuxiliary,
    kLoadPickTooFar,
    kLoadPickFleeing,
};
// True during the battle proper: after set-up and outside the editor.
bool IsLoadingInBattle();
// The first rule the picked unit fails against the unit, or accepted. In
// battle the two must share a hex, or be adjacent when either is a boat.
LoadPickRefusal CheckLoadPick(int unit, int picked);
// The carrier of the pair: the unit with the greater capacity byte, the
// picked unit when the two are equal.
int ChooseCarrier(int unit, int picked);

// What a load order did: the refusal of the pick, else the pair and
// CanLoadUnit's answer (the carrier's slot when the passenger is aboard,
// else a LoadResult).
struct LoadReport {
    LoadPickRefusal refusal = kLoadPickAccepted;
    int carrier = -1, passenger = -1;
    int result = -1;
};
// The unit and the unit picked for it load one into the other when the
// pick is accepted: the carrier chosen by ChooseCarrier takes the other.
LoadReport LoadUnitWith(int unit, int picked);
