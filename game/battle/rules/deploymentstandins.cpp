/*
 * The body is empty, so a call leaves the units untouched.
 */
#include "battle/rules/deploymentstandins.h"

void AiDeploySide(int) {}
