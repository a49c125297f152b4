// The game programs put the layers together: the services that lower layers
// call upward are installed here, once, before the game starts.
#pragma once

// Installs game initialisation and the main menu into the program entry, the
// turn recorder, and the notices and nation names of the game files.
void InstallGameServices();
