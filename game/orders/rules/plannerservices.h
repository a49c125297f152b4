// Services of the mission planner that the bombardment rules call, in their
// smallest working form until the planner is built.
#pragma once

// True when one of the side's ten priority target records is in use and
// holds hex (x, y); every record counts, whatever the side's limit.
bool IsRegisteredHex(int side, int x, int y);
