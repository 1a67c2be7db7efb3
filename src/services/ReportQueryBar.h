#pragma once

#include "services/ReportQueryBarDesign.h"

#include <vector>

class CaptionLabel;
class ImageControl;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class SharedForm;

// The bar above a report in which the user names what it shows: the date range, and as the report has
// them a list box and a pair of options, with the button that runs the query. Built from its design, with
// every registration with the shared form done: the frame's hover-leave reset, the buttons' faces, the
// date boxes as the date picker's targets (through the date buttons, or under the design's codes), the
// list box as the pop-up list's, and the arrows' commands.
class ReportQueryBar {
public:
    ReportQueryBar() = default;
    ReportQueryBar(SharedForm& form, QWidget* view, const ReportQueryBarDesign& design);

    QGroupBox* Frame = nullptr;
    // Null without a list box in the design.
    QGroupBox* ListFrame = nullptr;
    QLineEdit* ListBox = nullptr;
    ImageControl* ListArrow = nullptr;
    QGroupBox* FromDateFrame = nullptr;
    QLineEdit* FromDateBox = nullptr;
    ImageControl* FromDateButton = nullptr;
    QGroupBox* ToDateFrame = nullptr;
    QLineEdit* ToDateBox = nullptr;
    ImageControl* ToDateButton = nullptr;
    // Null without options in the design.
    QRadioButton* FirstOption = nullptr;
    QRadioButton* SecondOption = nullptr;
    // 刷新 or 查询.
    ImageControl* QueryButton = nullptr;
    CaptionLabel* QueryCaption = nullptr;
    // The plain captions, in the order of the design.
    std::vector<QLabel*> Labels;
};
