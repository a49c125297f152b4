// What the state layer asks of the layers above it: notices to the player
// (a refused save, say) and the names of nations in titles. The programs
// install the screens' forms at start; until then a notice goes to the back
// end's log and a nation has no name.
#pragma once

struct StateServices {
    // Shows a notice and lets the player read it.
    void (*notice)(const char* text) = nullptr;
    // The nation's name, null when it has none.
    const char* (*nationName)(int nation) = nullptr;
};

// Installs the services (a default table takes them back out).
void InstallStateServices(const StateServices& services);
void ShowNotice(const char* text);
// The nation's name from the installed service, null without one.
const char* NationName(int nation);
