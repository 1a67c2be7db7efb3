/*
 * Checks how CommandButtons and the SharedForm command registry run a page's commands from
 * pictures, captions and direct calls. The fixture installs Image6's first and last steps and a
 * click step that all log into RowsPage, maps Label24 captions 31 to 33 onto pictures 16 to 18,
 * and builds three buttons from the Rows table. Tests compare the log after each run, read the
 * messages a throwing command leaves, and check the names, captions and enabled states the builder
 * gave.
 */
#include "data/DatabaseError.h"
#include "services/CommandButtons.h"
#include "services/SharedForm.h"
#include "support/ScriptedMessages.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A page with three buttons of the category family: 增加 turns 保存 on and 删除 off, 保存 may be refused.
struct RowsPage {
    // Each call appends to log, so a test reads which steps ran and in what order.
    void add() { log += "add;"; }
    bool save() {
        log += "save;";
        // Its result says whether the save went through; false skips the family's last step, as
        // the refused-save case shows.
        return saveSucceeds;
    }
    // The message shown for this exception is expected to contain 意外.
    void fail() { throw std::runtime_error("boom"); }

    std::string log;
    bool saveSucceeds = true;
};

// Each row pairs a picture with its caption; states list {picture, caption} pairs to turn on or
// off: 增加 enables 保存 and disables 删除, 保存 does the reverse, 删除 has none.
const CommandButtonRow<RowsPage> Rows[] = {
    {.family = CommandFamily::Image6,
     .picture = 16,
     .caption = 31,
     .text = "增加",
     .picturePlace = {0, 0, 900, 330},
     .captionPlace = {0, 45, 900, 240},
     .states = {.enables = {{18, 33}}, .disables = {{17, 32}}},
     .run = &RowsPage::add},
    {.family = CommandFamily::Image6,
     .picture = 17,
     .caption = 32,
     .text = "删除",
     .picturePlace = {1000, 0, 900, 330},
     .captionPlace = {1000, 45, 900, 240},
     .states = {},
     .run = &RowsPage::fail},
    {.family = CommandFamily::Image6,
     .picture = 18,
     .caption = 33,
     .text = "保存",
     .picturePlace = {2000, 0, 900, 330},
     .captionPlace = {2000, 45, 900, 240},
     .states = {.enables = {{17, 32}}, .disables = {{18, 33}}},
     .run = &RowsPage::save},
};

class CommandRegistryTest : public ::testing::Test {
public:
    CommandRegistryTest() {
        // Every Image6 run logs first and last around its command, with the click step before
        // both.
        form.Commands.InstallCommonSteps(
            CommandFamily::Image6, [this] { page.log += "first;"; }, [this] { page.log += "last;"; });
        form.Commands.InstallClickStep([this] { page.log += "click;"; });
        form.Commands.InstallCaptionMap(CaptionFamily::Label24,
                                        [](int caption) -> std::optional<CommandAddress> {
                                            // Caption 31 gives picture 16 and 33 gives 18; any
                                            // other caption maps to nothing.
                                            if (caption >= 31 && caption <= 33)
                                                return CommandAddress{CommandFamily::Image6, caption - 15};
                                            return std::nullopt;
                                        });
        // Built after the steps and map are installed, with Label24 given to hold the captions it
        // makes.
        buttons = BuildCommandButtons<RowsPage>(form, &container, page, Rows, &Label24);
    }

    // Declared before form, which takes it, so it is built first.
    QWidget window;
    SharedForm form{&window};
    QWidget container;
    RowsPage page;
    ControlArray<CaptionLabel> Label24;
    CommandButtons buttons;
};

TEST_F(CommandRegistryTest, ClicksOnPictureAndCaptionRunTheFamilyStepsAroundTheCommand) {
    struct Case {
        const char* what;
        std::function<void(CommandRegistryTest&)> click;
        bool saveSucceeds;
        std::string log;
    };
    // Unregistered indexes, unmapped captions and unregistered families still run the click step
    // but no family step; Image1 runs nothing at all.
    const Case cases[] = {
        {"picture 增加", [](CommandRegistryTest& t) { emit t.buttons.Picture(16)->clicked(16); }, true,
         "click;first;add;last;"},
        {"caption 增加", [](CommandRegistryTest& t) { emit t.buttons.Caption(16)->clicked(31); }, true,
         "click;first;add;last;"},
        {"saved", [](CommandRegistryTest& t) { t.form.Commands.Run(CommandFamily::Image6, 18); }, true,
         "click;first;save;last;"},
        {"refused save skips the last step",
         [](CommandRegistryTest& t) { t.form.Commands.RunCaption(CaptionFamily::Label24, 33); }, false,
         "click;first;save;"},
        {"index nothing registered",
         [](CommandRegistryTest& t) { t.form.Commands.Run(CommandFamily::Image6, 19); }, true, "click;"},
        {"caption of a figure",
         [](CommandRegistryTest& t) { t.form.Commands.RunCaption(CaptionFamily::Label24, 5); }, true,
         "click;"},
        {"another family", [](CommandRegistryTest& t) { t.form.Commands.Run(CommandFamily::Image5, 16); },
         true, "click;"},
        {"an arrow takes no click step",
         [](CommandRegistryTest& t) { t.form.Commands.Run(CommandFamily::Image1, 16); }, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is shared by every case, so the log and the save result are set before each.
        page.log.clear();
        page.saveSucceeds = c.saveSucceeds;
        c.click(*this);
        EXPECT_EQ(page.log, c.log);
    }
}

TEST_F(CommandRegistryTest, WhatACommandLetsOutIsShownAndTheProgramGoesOn) {
    ScriptedMessages messages;
    // 删除 runs fail, which throws; the run shows one message and returns instead of letting the
    // exception out.
    form.Commands.Run(CommandFamily::Image6, 17);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("意外")));

    // Registering index 17 again makes the next run call this command, whose text then shows in
    // the message.
    form.Commands.Register(CommandFamily::Image6, 17,
                           []() -> bool { throw DatabaseError(QStringLiteral("磁盘已满")); });
    form.Commands.Run(CommandFamily::Image6, 17);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown().back().text.contains(QStringLiteral("磁盘已满")));
    // Both runs stop after first: a command that throws skips the last step.
    EXPECT_EQ(page.log, "click;first;click;first;");
}

TEST_F(CommandRegistryTest, ButtonsAreBuiltWithTheirCaptionsAndStates) {
    ASSERT_NE(Label24[32], nullptr);
    EXPECT_EQ(Label24[32]->text(), QStringLiteral("删除"));
    EXPECT_EQ(buttons.Picture(17)->objectName(), QStringLiteral("Image6(17)"));
    EXPECT_EQ(buttons.Caption(18)->objectName(), QStringLiteral("Label24(33)"));
    EXPECT_EQ(form.Image6[16], buttons.Picture(16));

    // After 增加, 保存 is on and 删除 off, picture and caption alike.
    buttons.SetStates(16);
    EXPECT_TRUE(buttons.Picture(18)->isEnabled());
    EXPECT_TRUE(buttons.Caption(18)->isEnabled());
    EXPECT_FALSE(buttons.Picture(17)->isEnabled());
    EXPECT_FALSE(buttons.Caption(17)->isEnabled());
    buttons.SetStates(18);
    EXPECT_TRUE(buttons.Picture(17)->isEnabled());
    EXPECT_FALSE(buttons.Picture(18)->isEnabled());
    // A command without states leaves the buttons as they are.
    buttons.SetStates(17);
    EXPECT_TRUE(buttons.Picture(17)->isEnabled());
    EXPECT_FALSE(buttons.Caption(18)->isEnabled());
}

} // namespace
