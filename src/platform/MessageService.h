#pragma once

#include <QString>

// Every message box and file choice of the program goes through here, so that tests can answer them
// from a script and read back what the user would have seen.
enum class MessageIcon { None, Information, Warning, Critical, Question };

class MessageBackend {
public:
    virtual ~MessageBackend() = default;
    virtual void showMessage(const QString& title, const QString& text, MessageIcon icon) = 0;
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // The chosen path, or the empty text when the user cancels.
    virtual QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& title, const QString& suggestedPath,
                                   const QString& filter) = 0;
};

namespace MessageService {
// The title of a box that has none of its own.
inline const QString DefaultTitle = QStringLiteral("穗盈账簿");

// An OK box.
void Show(const QString& text, const QString& title = QString(), MessageIcon icon = MessageIcon::None);
// A Yes/No question; true for "是".
bool AskYesNo(const QString& text, const QString& title = QString());
QString ChooseOpenFile(const QString& title, const QString& folder, const QString& filter);
QString ChooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter);

// Installs another backend (tests); null puts back the real dialogs.
void SetBackend(MessageBackend* backend);
// The backend installed, or null while the real dialogs answer.
MessageBackend* Backend();
} // namespace MessageService
