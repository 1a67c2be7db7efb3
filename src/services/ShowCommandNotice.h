#pragma once

#include "platform/MessageService.h"

#include <QString>

// The notice a command ends with: an OK box with no icon and no title of its own.
inline void ShowCommandNotice(const QString& text) {
    MessageService::Show(text);
}
