// The build menu of the deployment screen: mines, dragon's teeth, wire and
// trench lines for the active side.
#pragma once

void BuildMenu();
