#include "commands/RunGuarded.h"

#include "data/DatabaseError.h"
#include "platform/FaultReport.h"

#include <exception>

namespace {

const QString NotFinished = QStringLiteral("这项操作没有完成：");

} // namespace

void RunGuarded(const std::function<void()>& command) {
    FaultReport faults;
    try {
        command();
    } catch (const DatabaseError& error) {
        faults.Tell(error.message(), NotFinished);
    } catch (const std::exception&) {
        // The library's own text is no sentence a user could act on.
        faults.Tell(QStringLiteral("程序遇到了意外的错误。"), NotFinished);
    } catch (...) {
        faults.Tell(QStringLiteral("程序遇到了意外的错误。"), NotFinished);
    }
}
