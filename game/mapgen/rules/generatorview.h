// The map generator's view: what the generator and the map painting tools
// show or ask while they work, in the order they show it. The game and the
// map editor install the screens' table at start-up; until then, and in the
// tools that build maps without a window, a silent view shows nothing, waits
// for nothing and answers no key and an empty line. Nothing the generator
// lays down depends on which view is installed, but for the key and the line
// the player gives.
#pragma once

struct GeneratorView {
    // A line of the message window, at (x, y), in the generator's ink.
    void (*showMessage)(int x, int y, const char* text) = nullptr;
    // A wait of ms milliseconds.
    void (*wait)(int ms) = nullptr;
    // What was shown brought to the screen and a key or a click waited
    // for: answers the key's character in lower case (0 for a click) and
    // takes the key.
    int (*askKey)() = nullptr;
    // A line typed after a label on the cleared message window, which is
    // cleared again after it: line (limit bytes) holds at most limit - 1
    // characters and zeros after them.
    void (*askLine)(const char* label, char* line, int limit) = nullptr;
    // The map view centred again on the middle of what it shows, drawn.
    void (*recentre)() = nullptr;
};

// Installs a view; an empty field keeps the silent view's operation.
void InstallGeneratorView(const GeneratorView& view);
// Puts the silent view back.
void InstallSilentGeneratorView();

// What the generator calls: each goes to the installed view.
namespace genview {

void ShowMessage(int x, int y, const char* text);
void Wait(int ms);
int AskKey();
void AskLine(const char* label, char* line, int limit);
void Recentre();

} // namespace genview
