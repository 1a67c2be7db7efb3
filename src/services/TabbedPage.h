#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "services/NavigationTables.h"
#include "services/TypedInput.h"

#include <QPointer>
#include <QRect>
#include <map>
#include <vector>

class SharedForm;

// A main page with its vertical tab strip at the right edge: the tab pictures (members of Image3), their
// narrow captions and the tab views they open. The page and tab switches are the same for every page and
// run here; a page of its own fills its tabs by overriding FillTab.
//
// The page registers its box, its tab pictures and its tab views with the shared form when it is built.
class TabbedPage : public PictureBox {
    Q_OBJECT
public:
    // Where a page box stands in the main window, in twips.
    static constexpr QRect PageBoxPlace{330, 1710, 14160, 6825};

    TabbedPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent);

    int navigationIndex() const { return navigationIndex_; }
    const std::vector<TabEntry>& tabs() const { return tabs_; }
    ImageControl* tabPicture(int k) const;
    CaptionLabel* tabCaption(int k) const;
    PictureBox* tabView(int k) const;

    // The page switch: the page opened on its first tab, its box at `place`. What the page holds typed is
    // asked about first (TypedInputMove); called off, nothing changes. The shared pop-ups and what is open
    // for typing on the page are closed and the hover state reset before the tab is filled. Whether the
    // page was opened.
    bool ShowPage(const QRect& place = PageBoxPlace);
    // The tab switch to tab k, asking about what the page holds typed first: what that tab's own handler
    // hides is hidden before it is filled. Whether the tab was opened.
    bool ShowTab(int k);

    // "frame.dll" on the page, the strip back on its first tab.
    void ResetToFirstTab();
    // Shows the view of tab k, places it, and hides the page's other views.
    void ShowTabView(int k);
    // Recolours the captions for tab k and, when its flag in SubTabSelected was not yet set, swaps the tab
    // pictures.
    void SelectTab(int k);

    // What a grid or a panel of tab k holds typed, for as long as `lifetime` lives. A page or tab switch,
    // which refills the tabs, asks about it first, unless the tab keeps it across switches (the schedule's
    // boxes), which only closing the program drops; opening the page closes what is open for typing over
    // it, and so does every tab switch, so that no box or pop-up is left standing over a grid refilled
    // under it or over another page.
    enum class Kept { UntilSwitch, AcrossSwitches };
    void RegisterTypedInput(int k, TypedInput& input, QObject* lifetime, Kept kept = Kept::UntilSwitch);
    // What a page or tab switch drops; what only closing the program drops; both.
    std::vector<TypedInput*> SwitchedTypedInputs() const;
    std::vector<TypedInput*> KeptTypedInputs() const;
    std::vector<TypedInput*> AllTypedInputs() const;
    // Closes what is open for typing on every tab of the page, as a page switch does.
    void CloseTyping();

signals:
    // A click on a tab picture or its caption, with the tab's Image3 index.
    void tabClicked(int index);
    // The page switch has begun: the navigation bar marks the page's entry.
    void opening(int navigationIndex);
    // The page's box is shown, after its first tab is filled: no other page box is to show.
    void shown(int pageBox);

protected:
    // Fills the view of tab k from the database; a page without content of its own shows its views empty.
    virtual void FillTab(int k) {}

    SharedForm& form() const { return form_; }
    // Whether FillTab runs for the page switch rather than for a click on the tab.
    bool pageOpening() const { return pageOpening_; }

private:
    // The pictures of the strip set for tab k without looking at the flags.
    void SetTabPictures(int k);

    SharedForm& form_;
    int navigationIndex_;
    HoverReset pageReset_;
    std::vector<TabEntry> tabs_;
    std::map<int, ImageControl*> pictures_;
    std::map<int, CaptionLabel*> captions_;
    std::map<int, PictureBox*> views_;
    struct RegisteredInput {
        TypedInput* input;
        QPointer<QObject> lifetime;
        Kept kept;
    };
    // Those whose lifetime has ended are skipped.
    std::vector<TypedInput*> typedInputs(bool switched, bool kept) const;
    std::map<int, std::vector<RegisteredInput>> inputs_;
    bool pageOpening_ = false;
};
