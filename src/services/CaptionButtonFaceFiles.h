#pragma once

#include <QString>

// The face files of a caption button, shared by every window and page that shows one.
namespace CaptionButtonFaceFiles {
inline const QString Normal = QStringLiteral("dq.dll");
inline const QString Hovered = QStringLiteral("msmove.dll");
inline const QString Pressed = QStringLiteral("msdown.dll");
inline const QString Released = QStringLiteral("msup.dll");
// The face the last pressed button keeps once the mouse has left it.
inline const QString PressedAndLeft = QStringLiteral("dh.dll");
} // namespace CaptionButtonFaceFiles
