// Combat steps of the end of a turn that stand here in their smallest
// working form until the combat rules that own them are built.
#pragma once

// The paratroops of the side hanging under their canopies come down and may
// take casualties. Brings no one down for now.
void ResolveLandingCasualties(int side);
