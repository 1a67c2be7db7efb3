/*
 * Sets the control's connection string to ProgramFolder::file of the name, which only points the
 * control at the file and opens nothing.
 */
#include "data/OpenDataConnection.h"

#include "data/DataControl.h"
#include "data/ProgramFolder.h"

void OpenDataConnection(DataControl& control, const QString& fileName) {
    control.setConnectionString(ProgramFolder::file(fileName));
}
