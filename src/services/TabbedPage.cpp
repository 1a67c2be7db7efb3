/*
 * Builds a main-window page box with its tab strip: each tab gets a hidden view, a clickable
 * picture and a clickable caption, all registered in the shared form. The page also switches
 * between those tabs. ShowPage and ShowTab first ask about the typed input a switch would drop
 * (TypedInputMove), and they change nothing when the user calls the move off. Otherwise they
 * restore hover faces, recolour the strip, close what is open over cells, fill the tab and show
 * only its view. Picture swaps are keyed on the form's SubTabSelected, which every page shares.
 */
#include "services/TabbedPage.h"

#include "platform/Twips.h"
#include "services/PopupChoiceList.h"
#include "services/SharedForm.h"
#include "services/TypedInputMove.h"

#include <algorithm>
#include <array>

namespace {

const QColor SelectedCaption(255, 255, 255);
const QColor OtherCaption(0, 0, 0);

} // namespace

TabbedPage::TabbedPage(const NavigationEntry& entry, SharedForm& form, QWidget* parent)
    : PictureBox(entry.pageBox, parent), form_(form), navigationIndex_(entry.index), pageReset_(entry.reset),
      tabs_(NavigationTables::tabsOf(entry.index)) {
    setObjectName(QStringLiteral("Picture1(%1)").arg(entry.pageBox));
    form.Picture1.add(this);
    for (const TabEntry& tab : tabs_) {
        auto* view = new PictureBox(tab.view.index, this);
        view->setObjectName(tab.view.name());
        view->hide();
        // Views, pictures and captions are kept by tab position k, so later lookups go by k; the
        // lookup helpers return null for a position with no tab.
        views_[tab.k] = view;

        auto* picture = new ImageControl(tab.index, this);
        picture->setObjectName(QStringLiteral("Image3(%1)").arg(tab.index));
        PlaceInTwips(picture, tab.left, tab.top, NavigationTables::TabWidth, NavigationTables::TabHeight);
        pictures_[tab.k] = picture;
        connect(picture, &ImageControl::clicked, this, &TabbedPage::tabClicked);

        auto* caption = new CaptionLabel(tab.index, this);
        caption->setObjectName(QString::fromLatin1(tab.captionName));
        caption->setText(QString::fromUtf8(tab.captionText));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        PlaceInTwips(caption, tab.caption.left, tab.caption.top, tab.caption.width, tab.caption.height);
        captions_[tab.k] = caption;
        connect(caption, &CaptionLabel::clicked, this, &TabbedPage::tabClicked);

        form.Image3.add(picture);
        // A tab view puts back the faces of the buttons the mouse has left for it.
        if (tab.viewReset) form.LeaveResets.AddContainer(view, *tab.viewReset);
        // Views not marked as members stay out of Picture1 and are reached only through views_.
        if (tab.view.isPicture1Member()) form.Picture1.add(view);
    }
}

bool TabbedPage::ShowPage(const QRect& place) {
    TypedInputMove move(SwitchedTypedInputs());
    if (!move) return false;
    move.Happened();
    ResetToFirstTab();
    emit opening(navigationIndex_);
    form_.HideSharedPopups();
    CloseTyping();
    pageReset_.applyTo(form_.Hover);
    // With every flag cleared, the next ShowTab on any tab, tab 1 included, swaps the pictures
    // again in SelectTab.
    form_.SubTabSelected = {0, 0, 0, 0};
    // The flag is set only for the duration of this first fill of tab 1.
    pageOpening_ = true;
    FillTab(1);
    pageOpening_ = false;
    show();
    emit shown(index());
    PlaceInTwips(this, place.x(), place.y(), place.width(), place.height());
    ShowTabView(1);
    return true;
}

bool TabbedPage::ShowTab(int k) {
    const auto tab =
        std::find_if(tabs_.begin(), tabs_.end(), [k](const TabEntry& entry) { return entry.k == k; });
    if (tab == tabs_.end()) return false;
    TypedInputMove move(SwitchedTypedInputs());
    if (!move) return false;
    move.Happened();
    // This is read before ShowTabView changes visibility: only the tab shown now has a visible
    // view, so a click on the current tab keeps the picker open.
    const bool anotherTab = tabView(k)->isHidden();
    tab->reset.applyTo(form_.Hover);
    SelectTab(k);
    // Each tab hides what its own handler hides; what is open over a grid's cells closes on every tab
    // switch, as nothing may stay over a grid refilled or hidden under it.
    if (tab->hides.popupList) form_.List1->hide();
    if (tab->hides.chooserPanel) form_.CategoryChooserPanel->hide();
    CloseTyping();
    // The picker stands above the window wherever it is: left open over another tab, a day picked would
    // go to a box of the tab left, hidden now, or to none.
    if (anotherTab) form_.Picker.Unload();
    FillTab(k);
    ShowTabView(k);
    return true;
}

ImageControl* TabbedPage::tabPicture(int k) const {
    const auto found = pictures_.find(k);
    return found == pictures_.end() ? nullptr : found->second;
}

CaptionLabel* TabbedPage::tabCaption(int k) const {
    const auto found = captions_.find(k);
    return found == captions_.end() ? nullptr : found->second;
}

PictureBox* TabbedPage::tabView(int k) const {
    const auto found = views_.find(k);
    return found == views_.end() ? nullptr : found->second;
}

void TabbedPage::SetTabPictures(int k) {
    // Only the picture at position k gets the selected face; a k with no picture leaves all of
    // them unselected.
    for (const auto& [position, picture] : pictures_)
        picture->setFace(position == k ? QStringLiteral("ce.dll") : QStringLiteral("ce1.dll"));
}

void TabbedPage::ResetToFirstTab() {
    // Tab 1 is marked in both pictures and captions, whatever SubTabSelected holds.
    setFace(QStringLiteral("frame.dll"));
    SetTabPictures(1);
    for (const auto& [position, caption] : captions_)
        caption->setTextColour(position == 1 ? SelectedCaption : OtherCaption);
}

void TabbedPage::SelectTab(int k) {
    std::array<int, 4>& subTabSelected = form_.SubTabSelected;
    for (const auto& [position, caption] : captions_)
        caption->setTextColour(position == k ? SelectedCaption : OtherCaption);
    // The pictures are swapped once per visit of a tab, not at every click on it.
    if (subTabSelected[k] == 0) {
        // With flags {0,1,0,0} and k 2, flags[2] is 0, so they become {0,0,1,0} and the pictures
        // swap. A second click on tab 2 finds 1 and leaves them as they are.
        for (int position = 1; position <= 3; ++position)
            subTabSelected[position] = position == k ? 1 : 0;
        SetTabPictures(k);
    }
}

void TabbedPage::ShowTabView(int k) {
    for (const TabEntry& tab : tabs_) {
        PictureBox* view = views_[tab.k];
        if (tab.k != k) {
            view->hide();
            continue;
        }
        // An inset frame sits 150 twips in and smaller; any other view sits 60 twips in.
        if (tab.view.isInsetFrame())
            PlaceInTwips(view, 150, 150, 12795, 6555);
        else
            PlaceInTwips(view, 60, 60, 13125, 6735);
        view->show();
        // The strip lies over the view's right edge.
        view->lower();
    }
}

void TabbedPage::RegisterTypedInput(int k, TypedInput& input, QObject* lifetime, Kept kept) {
    // An input for a position with no tab is dropped, so it is never asked about and never closed.
    if (!views_.count(k)) return;
    inputs_[k].push_back({&input, lifetime, kept});
}

std::vector<TypedInput*> TabbedPage::typedInputs(bool switched, bool kept) const {
    std::vector<TypedInput*> inputs;
    for (const auto& [k, registered] : inputs_)
        for (const RegisteredInput& input : registered)
            if (!input.lifetime.isNull() && (input.kept == Kept::UntilSwitch ? switched : kept))
                inputs.push_back(input.input);
    return inputs;
}

std::vector<TypedInput*> TabbedPage::SwitchedTypedInputs() const {
    // These are what ShowPage and ShowTab ask about before they go on.
    return typedInputs(true, false);
}

std::vector<TypedInput*> TabbedPage::KeptTypedInputs() const {
    // These are the inputs kept across switches, which a switch never asks about.
    return typedInputs(false, true);
}

std::vector<TypedInput*> TabbedPage::AllTypedInputs() const {
    return typedInputs(true, true);
}

void TabbedPage::CloseTyping() {
    // Kept inputs are closed here too: every switch closes typing in every registered input,
    // though only the switched ones were asked about.
    for (TypedInput* input : AllTypedInputs())
        input->CloseTyping();
}
