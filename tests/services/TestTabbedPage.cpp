/*
 * Tests the page switch and tab switch of TabbedPage over one SharedForm shared by every page, as
 * the shell builds them. A RecordingPage records each tab it fills and runs a hook at that moment,
 * so a test can see what was already hidden or cleared when the fill began. Pages registers a
 * TypedBox for every tab, keyed by the tab's Image3 index. The tests then check the form's
 * registries, what each switch hides before it fills, that each form keeps its own state, and the
 * save questions asked before a switch goes on.
 */
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "services/NavigationTables.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "services/TabSwitchCases.h"
#include "services/TabbedPage.h"
#include "support/ScriptedMessages.h"
#include "support/TestProgramFolder.h"
#include "support/TypedBox.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A page of its own, which tells what its tabs' fill saw.
class RecordingPage : public TabbedPage {
public:
    using TabbedPage::TabbedPage;
    // Called from inside FillTab, after the tab number is recorded; tests set it to read the
    // form's state at the moment of the fill.
    std::function<void(int k)> onFill;
    QList<int> filled;

protected:
    void FillTab(int k) override {
        filled << k;
        if (onFill) onFill(k);
    }
};

// Every page with tabs, built over one shared form with its pop-ups as the shell builds them; a box over a
// grid registered for every tab.
class Pages {
public:
    Pages() {
        window.resize(PixelsFromTwips(14535), PixelsFromTwips(9135));
        for (const NavigationEntry& entry : NavigationTables::entries()) {
            // Entry 0 gets no page; every other navigation entry gets one, keyed by its index.
            if (entry.index == 0) continue;
            auto* page = new RecordingPage(entry, form, &window);
            page->hide();
            pages[entry.index] = page;
            for (const TabEntry& tab : page->tabs()) {
                // A box over each tab's view, registered with the page; editors keeps the line
                // edit by tab index for visibility checks, and inputs owns the TypedBox so it
                // lives as long as the Pages.
                auto typed = std::make_unique<TypedBox>(page->tabView(tab.k));
                page->RegisterTypedInput(tab.k, *typed, typed->box);
                editors[tab.index] = typed->box;
                inputs[tab.index] = std::move(typed);
            }
        }
    }

    // Shows both pop-ups and every editor, so that whatever a switch hides afterwards is something
    // the switch did.
    void openPopups() {
        form.List1->show();
        form.CategoryChooserPanel->show();
        for (const auto& [index, editor] : editors)
            editor->show();
    }
    bool listHidden() const { return form.List1->isHidden(); }
    bool chooserHidden() const { return form.CategoryChooserPanel->isHidden(); }
    // The tabs whose editors are hidden, by their Image3 index.
    QList<int> hiddenEditors() const {
        QList<int> hidden;
        for (const auto& [index, editor] : editors)
            if (editor->isHidden()) hidden << index;
        return hidden;
    }

    // Declared first, so the window is built before the form and the pages that take it as parent,
    // and destroyed after every other member.
    QWidget window;
    SharedForm form{&window};
    std::map<int, RecordingPage*> pages;
    std::map<int, QLineEdit*> editors;
    std::map<int, std::unique_ptr<TypedBox>> inputs;
};

} // namespace

TEST(TabbedPage, RegistersItsBoxTabPicturesAndViewsWithTheSharedForm) {
    Pages all;
    for (const TabEntry& tab : NavigationTables::tabs()) {
        RecordingPage* page = all.pages.at(tab.page);
        EXPECT_EQ(all.form.Image3[tab.index], page->tabPicture(tab.k)) << tab.index;
        // Only a view that is a Picture1 member has a slot to compare; the other views are not
        // checked.
        if (tab.view.isPicture1Member()) {
            EXPECT_EQ(all.form.Picture1[tab.view.index], page->tabView(tab.k)) << tab.index;
        }
    }
    for (const NavigationEntry& entry : NavigationTables::entries()) {
        if (entry.index == 0) continue;
        EXPECT_EQ(all.form.Picture1[entry.pageBox], all.pages.at(entry.index)) << entry.index;
    }
}

TEST(TabbedPage, APageSwitchHidesThePopupsAndItsOwnEditorsBeforeItFillsItsFirstTab) {
    Pages all;
    for (int navigation = 1; navigation <= 8; ++navigation) {
        RecordingPage* page = all.pages.at(navigation);
        all.openPopups();
        // Set to non-zero values, so the fill can show they were cleared before it ran.
        all.form.SubTabSelected = {0, 1, 1, 1};
        QList<int> hiddenAtFill;
        bool popupsHiddenAtFill = false;
        bool flagsClearAtFill = false;
        page->onFill = [&](int) {
            hiddenAtFill = all.hiddenEditors();
            popupsHiddenAtFill = all.listHidden() && all.chooserHidden();
            flagsClearAtFill = all.form.SubTabSelected == std::array<int, 4>{0, 0, 0, 0};
        };
        QList<int> opened, shown;
        QObject::connect(page, &TabbedPage::opening, [&](int index) { opened << index; });
        QObject::connect(page, &TabbedPage::shown, [&](int box) { shown << box; });
        // Expected: exactly tab 1 is filled, after the pop-ups are hidden, the flags cleared and
        // exactly this page's own editors hidden; one opening signal with the navigation index and
        // one shown signal with the page index follow.
        page->ShowPage();
        EXPECT_EQ(page->filled, QList<int>{1}) << navigation;
        EXPECT_TRUE(popupsHiddenAtFill) << navigation;
        EXPECT_TRUE(flagsClearAtFill) << navigation;
        EXPECT_EQ(hiddenAtFill, TabIndexesOf(navigation)) << navigation;
        EXPECT_EQ(all.hiddenEditors(), TabIndexesOf(navigation)) << navigation;
        EXPECT_EQ(opened, QList<int>{navigation}) << navigation;
        EXPECT_EQ(shown, QList<int>{page->index()}) << navigation;
        EXPECT_TRUE(page->isVisibleTo(&all.window)) << navigation;
        EXPECT_EQ(TwipsGeometry(page), TabbedPage::PageBoxPlace) << navigation;
        EXPECT_TRUE(page->tabView(1)->isVisibleTo(page)) << navigation;
        page->hide();
    }
}

TEST(TabbedPage, ATabSwitchHidesWhatItsHandlerHidesAndClosesWhatIsOpenOverThePageBeforeItFillsTheTab) {
    Pages all;
    // One case per tab, so every tab is switched to once.
    ASSERT_EQ(TabSwitchCases().size(), NavigationTables::tabs().size());
    for (const TabSwitchCase& c : TabSwitchCases()) {
        const TabEntry* tab = NavigationTables::tabByIndex(c.index);
        ASSERT_NE(tab, nullptr) << c.index;
        RecordingPage* page = all.pages.at(tab->page);
        // The page is opened and both pop-ups shown before each switch; clearing filled afterwards
        // leaves only the switch's own fill counted.
        page->ShowPage();
        all.openPopups();
        QList<int> hiddenAtFill;
        page->onFill = [&](int) { hiddenAtFill = all.hiddenEditors(); };
        page->filled.clear();
        // The shell routes the member list tab to the page switch, with a place of its own.
        if (c.index == 15)
            page->ShowPage(QRect(360, 1680, 14160, 6870));
        else
            page->ShowTab(tab->k);
        // Tab 15 goes through ShowPage, so it fills tab 1 rather than its own k.
        EXPECT_EQ(page->filled, QList<int>{c.index == 15 ? 1 : tab->k}) << c.index;
        EXPECT_EQ(all.listHidden(), c.list) << c.index;
        EXPECT_EQ(all.chooserHidden(), c.chooser) << c.index;
        const QList<int> expected = EditorsHiddenBy(c);
        EXPECT_EQ(all.hiddenEditors(), expected) << c.index;
        EXPECT_EQ(hiddenAtFill, expected) << c.index;
        EXPECT_TRUE(page->tabView(tab->k)->isVisibleTo(page)) << c.index;
        // Reset because the hook captures hiddenAtFill, a local of this iteration, and must not be
        // called once it is gone.
        page->onFill = nullptr;
    }
}

TEST(TabbedPage, EachSharedFormKeepsItsOwnPickerStateAndSwitchState) {
    Pages first, second;
    first.form.DatePickerTarget.Set(19);
    first.form.PickerOpenFlags.Set(3, 1);
    first.form.SubTabSelected = {0, 0, 1, 0};
    // Only the first form changes: its picker target and flags stay, and the switch to tab 1 of
    // page 2 turns its flags from {0,0,1,0} to {0,1,0,0}, while the second form stays all zero.
    first.pages.at(2)->ShowTab(1);
    EXPECT_EQ(second.form.DatePickerTarget.Code(), 0);
    EXPECT_EQ(second.form.PickerOpenFlags.Get(3), 0);
    EXPECT_EQ(second.form.SubTabSelected, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(first.form.SubTabSelected, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(first.form.DatePickerTarget.Code(), 19);
    EXPECT_EQ(first.form.PickerOpenFlags.Get(3), 1);
}

TEST(TabbedPage, ASwitchAsksAboutWhatThePageHoldsTypedAndGoesOnAsTheUserAnswers) {
    const QString asked = QStringLiteral("“项目小类”中输入的内容还没有保存，是否保存？");
    struct Case {
        const char* what;
        bool holds;
        std::vector<Answer> answers;
        bool saveStores;
        bool switched;
        int saves;
    };
    const std::vector<Case> cases = {
        {"nothing typed", false, {}, true, true, 0},
        {"是, and the save stores it", true, {Answer::Yes}, true, true, 1},
        {"是, and the save refuses it", true, {Answer::Yes}, false, false, 1},
        {"否", true, {Answer::No}, true, true, 0},
        {"取消", true, {Answer::Cancel}, true, false, 0},
    };
    for (const Case& c : cases) {
        // Each case is run as a tab switch to tab 2 and as a page switch, over a fresh Pages.
        for (const bool tabSwitch : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (tabSwitch ? ", tab switch" : ", page switch"));
            Pages all;
            RecordingPage* page = all.pages.at(4);
            page->ShowPage();
            // Input 9 on page 4 is the one whose typing is asked about; holds and saveStores
            // script its state and what its save does.
            TypedBox& typed = *all.inputs.at(9);
            typed.holds = c.holds;
            typed.saveStores = c.saveStores;
            page->filled.clear();
            ScriptedMessages messages;
            for (Answer answer : c.answers)
                messages.answer(answer);

            // A switch that goes on fills a tab; one that is called off fills none. For example, 是
            // with a refusing save gives one save, false, and an empty filled list.
            const bool switched = tabSwitch ? page->ShowTab(2) : page->ShowPage();

            // The question appears only when the box holds typing, once per answer scripted.
            EXPECT_EQ(messages.texts(), c.answers.empty() ? QStringList() : QStringList{asked});
            EXPECT_EQ(switched, c.switched);
            EXPECT_EQ(page->filled.isEmpty(), !c.switched);
            EXPECT_EQ(typed.saves, c.saves);
        }
    }
}

TEST(TabbedPage, ASwitchCalledOffAtTheLastQuestionDropsNothingAnsweredNoBefore) {
    Pages all;
    RecordingPage* page = all.pages.at(4);
    page->ShowPage();
    TypedBox& first = *all.inputs.at(9);
    TypedBox& second = *all.inputs.at(10);
    first.holds = second.holds = true;
    page->filled.clear();
    ScriptedMessages messages;
    // 否 to the first box and 取消 to the second: the switch is called off, and the box answered 否
    // keeps its typing too.
    messages.answerNo();
    messages.answerCancel();
    EXPECT_FALSE(page->ShowTab(2));
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(page->filled.isEmpty());
    EXPECT_TRUE(first.holds) << "still typed, and asked about at the next move";
    EXPECT_TRUE(second.holds);
}
