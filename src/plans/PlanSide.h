#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

struct SchemaTable;

// What tells the income plan tab from its expense twin: the tables, the names and places of the
// controls, the picker's code and the few steps that differ. Both tabs are written once over this.
struct PlanSide {
    const SchemaTable& plans;
    // The entries a plan is reached by.
    const SchemaTable& entries;
    int tab;
    // What a question about unsaved typing calls the grid: the tab's name.
    QString caption;
    // The plan grid MSF3 / MSFlexgrid32 and its text box TextN, in the tab view.
    QString grid;
    QRect gridPlace;
    int editor;
    // The totals row Msff1(n): its top and height; its left and width follow the grid.
    int totalsRow;
    int totalsTop;
    // Frame1 of the three buttons.
    int buttonFrame;
    QRect buttonFramePlace;
    // The picture behind the detail labels, Image4(n).
    int detailPicture;
    QRect detailPicturePlace;
    struct Label {
        int index;
        QString text;
        QRect place;
    };
    // Label5: the captions and the values of name, planned, reached and missing.
    std::array<Label, 4> detailCaptions;
    std::array<Label, 4> detailValues;
    // The chart's frame, its box Picture1(n), the legend picture Image8(n) and its two captions.
    int chartFrame;
    QRect chartFramePlace;
    int chart;
    QRect chartPlace;
    int legend;
    QRect legendPlace;
    std::array<Label, 2> legendCaptions;
    // How far left of the middle the empty frame's caption starts.
    double emptyCaptionOffset;
    qint16 dateCode;
    // The cells that must all hold text before the reached amount is read for a clicked plan.
    std::vector<int> reachedNeeds;
    // The missing amount in the money layout "##,##0.00", or as a plain number.
    bool missingAsMoney;
    // The first of the three commands: 增加, 删除, 保存.
    int firstCommand;
};

const PlanSide& IncomePlanSide();
const PlanSide& ExpensePlanSide();

enum PlanColumn {
    PlanNameColumn = 1,
    PlanStartColumn = 2,
    PlanEndColumn = 3,
    PlanAmountColumn = 4,
    PlanNoteColumn = 5,
};
