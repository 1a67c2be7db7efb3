/*
 * Sets the control's connection string to that file's path in the program folder.
 */
#include "services/OpenDataConnection.h"

#include "data/DataControl.h"

void OpenDataConnection(DataControl& control, const QString& fileName) {
    control.setConnectionString(ProgramFolder::file(fileName));
}
