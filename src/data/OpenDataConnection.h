#pragma once

#include <QString>

class DataControl;

inline const QString DatabaseFileName = QStringLiteral("qsb.dll");
inline const QString CurrentUserFileName = QStringLiteral("systempoint.dll");

// Points the control at a database file of the program folder; nothing is opened until its next Refresh.
void OpenDataConnection(DataControl& control, const QString& fileName = DatabaseFileName);
