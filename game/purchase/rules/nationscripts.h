// The purchase scripts of the nations.
#pragma once

void BuyForceGenericNation(int side);
void BuyForceCzechoslovakia(int side);
void BuyForceRsi(int side);
void BuyForceRedForce(int side);
void BuyForceBelgium(int side);
void BuyForceNetherlands(int side);
void BuyForceNorway(int side);
void BuyForceGreece(int side);
void BuyForceSweden(int side);
void BuyForceLwp(int side);
void BuyForceChineseCommunists(int side);
void BuyForceYugoslavia(int side);
void BuyForceNationalistSpain(int side);
