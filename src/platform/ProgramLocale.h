#pragma once

// The program's locale is Chinese (China) whatever the system's, so that Qt's own dialogs write dates,
// sizes and file types in Chinese, as every caption of the program is. Runs before the application
// object is made: Qt reads the system's locale once, and its file dialog takes dates and sizes from that
// one, not from the program's default.
void UseChineseLocale();
