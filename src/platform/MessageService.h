#pragma once

#include <QColor>
#include <QString>
#include <optional>

// Every message box and file choice of the program goes through here, so that tests can answer them
// from a script and read back what the user would have seen.
enum class MessageIcon { None, Information, Warning, Critical, Question };
// Which button of a question Enter and Space press before the user picks one.
enum class DefaultAnswer { Yes, No };
// The buttons of a question that may also be called off.
enum class Answer { Yes, No, Cancel };

class MessageBackend {
public:
    virtual ~MessageBackend() = default;
    virtual void showMessage(const QString& title, const QString& text, MessageIcon icon) = 0;
    virtual bool askYesNo(const QString& title, const QString& text, DefaultAnswer defaultAnswer,
                          MessageIcon icon) = 0;
    // True for "确定"; "取消", Esc and the close box give false.
    virtual bool askOkCancel(const QString& title, const QString& text) = 0;
    // "是", "否" or "取消"; Esc and the close box call it off.
    virtual Answer askYesNoCancel(const QString& title, const QString& text) = 0;
    // The chosen path, or the empty text when the user cancels.
    virtual QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& title, const QString& suggestedPath,
                                   const QString& filter) = 0;
    // The colour chosen, or none when the user cancels.
    virtual std::optional<QColor> chooseColour(const QColor& initial) = 0;
};

namespace MessageService {
// The title of a box that has none of its own.
inline const QString DefaultTitle = QStringLiteral("穗盈账簿");

// An OK box.
void Show(const QString& text, const QString& title = QString(), MessageIcon icon = MessageIcon::None);
// A Yes/No question; true for "是".
bool AskYesNo(const QString& text, const QString& title = QString(),
              DefaultAnswer defaultAnswer = DefaultAnswer::Yes, MessageIcon icon = MessageIcon::Question);
// An OK/Cancel question; true for "确定".
bool AskOkCancel(const QString& text, const QString& title = QString());
// A question with "是", "否" and "取消", "是" pressed by Enter.
Answer AskYesNoCancel(const QString& text, const QString& title = QString());
QString ChooseOpenFile(const QString& title, const QString& folder, const QString& filter);
QString ChooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter);
// The system's colour dialog, opened on `initial`; none when the user cancels.
std::optional<QColor> ChooseColour(const QColor& initial);

// Whether a box or a dialog is waiting for the user's answer.
bool IsAsking();

// Installs another backend (tests); null puts back the real dialogs.
void SetBackend(MessageBackend* backend);
// The backend installed, or null while the real dialogs answer.
MessageBackend* Backend();
} // namespace MessageService
