#include "services/PopupChoiceList.h"

#include "platform/GridControl.h"
#include "services/ListModeTargets.h"
#include "services/PickerOpenFlagSet.h"
#include "services/PlacePopupUnder.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

PopupChoiceList::PopupChoiceList(ListModeTargets& mode, PickerOpenFlagSet& flags, QWidget* parent)
    : QListWidget(parent), mode_(mode), flags_(flags) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ApplyPopupChoice(row(item)); });
}

void PopupChoiceList::ToggleFromButton(int flag, const std::function<void()>& open) {
    if (flags_.Get(flag) == 0) {
        flags_.Set(flag, 1);
        if (open) open();
        return;
    }
    flags_.Set(flag, 0);
    hide();
}

void PopupChoiceList::OpenUnder(qint16 mode, const QStringList& entries, QWidget* box) {
    Fill(entries);
    ShowHeldUnder(mode, box);
}

void PopupChoiceList::OpenUnderCell(qint16 mode, const QStringList& entries, GridControl& grid, int row,
                                    int column) {
    openFor(mode);
    Fill(entries);
    // A narrow column would cut its names short: the list is as wide as its widest name needs.
    const int width = std::max(grid.ShownCellPixels(row, column).width(), entriesWidth());
    anchor_.Take(
        grid, row, column,
        [this, width](QWidget* viewport, const QRect& cell) { placeUnder(viewport, cell, width); },
        [this] { HidePopupList(); });
    // A cell that does not show whole takes no list.
    if (anchor_.grid() == nullptr) return;
    returnFocus_ = &grid;
    showWithFocus();
}

void PopupChoiceList::ShowHeldUnder(qint16 mode, QWidget* box, Width width) {
    openFor(mode);
    if (box == nullptr) return;
    placeUnder(box, box->rect(),
               width == Width::OfBox ? box->width() : std::max(box->width(), entriesWidth()));
    returnFocus_ = box;
    box_.Take(mode_.Box(mode), [this] { HidePopupList(); });
    showWithFocus();
}

void PopupChoiceList::openFor(qint16 mode) {
    anchor_.Release();
    box_.Release();
    returnFocus_ = nullptr;
    mode_.Set(mode);
}

int PopupChoiceList::entriesWidth() const {
    return sizeHintForColumn(0) + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void PopupChoiceList::placeUnder(QWidget* anchor, const QRect& cell, int width) {
    if (designedHeight_ == 0) designedHeight_ = height();
    resize(width, designedHeight_);
    PlacePopupUnder(this, anchor, cell);
}

void PopupChoiceList::Fill(const QStringList& entries) {
    clear();
    addItems(entries);
    // The list scrolled for an earlier choice would open part way down, its first entries out of sight.
    scrollToTop();
}

QStringList PopupChoiceList::Entries() const {
    QStringList entries;
    for (int i = 0; i < count(); ++i)
        entries << item(i)->text();
    return entries;
}

void PopupChoiceList::ApplyPopupChoice(int row) {
    const QListWidgetItem* chosen = item(row);
    if (chosen == nullptr) return;
    // The target's own handlers may refill or reopen the list, so the text is taken first.
    const QString choice = chosen->text();
    mode_.WriteChoice(choice);
    hide();
    flags_.ClearAll();
}

void PopupChoiceList::HidePopupList() {
    hide();
}

void PopupChoiceList::hideEvent(QHideEvent* event) {
    QListWidget::hideEvent(event);
    anchor_.Release();
    box_.Release();
    // Qt would hand the keyboard to whichever control comes next, where a key typed would land unseen.
    if (hasFocus() && !returnFocus_.isNull() && returnFocus_->isVisible())
        returnFocus_->setFocus(Qt::OtherFocusReason);
    returnFocus_ = nullptr;
}

void PopupChoiceList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    // Another program taking the activation leaves the focus where it was inside this window.
    if (event->reason() == Qt::ActiveWindowFocusReason) return;
    HidePopupList();
}

void PopupChoiceList::keyPressEvent(QKeyEvent* event) {
    // The arrow keys only move the selection; the entry is chosen with the Enter key, as with a click.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ApplyPopupChoice(currentRow());
        return;
    }
    // Esc closes the list choosing nothing, as every drop-down list does.
    if (event->key() == Qt::Key_Escape) {
        HidePopupList();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void PopupChoiceList::showWithFocus() {
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}
