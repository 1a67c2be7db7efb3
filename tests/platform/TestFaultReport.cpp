#include "data/DatabaseError.h"
#include "platform/FaultReport.h"
#include "support/PrintQString.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

TEST(FaultReport, TellsEachFaultOnceWhateverItsContext) {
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

    // Another piece of work tells it afresh.
    messages.clear();
    FaultReport later;
    later.Tell(QStringLiteral("数据库文件已损坏。"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("数据库文件已损坏。")});
}

// Every window shows a database fault this way, and each time it meets one: unlike a report, the
// routine keeps no memory, so the same fault met by two actions is told twice.
TEST(FaultReport, AFaultIsShownAsAWarningUnderTheProgramsTitleEachTimeItIsMet) {
    ScriptedMessages messages;
    const DatabaseError error(QStringLiteral("数据库文件“qsb.dll”已经损坏。"));
    ShowFault(error);
    ShowFault(error);
    ShowFault(error, QStringLiteral("无法登录："));
    ShowFault(QStringLiteral("成员表中有1位成员没有用户名，未列入用户列表。"));
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("数据库文件“qsb.dll”已经损坏。"),
                           QStringLiteral("数据库文件“qsb.dll”已经损坏。"),
                           QStringLiteral("无法登录：数据库文件“qsb.dll”已经损坏。"),
                           QStringLiteral("成员表中有1位成员没有用户名，未列入用户列表。")}));
    for (const auto& box : messages.shown()) {
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_EQ(box.title, MessageService::DefaultTitle);
    }
}
