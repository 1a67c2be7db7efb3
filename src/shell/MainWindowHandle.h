#pragma once

// What the sign-in window needs of the main window: it loads it hidden before anyone signs in, shows
// it after a successful sign-in, and unloads it when the sign-in window is closed instead.
class FaultReport;

class MainWindowHandle {
public:
    virtual ~MainWindowHandle() = default;
    // Runs the main window's whole start-up without showing it. Its faults go into the sign-in's report,
    // so that a fault the sign-in meets as well is told once; when the sign-in found the database file
    // unusable, the start-up does not read it.
    virtual void LoadHidden(FaultReport& faults, bool readDatabase) = 0;
    virtual void ShowSignedIn() = 0;
    // Unloads the main window without marking the database file closed.
    virtual void Unload() = 0;
};
