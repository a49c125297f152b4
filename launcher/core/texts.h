// Setwick's own texts: window and dialog captions, labels, hints and messages.
#pragma once

namespace setwick::texts {

// The constants in this header are inline constexpr, so each file that includes it shares one
// definition. This one becomes the Qt application name in main, while the window's title bar takes
// kMainCaption.
inline constexpr const char* kApplicationTitle = "Setwick";
inline constexpr const char* kMainCaption = "WinZrTevor Game Options";

// Tabs.
inline constexpr const char* kTabMain = "Main";
inline constexpr const char* kTabMisc = "Misc";
// This text is also a key: BuildUtilitiesTab compares it with the tab field of each launch target
// and makes a button only where the two are equal in content. If the wording here parts from the
// table's, those buttons vanish from the tab.
inline constexpr const char* kTabUtilities = "Utilities";
inline constexpr const char* kTabHelp = "Help";

// The tab pictures, below the installation folder.
inline constexpr const char* kPictureMain = "\\game data\\pictures\\interface\\MCPPic.jpg";
// The numbers in the picture names do not follow the order of the tabs: Help uses picture 2 and
// Utilities picture 3, although Utilities stands before Help in the window.
inline constexpr const char* kPictureMisc = "\\game data\\pictures\\interface\\MCPPic1.jpg";
inline constexpr const char* kPictureHelp = "\\game data\\pictures\\interface\\MCPPic2.jpg";
inline constexpr const char* kPictureUtilities = "\\game data\\pictures\\interface\\MCPPic3.jpg";
inline constexpr const char* kPictureErrorTitle = "Picture";
// PicturePage fills %s with the resolved path of the picture, so the message names the place that
// was really tried and not the relative text above.
inline constexpr const char* kPictureError = "Cannot load the picture %s";

// Main tab.
inline constexpr const char* kLabelShowIntro = "Show Introduction";
inline constexpr const char* kLabelGameMode = "Game Mode";
inline constexpr const char* kLabelScreenSize = "Screen/Window Size";
inline constexpr const char* kLabelPairing = "Default Battle Pairing";
inline constexpr const char* kLabelVersus = "V";
inline constexpr const char* kLabelBattleDate = "Battle Date";
// This is also the first text of LabelVista when the Main tab is built; the constructor replaces
// it with the label from GameOptions before the window is shown.
inline constexpr const char* kVersionXp = "Windows XP or earlier";
inline constexpr const char* kVersionVista7 = "Windows Vista or Windows 7";
inline constexpr const char* kVersion8 = "Windows 8 or Greater";
// Not Windows: the label names the system Setwick runs on.
inline constexpr const char* kVersionOther = "%s";
inline constexpr const char* kPlay = "Play WinZrTevor";
inline constexpr const char* kExit = "Exit";
inline constexpr const char* kHintShowIntro = "Show the introductory screen";
inline constexpr const char* kHintGameMode = "Choose Full Screen or Windowed Mode";
inline constexpr const char* kHintGdi = "Use DirectX or GDI Graphics when in Windowed Mode";
inline constexpr const char* kHintScreenSize = "Choose  the Display size";
inline constexpr const char* kHintPlayerOne = "Select Player One";
inline constexpr const char* kHintPlayerTwo = "Select Player Two";
inline constexpr const char* kHintBattleDate = "Select the Battle Date";

// Misc tab.
inline constexpr const char* kLabelScrollSensitivity = "Map Scroll Sensitivity Zone";
// Units stand in a third column of the Misc tab. Rows whose label already carries its measure,
// such as the shotgun percentage, pass no unit.
inline constexpr const char* kUnitPixels = "Pixels";
inline constexpr const char* kLabelScrollSpeed = "Scroll Speed";
inline constexpr const char* kUnitMilliseconds = "Milliseconds";
inline constexpr const char* kLabelShowIDNos = "Show ID Numbers";
// The sentence is finished by the button beside it, so label and button caption read as one
// phrase. A new caption for the range code has to fit after "in".
inline constexpr const char* kLabelRangeCode = "Show most ranges in ";
inline constexpr const char* kLabelShotgun = "Shotgun V-Hex%";
inline constexpr const char* kLabelInterfaceClick = "Interface Mouse Click";
inline constexpr const char* kLabelGraphdelay = "Graphics Delay";
inline constexpr const char* kLabelUnitMoveDelay = "Unit Move Delay";
inline constexpr const char* kLabelLargeFont = "Use Large Fonts";
inline constexpr const char* kLabelTaskbar = "Check for Taskbar auto-hide";
inline constexpr const char* kLabelAIAdvantage = "AI Advantage (% of Points)";
inline constexpr const char* kResetDefaults = "Reset Default Settings";
inline constexpr const char* kHintResetDefaults = "Rset to the default Settings";
inline constexpr const char* kHintShowIDNos =
    "This Game Debug Setting shows unit and formation IDs (Useful for error reporting)";
// Each click moves the range code on by one CycleRangeCode call, after which ShowOptions puts the
// new caption on the button.
inline constexpr const char* kHintRangeCode = "Press to cycle ";
inline constexpr const char* kHintInterfaceClick = "When game sound is ON, Allow mouse click sound";
inline constexpr const char* kHintScrollSensitivity =
    "Mouse Map Scroll Sensitivity in pixels from map edge (0=no mouse scrolling)";
inline constexpr const char* kHintScrollSpeed = "Scroll speed delay (0 is fastest scroll)";
inline constexpr const char* kHintShotgun =
    "Chance the Game uses the Shotgun V-hex pattern (0=none)";
inline constexpr const char* kHintGraphdelay =
    "Minimum wait between screen frames (o is fastest) In Milliseconds. use larger numbers to "
    "slow fast CPUS";
inline constexpr const char* kHintUnitMoveDelay =
    "How much to wait per hex a unit moves (Milliseconds) in multi-hex moves";

// Utilities and Help tabs.
inline constexpr const char* kLabelDocumentation = "Game Documentation:";
inline constexpr const char* kLabelLinks = "Links to Web Sites:";
// The Help tab shows this literal as it stands. Nothing derives it from the build, so it changes
// only when it is edited here.
inline constexpr const char* kLabelVersion = "Version : 22 Feb 2014";
inline constexpr const char* kManageSets = "Manage OOB Sets";
inline constexpr const char* kHintManageSets = "Use to load custom OOBS or to restore the defaults";
// TargetButton puts this in place of the target's own hint on each web page button, which it also
// disables.
inline constexpr const char* kHintNoWebSite =
    "This version has no project web site; the link is switched off";

// Captions of the option buttons.
inline constexpr const char* kOn = "On";
inline constexpr const char* kOff = "Off";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";
inline constexpr const char* kFullScreen = "Full Screen";
inline constexpr const char* kWindowed = "Windowed";
inline constexpr const char* kDirectX = "DirectX";
inline constexpr const char* kGdi = "GDI";
inline constexpr const char* kYards = "Yards";
inline constexpr const char* kMetres = "Metres";
inline constexpr const char* kHexes = "Hexes";

// Questions and messages of the main window.
inline constexpr const char* kResetTitle = "Reset";
inline constexpr const char* kResetQuestion = "Do you want to apply the Factory Default Settings?";
inline constexpr const char* kInformationTitle = "Information";
// The embedded \n breaks the message over two lines, and the spaces around it belong to the text.
inline constexpr const char* kSmallDesktop =
    "640 screen can only be set to \n 640 wide full-screen mode";
inline constexpr const char* kSettingsWriteTitle = "Settings";
// The first %s is the file and the second, in brackets, the reason. The two settings messages
// below take the same pair in the same order, so swapped arguments would still format but read
// wrongly.
inline constexpr const char* kSettingsWriteFailed =
    "The settings file %s could not be written (%s); it keeps its previous contents and the "
    "change is not stored.";
inline constexpr const char* kSettingsUnreadable =
    "The settings file %s cannot be read (%s). It is left as it is: the options show their "
    "defaults, and changes are not stored.";
// This speaks of one change that was refused, whereas kSettingsUnreadable describes the lasting
// state in which the options show their defaults.
inline constexpr const char* kSettingsNotStored =
    "The change is not stored: the settings file %s cannot be read (%s) and is left as it is.";

// Starting programs and opening documents and folders.
inline constexpr const char* kLaunchTitle = "Setwick";
inline constexpr const char* kProgramMissing = "The program %s is missing.";
inline constexpr const char* kProgramNotExecutable = "The program %s is not executable.";
// The program comes first and the reason second; the two messages above it take the program alone.
inline constexpr const char* kProgramFailed = "The program %s could not be started: %s.";
// TargetButton fills %s with the button's caption, not with a file name, and uses the result as a
// tooltip. The caption therefore has to read naturally after "The".
inline constexpr const char* kProgramNotShipped =
    "The %s is not part of WinZrTevor: this installation does not ship it.";
inline constexpr const char* kDocumentMissing = "%s does not exist.";
inline constexpr const char* kDocumentFailed = "%s could not be opened: %s.";

// The directory warning.
inline constexpr const char* kDirectoryWarningCaption = "Directory Warning";
// Each element is one line of the warning, and an empty string makes a blank line between
// paragraphs. The array takes its length from this list. Every element needs its comma, because
// C++ joins neighbouring literals and a dropped comma would merge two lines into one.
inline constexpr const char* kDirectoryWarningLines[] = {
    "It appears that you have Windows Vista or later and have not installed the game ",
    "outside the \\program files\\ hiearchy as recomended in the installation ",
    "instructions!.",
    "",
    "You should deinstall the game and reinstall iunder a folder such as C:\\Games\\",
    "",
    "Otherwise Windows Vista or later will lose files (such as save games) by ",
    "attempting to place these in your user folders instead of the game's folders.",
};
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Cancel";

// The pickers.
inline constexpr const char* kNationPickCaption = "Pick Nation";
inline constexpr const char* kDatePickCaption = "Select Battle Date";
inline constexpr const char* kResolutionCaption = "Choose Resolution";
// The array counts from 0 with January first, so a month numbered from 1 needs one taken off:
// June, month 6, is element 5.
inline constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

// The order-of-battle set manager.
inline constexpr const char* kOobManagerCaption = "OOB Manager";
inline constexpr const char* kRestoreDefaults = "Restore Default OOBS";
inline constexpr const char* kHintRestoreDefaults = "Restore the OOB set to the factory default";
inline constexpr const char* kPickCustomSet = "Pick Custom OOB Set";
inline constexpr const char* kHintPickCustomSet = "Select the custom OOB folder";
inline constexpr const char* kInstall = "Install";
inline constexpr const char* kHintInstall =
    "INSTALL the selected custom OOB set to the game OOB folder";
inline constexpr const char* kHintCancelManager = "Exit the OOB Manager";
inline constexpr const char* kSelectSetTitle = "Select OOB Set";
// The text has the form that Qt file dialogs parse: a description, then the file pattern in
// brackets. Changing the words is harmless, but the brackets and the pattern decide which files
// are listed.
inline constexpr const char* kSetFilter = "OOB Files (*.obf)";
// This prefix and the next end in a space because a name is meant to follow directly.
inline constexpr const char* kSourcePrefix = "Source Dir: ";
inline constexpr const char* kCopyingPrefix = "Copying File : ";
inline constexpr const char* kInstallTitle = "Install";
inline constexpr const char* kInstallQuestion = "Install these Custom OOBs?";
inline constexpr const char* kRestoreTitle = "Restore";
inline constexpr const char* kRestoreQuestion = "Restore the default OOB set?";
inline constexpr const char* kCopyErrorTitle = "ERROR!";
inline constexpr const char* kCopyError = "Error copying %s";
inline constexpr const char* kCopiedTitle = "Files Copied";
// The count comes first as an integer and the folder second as text; a count of 12 begins the
// message with "12 Files copied to". A translation that turns the order round would have to change
// the arguments with it.
inline constexpr const char* kCopied = "%d Files copied to %s";

// Folders and files below the installation folder.
inline constexpr const char* kOobFolder = "\\game data\\oobs";
// The default and custom folders both lie inside kOobFolder, so code that walks or clears that
// folder recursively would reach the stored sets as well as the installed one.
inline constexpr const char* kDefaultOobFolder = "\\game data\\oobs\\default oobs";
inline constexpr const char* kCustomOobFolder = "\\game data\\oobs\\custom oobs";
// Like the folders above, this is joined to the installation folder in spite of its leading
// backslash, but it lies outside "game data".
inline constexpr const char* kRosterixIni = "\\rosterix\\qztevor.ini";

} // namespace setwick::texts
