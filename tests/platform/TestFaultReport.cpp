#include "data/DatabaseError.h"
#include "data/UserAction.h"
#include "platform/FaultReport.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(FaultReport, TellsEachFaultOnceWhateverItsContext) {
    BeginUserAction();
    ScriptedMessages messages;
    FaultReport faults;
    faults.Tell(QStringLiteral("数据库文件已损坏。"));
    faults.Tell(QStringLiteral("数据库文件已损坏。"), QStringLiteral("无法读取用户列表："));
    faults.Tell(QStringLiteral("数据库中缺少表“账户表”。"), QStringLiteral("无法读取："));
    faults.Tell(QStringLiteral("数据库中缺少表“账户表”。"));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("数据库文件已损坏。"),
                                             QStringLiteral("无法读取：数据库中缺少表“账户表”。")}));
    for (const auto& box : messages.shown()) {
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_EQ(box.title, MessageService::DefaultTitle);
    }

    // Another piece of work, in another action, tells it afresh.
    messages.clear();
    BeginUserAction();
    FaultReport later;
    later.Tell(QStringLiteral("数据库文件已损坏。"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("数据库文件已损坏。")});
}

// Every window shows a database fault this way, once in each action that meets it: the steps of one
// action (the reads of a page's fill) that meet the same fault tell it once, in whatever context, and
// the same fault met by the next action is told again.
TEST(FaultReport, AFaultIsShownAsAWarningUnderTheProgramsTitleOnceInEachActionThatMeetsIt) {
    ScriptedMessages messages;
    const DatabaseError error(QStringLiteral("数据库文件“qsb.dll”已经损坏。"));
    BeginUserAction();
    ShowFault(error);
    ShowFault(error);
    ShowFault(error, QStringLiteral("无法登录："));
    ShowFault(QStringLiteral("成员表中有1位成员没有用户名，未列入用户列表。"));
    BeginUserAction();
    ShowFault(error);
    ShowFault(error, QStringLiteral("无法登录："));
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("数据库文件“qsb.dll”已经损坏。"),
                                             QStringLiteral("成员表中有1位成员没有用户名，未列入用户列表。"),
                                             QStringLiteral("数据库文件“qsb.dll”已经损坏。")}));
    for (const auto& box : messages.shown()) {
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_EQ(box.title, MessageService::DefaultTitle);
    }
}

namespace {

// A user who answers each box with a click on its button and a press of Enter.
class AnsweringUser : public ScriptedMessages {
public:
    explicit AnsweringUser(QWidget& box) : box_(box) {}
    void showMessage(const QString& title, const QString& text, MessageIcon icon) override {
        QTest::mouseClick(&box_, Qt::LeftButton);
        QTest::keyClick(&box_, Qt::Key_Return);
        ScriptedMessages::showMessage(title, text, icon);
    }

private:
    QWidget& box_;
};

} // namespace

// A press of a mouse button or a key begins an action; answering the box an action shows is part of
// that action, so that the fault its next step meets is not told again.
TEST(FaultReport, APressBeginsAnActionAndAnsweringABoxBelongsToTheActionThatShowedIt) {
    QWidget window;
    QWidget box;
    AnsweringUser user(box);
    const quint64 before = CurrentUserAction();
    QTest::mouseClick(&window, Qt::LeftButton);
    const quint64 clicked = CurrentUserAction();
    EXPECT_NE(clicked, before);
    const DatabaseError busy(
        QStringLiteral("数据库文件“qsb.dll”正被其他程序占用，请关闭那个程序或者稍后再试。"));
    ShowFault(busy);
    EXPECT_EQ(CurrentUserAction(), clicked);
    ShowFault(busy);
    EXPECT_EQ(user.texts(), QStringList{busy.message()});
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_NE(CurrentUserAction(), clicked);
    ShowFault(busy);
    EXPECT_EQ(user.texts(), (QStringList{busy.message(), busy.message()}));
}
