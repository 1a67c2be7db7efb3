#pragma once

// The file and colour dialogs are Qt's own; their texts come from Qt's Chinese translation, so that
// no English word shows in a program whose every caption is Chinese. Whether it was found: without
// the translation the dialogs keep Qt's English.
bool InstallDialogTranslations();
