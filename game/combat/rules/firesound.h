// The sound of a weapon slot's shot.
#pragma once

// The sound effect of the firer's slot firing under its target word: the
// weapon's own sound when the sound list has it, else by the weapon's kind.
int FireSoundFor(int firer, int slot);
// The sound of small arms: one of the rifle and machine-gun volleys, chosen
// by the view's generator.
int SmallArmsFireSound();
