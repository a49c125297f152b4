// The looks of the countryside covers by season, month and theatre: the tree
// type of tree lines, roadside trees and woods, the orchard type, and the tree
// and rough types of the field and road banks; and the tree overlay they lay.
#pragma once

// Tree lines and roadside trees.
int SeasonTreeType();
// Woods: as the tree lines, but a desert map or theatre 3 gives jungle trees.
int WoodsTreeType();
// The terrain type whose tile set draws the orchards.
int OrchardType();

// The tree type and rough family of the bank passes.
struct BankLook {
    int trees;
    int rough;
};
BankLook BankLookOfSeason();

// A hex free of every overlay (river, road, paving and field layers).
bool IsFreeHex(int x, int y);
// Lays a tree overlay of `type`: an obstacle of 8..29, a density of
// densityBase..densityBase + 11, the trees flag.
void LayTreeOverlay(int x, int y, int type, int densityBase);
