#include "platform/UserActionWatch.h"

#include "data/UserAction.h"
#include "platform/MessageService.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class UserActionFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            // A press reaches the window and then each widget it passes through before any of them acts
            // on it: each marks the same beginning. None counts while the program waits for an answer.
            if (!MessageService::IsAsking()) BeginUserAction();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void WatchUserActions() {
    static UserActionFilter* filter = nullptr;
    if (filter != nullptr || QCoreApplication::instance() == nullptr) return;
    filter = new UserActionFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}
