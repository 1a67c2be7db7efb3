#include "data/Connection.h"
#include "data/DatabaseError.h"
#include "data/OpenDataConnection.h"
#include "data/ProgramFolder.h"
#include "platform/MessageService.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        Connection::of(ProgramFolder::file(DatabaseFileName));
    } catch (const DatabaseError& error) {
        MessageService::Show(error.message(), QString(), MessageIcon::Critical);
        return 1;
    }
    return 0;
}
