// Landing craft bought for a side that assaults a beach.
#pragma once

// Gives the side landing craft for its first wave.
void BuyLandingCraft(int side);
