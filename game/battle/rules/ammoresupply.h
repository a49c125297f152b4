// Ammunition carriers and dumps refill the weapons of friendly units next to
// them at the end of their side's turn, spending their supply points on the
// rounds by the size of each round's warhead.
#pragma once

constexpr int kAmmoCarrierClass = 56;

void ResupplyFromAmmoCarriers(int side);
