#include "platform/MessageService.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

TEST(MessageService, BoxesWithoutATitleCarryTheProgramsNameAndAnswersComeFromTheScript) {
    ScriptedMessages messages;
    MessageService::Show(QStringLiteral("已保存"));
    MessageService::Show(QStringLiteral("请输入密码"), QStringLiteral("提示"), MessageIcon::Warning);
    messages.answerYes();
    messages.answerNo();
    EXPECT_TRUE(MessageService::AskYesNo(QStringLiteral("确定删除吗？"), QStringLiteral("系统提示")));
    EXPECT_FALSE(MessageService::AskYesNo(QStringLiteral("再删一条？")));
    messages.answerFile(QStringLiteral("/tmp/备份.dat"));
    EXPECT_EQ(MessageService::ChooseSaveFile(QStringLiteral("备份"), QString(), QStringLiteral("*.dat")),
              QStringLiteral("/tmp/备份.dat"));

    ASSERT_EQ(messages.shown().size(), 5u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("穗盈账簿"));
    EXPECT_EQ(messages.shown()[1].title, QStringLiteral("提示"));
    EXPECT_EQ(messages.shown()[1].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.shown()[3].title, QStringLiteral("穗盈账簿"));
    EXPECT_EQ(messages.unexpected(), 0);

    // An unscripted question is answered "否" and counted, never left waiting.
    EXPECT_FALSE(MessageService::AskYesNo(QStringLiteral("没有脚本？")));
    EXPECT_EQ(MessageService::ChooseOpenFile(QStringLiteral("恢复"), QString(), QStringLiteral("*.dat")),
              QString());
    EXPECT_EQ(messages.unexpected(), 2);
}
