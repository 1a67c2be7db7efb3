#include "platform/MessageService.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest-spi.h>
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
}

// Whatever a test leaves unaccounted for fails it, and nothing ever waits for a real dialog.
TEST(MessageService, ABoxOrAnswerTheTestDidNotAccountForFailsIt) {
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
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages messages;
            MessageService::Show(QStringLiteral("先看过"));
            messages.texts();
            MessageService::Show(QStringLiteral("后来的"));
            messages.clear();
        },
        "a box cleared before the test looked at it: 后来的");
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
