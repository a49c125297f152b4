// Pairs the attacking computer side's carriers with infantry to carry.
#pragma once

// Each carrier and foot unit of an attacking computer side keeps or finds
// its nearest partner (the paired-unit fields).
void AiPairTransports(int side);
