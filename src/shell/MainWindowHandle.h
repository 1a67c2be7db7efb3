#pragma once

// What the sign-in window needs of the main window: it loads it hidden before anyone signs in, shows
// it after a successful sign-in, and unloads it when the sign-in window is closed instead.
class MainWindowHandle {
public:
    virtual ~MainWindowHandle() = default;
    // Runs the main window's whole start-up without showing it.
    virtual void LoadHidden() = 0;
    virtual void ShowSignedIn() = 0;
    // Unloads the main window without marking the database file closed.
    virtual void Unload() = 0;
};
