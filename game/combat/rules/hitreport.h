// The lines and sounds of the hit rules in the message pane: pane 3 in ink 14
// without background, the ink put back to 10 after a message.
#pragma once

// The text pane cleared, then the message at (x, y) in ink 14 and a refresh;
// the ink goes back to 10.
void HitMessage(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The text pane cleared, then the message at (x, y) of the message pane in
// ink 14 and a refresh of the message window alone.
void MessageWindowLine(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A line at (x, y) of the text pane in the given ink, without clearing or refreshing.
void HitLine(int ink, int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
// Makes the top line the pane printed in: filled with colour 14 (recorded),
// ink 1, no text background.
void BeginTopLine();
struct WeaponRecord;
// The top line of a shot: pane 4 filled with colour 14 (recorded), then
// "using ..." for a weapon of range below 2, else "firing ...", in ink 1.
void ShowFiringLine(const WeaponRecord& weapon);
// "Hit Chance ..." at (320, 1) of the top line in ink 1, then a refresh.
void ShowHitChanceLine(const char* format, int chance);
// The animation of a shot: napalm, flame, else by the warhead size.
int ShotAnimation(const WeaponRecord& weapon, int warhead);
// A sound effect and its event for the replay.
void PlayRecordedSound(int effect);

constexpr int kHitMessageInk = 14;
constexpr int kHitNormalInk = 10;
