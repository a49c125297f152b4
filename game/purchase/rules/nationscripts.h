// The purchase scripts of the nations.
#pragma once

// Each function makes the whole purchase for one side and returns nothing; the results go into
// shared purchase state. The scripts of Nationalist China, Nationalist Spain and the Netherlands
// keep their counters in a local object, so each call starts afresh. The battle's scenario data
// must be set before a call.
void BuyForceGenericNation(int side);
void BuyForceCzechoslovakia(int side);
void BuyForceRsi(int side);
void BuyForceRedForce(int side);
void BuyForceSlovakRepublic(int side);
void BuyForceJapan(int side);
void BuyForceBulgaria(int side);
void BuyForceHungary(int side);
void BuyForceThailand(int side);
void BuyForceRomania(int side);
void BuyForceFinland(int side);
void BuyForceItaly(int side);
void BuyForceGermany(int side);
void BuyForceAnzac(int side);
void BuyForceBritain(int side);
void BuyForceCanada(int side);
void BuyForceFrance(int side);
void BuyForceVichyFrance(int side);
void BuyForceIndia(int side);
void BuyForceUsa(int side);
void BuyForceUsmc(int side);
void BuyForceBelgium(int side);
void BuyForceNetherlands(int side);
void BuyForceNorway(int side);
void BuyForceGreece(int side);
void BuyForceSweden(int side);
void BuyForceLwp(int side);
void BuyForceChineseCommunists(int side);
void BuyForceYugoslavia(int side);
void BuyForceNationalistSpain(int side);
void BuyForcePoland(int side);
void BuyForceRussia(int side);
void BuyForceNationalistChina(int side);
void BuyForceRepublicanSpain(int side);
