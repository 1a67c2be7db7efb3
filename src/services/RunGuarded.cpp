#include "services/RunGuarded.h"

#include "data/DatabaseError.h"
#include "platform/FaultReport.h"

#include <exception>

namespace {

const QString NotFinished = QStringLiteral("这项操作没有完成：");
const QString UnexpectedFault = QStringLiteral("程序遇到了意外的错误。");

} // namespace

void RunGuarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const DatabaseError& error) {
        ShowFault(error, NotFinished);
    } catch (const std::exception&) {
        // The library's own text is no sentence a user could act on.
        ShowFault(UnexpectedFault, NotFinished);
    } catch (...) {
        ShowFault(UnexpectedFault, NotFinished);
    }
}
