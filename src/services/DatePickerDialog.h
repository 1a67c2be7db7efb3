#pragma once

#include "platform/CaptionLabel.h"
#include "platform/ControlArray.h"
#include "platform/TitledWindow.h"
#include "services/MonthLayout.h"

class PickerOpenFlagSet;
class QPushButton;

// The small month-calendar window that every date box and date column opens. It shows the month it was
// loaded in, steps a month back or forward, and reports a click on a day cell; what the click writes and
// where is for its owner. It is modeless: the main window stays usable while it is open.
//
// While it shows, Escape closes it as its close box does, whether the key goes to the picker or to the
// window it serves: the keyboard stays with that window, where the user typing into a box has it.
class DatePickerDialog : public TitledWindow {
    Q_OBJECT
public:
    // Constructing the window loads it, laying out the current month. Its unload clears the flags.
    explicit DatePickerDialog(PickerOpenFlagSet& flags, QWidget* owner = nullptr);
    ~DatePickerDialog() override;

    void LoadDatePicker();
    void ShowNextMonth();
    void ShowPreviousMonth();
    // Clears every pop-up flag of the main window; runs once whatever ends the window.
    void UnloadDatePicker();

    // Gives the picked cell the blue mark and every other cell white.
    void MarkPickedCell(int index);

    const MonthLayout& layout() const { return layout_; }

    QPushButton* Command1;
    QPushButton* Command2;
    CaptionLabel* Label1;
    CaptionLabel* Label2;
    ControlArray<CaptionLabel> Label3;

signals:
    void dayClicked(int index);
    // The close box was used; the window has already unloaded itself.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLayout();

    PickerOpenFlagSet& flags_;
    MonthLayout layout_;
    bool unloaded_ = false;
};
