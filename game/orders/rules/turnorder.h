// The order that turns a unit on the spot to face a hex.
#pragma once

// The unit turns to face (x, y), as far as it can turn; then it looks out
// again and the last move can no longer be undone. Facing an enemy, the
// unit's picture on the map always turns to it (a fixed defence too) and
// so does its weapons' bearing, even for infantry.
void TurnToFace(int unit, int x, int y, bool enemy);
