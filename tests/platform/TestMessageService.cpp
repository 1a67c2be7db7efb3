/*
 * Tests MessageService once against the scripted backend and once against real Qt boxes. While a
 * ScriptedMessages lives, it records each box, question and file choice in order and hands out
 * queued answers in the order they were queued. When it goes out of scope, it reports anything
 * left over: a box nobody looked at, or an answer nobody used. The last test swaps in a
 * QtMessageBackend and closes each modal box from a zero-delay timer, then puts the scripted
 * backend back.
 */
#include "platform/MessageService.h"
#include "platform/QtMessageBackend.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// A box shown without a title carries the program's name, and that holds for questions too, as
// entries 0 and 3 show.
TEST(MessageService, BoxesWithoutATitleCarryTheProgramsNameAndAnswersComeFromTheScript) {
    ScriptedMessages messages;
    MessageService::Show(QStringLiteral("已保存"));
    MessageService::Show(QStringLiteral("请输入密码"), QStringLiteral("提示"), MessageIcon::Warning);
    // Answers are queued before the questions that use them: the first AskYesNo takes yes and the
    // second takes no.
    messages.answerYes();
    messages.answerNo();
    EXPECT_TRUE(MessageService::AskYesNo(QStringLiteral("确定删除吗？"), QStringLiteral("系统提示")));
    EXPECT_FALSE(MessageService::AskYesNo(QStringLiteral("再删一条？")));
    messages.answerFile(QStringLiteral("/tmp/备份.dat"));
    EXPECT_EQ(MessageService::ChooseSaveFile(QStringLiteral("备份"), QString(), QStringLiteral("*.dat")),
              QStringLiteral("/tmp/备份.dat"));

    // Questions and file choices are recorded alongside plain boxes: two boxes, two questions and
    // one file choice make five entries.
    ASSERT_EQ(messages.shown().size(), 5u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("穗盈账簿"));
    EXPECT_EQ(messages.shown()[1].title, QStringLiteral("提示"));
    EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.shown()[3].title, QStringLiteral("穗盈账簿"));
}

// Whatever a test leaves unaccounted for fails it, and nothing ever waits for a real dialog.
TEST(MessageService, ABoxOrAnswerTheTestDidNotAccountForFailsIt) {
    // The texts() call counts as looking at the question, so the only failure left is the missing
    // answer, for which AskYesNo returns false.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            EXPECT_FALSE(MessageService::AskYesNo(QStringLiteral("没有脚本？")));
            messages.texts();
        },
        "an unscripted question: 没有脚本？");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            EXPECT_EQ(
                MessageService::ChooseOpenFile(QStringLiteral("恢复"), QString(), QStringLiteral("*.dat")),
                QString());
            messages.shown();
        },
        "an unscripted file choice: 恢复");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            MessageService::Show(QStringLiteral("没人看过"));
        },
        "a box the test never looked at: 没人看过");
    // The first box was looked at through texts(); clear() does not count as looking, so the later
    // box is reported.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            MessageService::Show(QStringLiteral("先看过"));
            messages.texts();
            MessageService::Show(QStringLiteral("后来的"));
            messages.clear();
        },
        "a box cleared before the test looked at it: 后来的");
    // A leftover answer is reported by its text when the script goes out of scope.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            messages.answerYes();
        },
        "a scripted answer nobody asked for: 是");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            messages.answerFile(QStringLiteral("/tmp/没用上.dat"));
        },
        "a scripted file nobody chose: /tmp/没用上.dat");
    // Outside any script the test's own backend answers: every box fails the test.
    EXPECT_NONFATAL_FAILURE(MessageService::Show(QStringLiteral("无人脚本")),
                            "a box in a test that scripted none");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(MessageService::AskYesNo(QStringLiteral("无人脚本？"))),
                            "a question in a test that scripted none");
}

// A real box shows what a message quotes exactly as typed: "<b>1</b>" stays seven characters and the
// line break stays a line break, whichever kind of box asks.
TEST(MessageService, RealBoxesShowTheTextsTheyQuoteAsWritten) {
    // Read as plain text, this is a single first line that still contains the tags, followed by a
    // second line after the break.
    const QString first = QStringLiteral("“<b>1</b>”不是有效的金额。");
    const QString text = first + QStringLiteral("\n没有保存。");
    // Keeps the backend that answers outside any script, so that it can be restored once the real
    // boxes are done.
    MessageBackend* const scripted = MessageService::Backend();
    QtMessageBackend real;
    MessageService::SetBackend(&real);
    const std::vector<std::pair<const char*, std::function<void()>>> boxes{
        {"message", [&] { MessageService::Show(text); }},
        {"question", [&] { MessageService::AskYesNo(text); }},
        {"ok or cancel", [&] { MessageService::AskOkCancel(text); }}};
    for (const auto& [kind, show] : boxes) {
        bool looked = false;
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            looked = true;
            // Qt gives a QMessageBox's text label this object name.
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            EXPECT_NE(label, nullptr) << kind;
            if (label != nullptr) {
                EXPECT_EQ(label->text(), text) << kind;
                // Read as markup, the first line would shrink to "“1”…" and the two lines run into one.
                const QFontMetrics metrics(label->font());
                // As plain text the label must be at least as wide as the whole first line, tags
                // included.
                EXPECT_GE(label->sizeHint().width(), metrics.horizontalAdvance(first)) << kind;
                EXPECT_GE(label->sizeHint().height(), 2 * metrics.height()) << kind;
            }
            // Closing the box lets show() return; without this call the test would wait forever.
            box->done(0);
        });
        show();
        EXPECT_TRUE(looked) << kind;
    }
    // Restores the scripted backend so that later tests never open a real dialog.
    MessageService::SetBackend(scripted);
}
