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
