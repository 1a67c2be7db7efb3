#pragma once

#include "data/ProgramFolder.h"

#include <QString>

class DataControl;

// Points the control at a database file of the program folder; nothing is opened until its next Refresh.
void OpenDataConnection(DataControl& control, const QString& fileName = DatabaseFileName);
