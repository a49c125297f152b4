// The scripted runner's headless battle: both sides played by the computer
// from the set-up to the battle report, with no input, inside the
// installation in the current folder.
#pragma once

// Runs the battle the command line asks for ("--battle ..."), printing a
// line per turn and the result table on standard output; the exit code:
// 0 done, 1 the state checker found faults, 2 bad input (nothing written).
int RunHeadlessBattle(int argc, char** argv);
