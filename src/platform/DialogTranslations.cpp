#include "platform/DialogTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt 6 names a folder, a drive or a link in the file dialog's type column under a context of its own,
// which its Chinese translation does not hold yet; it holds the same words under the file dialog's
// context, where Qt 5 kept them. Those are the ones the user gets.
class FileTypeTranslator : public QTranslator {
public:
    FileTypeTranslator(const QTranslator& qtbase, QObject* parent) : QTranslator(parent), qtbase_(qtbase) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        return qtbase_.translate("QFileDialog", sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& qtbase_;
};

} // namespace

bool InstallDialogTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator) &&
           QCoreApplication::installTranslator(new FileTypeTranslator(*translator, translator));
}
