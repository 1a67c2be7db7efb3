// Every test executable runs windows for real on the offscreen platform, with the user's
// configuration folder moved into a temporary one so that no test touches the real one, and with no
// message box that a test did not script.

#include "support/ScriptedMessages.h"

#include "data/PasswordHash.h"
#include "platform/ProgramLocale.h"
#include "platform/UserActionWatch.h"
#include "services/TypedInput.h"

#include <QApplication>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // As the program does: a test that limits the size of files meets failed writes, not its end.
    std::signal(SIGXFSZ, SIG_IGN);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
    // The many hashes of the sign-in tests stay quick; one test checks the program's own costs.
    SetPasswordHashCost(PasswordHashCost::Least);
    // As the program does, whatever the locale the tests run under.
    UseChineseLocale();
    QApplication app(argc, argv);
    // As the program does: each press of a test's clicks and keys begins an action.
    WatchUserActions();
    ::testing::InitGoogleTest(&argc, argv);
    // A test that scripts no box gets none: a real dialog would wait for a click nobody makes.
    UnscriptedMessages unscripted;
    MessageService::SetBackend(&unscripted);
    // A refill over typed input that no question let go is a fault of the program, whatever the test.
    SetUnansweredRefillSink([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    return RUN_ALL_TESTS();
}
