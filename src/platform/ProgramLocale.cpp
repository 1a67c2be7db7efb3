#include "platform/ProgramLocale.h"

#include <QByteArray>
#include <QLocale>

namespace {

// An environment variable set for a while and then given back as it was, unset included.
class EnvironmentForAWhile {
public:
    EnvironmentForAWhile(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentForAWhile() {
        if (wasSet_)
            qputenv(name_, was_);
        else
            qunsetenv(name_);
    }
    EnvironmentForAWhile(const EnvironmentForAWhile&) = delete;
    EnvironmentForAWhile& operator=(const EnvironmentForAWhile&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray was_;
};

} // namespace

void UseChineseLocale() {
    {
        // Qt takes the system's locale from these once, at its first use. Only Qt reads them under the
        // Chinese name: given back at once, they leave the C library and the programs started from here
        // (the browser of the vendor's web page) in the user's own locale. LANGUAGE would otherwise name
        // the languages of the user's interface ahead of it.
        const EnvironmentForAWhile all("LC_ALL", QByteArrayLiteral("zh_CN.UTF-8"));
        const EnvironmentForAWhile languages("LANGUAGE", QByteArray());
        const QLocale system = QLocale::system();
        system.uiLanguages();
    }
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}
