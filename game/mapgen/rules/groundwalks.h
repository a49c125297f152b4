// Ground covers scattered along random walks: rough ground, high grass, the
// seasonal ground cover, lakes, marsh and mud; and the drying out of a map's
// water.
#pragma once

void GenerateRoughGround(int hillDensity);
void GenerateHighGrass(int grassLevel);
void GenerateGroundCover(int grassLevel);
void GenerateLakes(int lakeLevel);
void GenerateMarsh(int marshLevel);
void GenerateMud(int mudLevel);
void DryOutWater();
