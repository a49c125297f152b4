/*
 * Sends the generator's messages, waits and questions through gView, a table of function pointers
 * that starts out as the silent view. Installing a view fills its empty fields from the silent
 * table, so the genview functions can call through a pointer without testing it.
 */
#include "mapgen/rules/generatorview.h"

#include <cstring>

namespace {

void SilentShowMessage(int, int, const char*) {}
void SilentWait(int) {}

int SilentAskKey() {
    return 0;
}

void SilentAskLine(const char*, char* line, int limit) {
    // The whole buffer is zeroed, so it reads as an empty string; a limit of 0 or less leaves it
    // untouched.
    if (limit > 0) std::memset(line, 0, std::size_t(limit));
}

void SilentRecentre() {}

constexpr GeneratorView kSilentView{
    .showMessage = SilentShowMessage,
    .wait = SilentWait,
    .askKey = SilentAskKey,
    .askLine = SilentAskLine,
    .recentre = SilentRecentre,
};

GeneratorView gView = kSilentView;

template <typename Op> void Keep(Op& field, Op silent) {
    if (!field) field = silent;
}

} // namespace

void InstallGeneratorView(const GeneratorView& view) {
    // The table is copied, so later changes to the caller's view have no effect.
    gView = view;
    Keep(gView.showMessage, kSilentView.showMessage);
    Keep(gView.wait, kSilentView.wait);
    Keep(gView.askKey, kSilentView.askKey);
    Keep(gView.askLine, kSilentView.askLine);
    Keep(gView.recentre, kSilentView.recentre);
}

void InstallSilentGeneratorView() {
    gView = kSilentView;
}

namespace genview {

void ShowMessage(int x, int y, const char* text) {
    gView.showMessage(x, y, text);
}

void Wait(int ms) {
    gView.wait(ms);
}

int AskKey() {
    return gView.askKey();
}

void AskLine(const char* label, char* line, int limit) {
    gView.askLine(label, line, limit);
}

void Recentre() {
    gView.recentre();
}

} // namespace genview
