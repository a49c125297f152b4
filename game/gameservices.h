// The game programs put the layers together: the services that lower layers
// call upward are installed here, once, before the game starts.
#pragma once

struct HeadlessReportScreens;

// The battle report's screens a headless battle hands its end to.
const HeadlessReportScreens& GameReportScreens();

// Installs game initialisation and the main menu into the program entry, the
// turn recorder, and the notices and nation names of the game files.
void InstallGameServices();
