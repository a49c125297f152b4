// The sprite editor's own texts: captions, hints, memo lines and messages.
#pragma once

namespace glyptor::texts {

// TMainForm's constructor sets this as the window title.
inline constexpr const char* kMainCaption =
    "Vorp Pleckhart's Glyptor Modified by The Quill Foundry";
// TMainForm::ReportError puts this title on its message boxes, whatever the text.
inline constexpr const char* kErrorTitle = "Sorry, an error!";
inline constexpr const char* kAboutTitle = "About Zr Glyptor";
inline constexpr const char* kAboutText =
    "Glyptor, the sprite file editor of WinZrTevor.\nVersion 0.50-qw";
// The same version text ends `kAboutText`; change both together. The intro picture draws this one.
inline constexpr const char* kVersion = "Version 0.50-qw";
// Stands in the main window until an archive has loaded.
inline constexpr const char* kEditingUnknown = "Editing: ?";
inline constexpr const char* kEditingPrefix = "Editing: ";
// Stays on the palette label until a palette is loaded, at start from the configuration or later
// by hand.
inline constexpr const char* kPaletteAtStart = "The Quill Foundry Palette is loaded at start up ";
// Each entry becomes one line of the memo, the blanks as spacing. Loading an archive clears them.
inline constexpr const char* kWelcomeLines[] = {"Welcome to Glyptor", "the shp file editor", " ",
                                                " "};
inline constexpr const char* kImageCaption = "Shp Image";
inline constexpr const char* kBitmapCaption = "Bmp Image";
inline constexpr const char* kHeaderCaption = "Fix Zr Header ";
inline constexpr const char* kTransferCaption = "Shp Transfer";
inline constexpr const char* kHelpCaption = "Glyptor Help";
// Adjacent literals join without a gap, so a sentence split over two needs its blank at the end of
// the first. The output name is typed out here: a change to `kOutputArchiveFile` does not reach
// this text.
inline constexpr const char* kHelpText =
    "Glyptor views and edits sprite archives (.shp).\n\n"
    "Load an archive, pick an image number and show it, or view a collage from that image on.\n"
    "Save an image as a 24-bit bitmap, edit it in a paint program (the colour 255,225,225 is "
    "transparent), load it back, convert it, and replace an image with it or add it to the end "
    "of the archive. The result is written to Bignew.shp beside the archive.\n\n"
    "Fix Header measures an image's rows and rewrites its header; Transfer copies images "
    "between the archives in the source and dest folders by a script.";

inline constexpr const char* kNewImageFile = "New_shp.sdf";
inline constexpr const char* kNewArchiveFile = "New_shp.shp";
inline constexpr const char* kOutputArchiveFile = "Bignew.shp";

// In these filters ";;" parts the choices and the brackets hold the patterns, separated by blanks.
inline constexpr const char* kShpFilter = "shp files (*.shp);;All files (*)";
inline constexpr const char* kBmpSaveFilter = "Bitmaps (*.bmp *.BMP);;All files (*)";
// The one filter here that offers no "All files" choice.
inline constexpr const char* kBmpOpenFilter = "Windows Bitmap (*.bmp *.BMP)";
inline constexpr const char* kCollageSaveFilter = "Windows Bitmaps (*.bmp *.BMP);;All files (*)";
inline constexpr const char* kPaletteFilter = "Paintshop pal (*.pal *.PAL);;All files (*)";
inline constexpr const char* kScriptOpenFilter = "Comma Separated (*.csv *.CSV);;All files (*)";
inline constexpr const char* kScriptSaveFilter = "Standard (*.csv *.CSV);;All files (*)";
inline constexpr const char* kSaveBitmapTitle = "Save Windows Bitmap";
inline constexpr const char* kSaveScriptTitle = "Save Script";

} // namespace glyptor::texts
