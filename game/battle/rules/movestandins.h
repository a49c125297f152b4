// Services of the battle flow that movement calls. Each stands here in its
// smallest working form until the battle flow that owns it is built.
#pragma once

// Swaps the map sprites of swimming tanks in deep water. Has no effect for now.
void UpdateAmphibiousSprites();
