#include "notebook/DiaryTab.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/FieldKind.h"
#include "data/RefusalText.h"
#include "platform/GridControl.h"
#include "platform/MessageService.h"
#include "services/GridEditing.h"
#include "services/RemoveDeletedRow.h"
#include "services/RowChooser.h"
#include "services/SharedForm.h"
#include "services/ShowCommandNotice.h"
#include "services/TypedInputMove.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTextDocument>
#include <QTextEdit>

// 新日志, 删除 and 保存 of the diary. An entry is only ever added whole or deleted whole, each in one
// transaction; 删除 acts on exactly the entry its row carries.

namespace {

// The body as it was typed. The box's plain text turns no-break spaces into plain ones, so its raw text
// is read instead, with only its paragraph and line breaks written as the "\n" the stored body keeps.
QString typedBody(const QTextEdit& body) {
    QString text = body.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

bool DiaryTab::StartNewDiaryEntry() {
    const TypedInputMove move({this});
    if (!move) return false;
    refillEntry([this] {
        // Emptied while it still covers the entry row's title, so that it writes nothing anywhere else.
        TitleBox->clear();
        Buttons.SetStates(NewEntryCommand);
        Text3->clear();
        setUpGrid(QStringLiteral("日记内容"), 300);
    });
    setWritingEntry(true);
    return true;
}

bool DiaryTab::DeleteDiaryEntry() {
    // A row that carries no entry, or none chosen, leaves nothing to ask about.
    const int row = rows_->Row();
    if (row < 1 || MSF10->TextMatrix(row, 2).isEmpty()) return false;
    const qint64 id = rows_->Record();
    if (id == GridCells::NoRecord) return false;
    if (!MessageService::AskYesNo(QStringLiteral("是否确定删除？"), QString(), DefaultAnswer::Yes,
                                  MessageIcon::None))
        return false;
    try {
        const bool removed =
            RemoveDiaryEntry(Database::ofProgramFolder(), id,
                             [this, row](const DiaryEntry& stored) { return rowShows(row, stored); });
        if (!removed) {
            // The row no longer lists what its record holds: it is chosen no more.
            if (Mode() == DiaryMode::Browse) rows_->Clear();
            MessageService::Show(QStringLiteral("这篇日记已被删除或修改，没有删除。"), QString(),
                                 MessageIcon::Warning);
            return false;
        }
    } catch (const DatabaseError& error) {
        MessageService::Show(
            TellUndone(error.message(), UndoneAction::Delete, QStringLiteral("日记保持原样。")), QString(),
            MessageIcon::Warning);
        return false;
    }
    // The entry is gone, and so are its row and the body it showed: the list holds what the table holds,
    // no row is chosen, and the next 删除 waits for a choice. In write mode the entry row was the entry.
    RemoveDeletedRow(*rows_, row, TitleEditing);
    Text3->clear();
    return true;
}

bool DiaryTab::SaveDiaryEntry() {
    TitleEditing->Close();
    const QString date = MSF10->TextMatrix(1, 1);
    const QString title = MSF10->TextMatrix(1, 2);
    // A refused save keeps 保存 open and the body as typed, so the entry can be mended and saved.
    if (date.isEmpty() || title.isEmpty()) {
        ShowCommandNotice(QStringLiteral("日期和标题不能为空。"));
        return false;
    }
    const QString body = typedBody(*Text3);
    // Each box is checked as its field stores it before anything is written, and a refusal names it.
    try {
        StoredValue(FieldKind::Text, QStringLiteral("标题"), title);
        StoredValue(FieldKind::Text, QStringLiteral("正文"), body);
        carryEntry(1, StoreDiaryEntry(Database::ofProgramFolder(), date, title, body));
    } catch (const DatabaseError& error) {
        ShowCommandNotice(
            TellUndone(error.message(), UndoneAction::Save, QStringLiteral("日记表保持原样。")));
        return false;
    }
    Buttons.SetStates(SaveEntryCommand);
    showsEntryAsFile();
    ShowCommandNotice(QStringLiteral("保存完毕。"));
    return true;
}

void DiaryTab::refillEntry(const std::function<void()>& fill, std::source_location caller) {
    CheckRefillAnswered(caller);
    fill();
    showsEntryAsFile();
}

void DiaryTab::showsEntryAsFile() {
    shownTitle_ = MSF10->TextMatrix(1, 2);
    shownBody_ = typedBody(*Text3);
    setWritingEntry(false);
}

void DiaryTab::setWritingEntry(bool writing) {
    writingEntry_ = writing;
    // A text typed where no 保存 could store it would go at the next switch without a word: nothing takes
    // it, and the body shows so.
    if (!writing) TitleEditing->Close();
    Text3->setReadOnly(!writing);
    QPalette colours = Text3->palette();
    colours.setColor(QPalette::Base, writing ? QColor(Qt::white) : QColor(240, 240, 240));
    Text3->setPalette(colours);
    NewEntryFirst->setVisible(!writing && Mode() == DiaryMode::Write);
}

bool DiaryTab::HoldsTypedInput() const {
    // Not the mode buttons: the switch to browse mode asks once they show it already. An entry is only
    // ever being written in write mode, which every other mode's opening ends.
    if (!writingEntry_) return false;
    return MSF10->TextMatrix(1, 2) != shownTitle_ || typedBody(*Text3) != shownBody_;
}

bool DiaryTab::SaveTypedInput() {
    return form_.Commands.Run(CommandFamily::Image7, SaveEntryCommand);
}

void DiaryTab::CloseTyping() {
    TitleEditing->Close();
}
