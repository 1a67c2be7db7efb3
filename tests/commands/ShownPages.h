#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ImageControl.h"
#include "services/TabbedPage.h"
#include "support/PageUnderTest.h"

#include <QWidget>
#include <functional>
#include <memory>

// A page of the program in its window, opened as the navigation opens it, whichever page it is.
struct ShownPage {
    virtual ~ShownPage() = default;
    virtual QWidget& window() = 0;
    virtual TabbedPage& page() = 0;
    virtual ProgramForm& form() = 0;
};

template <class Page> struct Shown : ShownPage {
    Shown(int navigationIndex, void (Page::*open)()) : shown(navigationIndex, open) {}
    QWidget& window() override { return shown.window; }
    TabbedPage& page() override { return shown.page; }
    ProgramForm& form() override { return shown.form; }
    PageUnderTest<Page> shown;
};

template <class Page> Page& pageOf(ShownPage& shown) {
    return static_cast<Shown<Page>&>(shown).shown.page;
}

// The page opened, then the tab of the grid when the page opens on another one.
template <class Page>
std::function<std::unique_ptr<ShownPage>()> opened(int navigationIndex, void (Page::*open)(),
                                                   void (Page::*tab)() = nullptr) {
    return [=]() -> std::unique_ptr<ShownPage> {
        auto shown = std::make_unique<Shown<Page>>(navigationIndex, open);
        if (tab != nullptr) (shown->shown.page.*tab)();
        return shown;
    };
}

// The page opened, then the first row of the list whose choice the grid under test lists the rows of
// (a major category, a loan) chosen by a click on its selector column, as the user chooses it.
inline std::function<std::unique_ptr<ShownPage>()>
openedWithFirstChosen(std::function<std::unique_ptr<ShownPage>()> open,
                      std::function<GridControl&(ShownPage&)> chooser) {
    return [=] {
        std::unique_ptr<ShownPage> shown = open();
        ClickGridCell(chooser(*shown), 1, 0);
        return shown;
    };
}

// The caption buttons 增加, 删除 and 保存 of a grid, three pictures in a row with their captions.
struct GridButtons {
    const char* pictures;
    int firstPicture;
    const char* captions;
    int firstCaption;
};
enum GridButton { Add, Delete, Save };

inline GridButtons image6(int firstPicture, int firstCaption) {
    return {"Image6", firstPicture, "Label24", firstCaption};
}
inline GridButtons image7(int firstPicture) {
    return {"Image7", firstPicture, "Label17", firstPicture};
}

inline ImageControl* pictureOf(ShownPage& shown, const GridButtons& buttons, GridButton button) {
    return shown.window().findChild<ImageControl*>(
        QStringLiteral("%1(%2)").arg(QLatin1String(buttons.pictures)).arg(buttons.firstPicture + button));
}
inline CaptionLabel* captionOf(ShownPage& shown, const GridButtons& buttons, GridButton button) {
    return shown.window().findChild<CaptionLabel*>(
        QStringLiteral("%1(%2)").arg(QLatin1String(buttons.captions)).arg(buttons.firstCaption + button));
}
