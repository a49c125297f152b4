// Pairing two units of the load menu: which picks are refused, in which
// order, and which of the two becomes the carrier.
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
