/*
 * Builds a report's query bar as a group box placed in twips on the view, holding an optional list
 * box with its arrow, the two date boxes, optional radio options, plain captions and the query
 * button. Each part is registered with the shared form as it is made. The date boxes get arrow
 * pickers, registered as date-picker targets, when the design gives date arrows, and plain picker
 * boxes otherwise.
 */
#include "services/ReportQueryBar.h"

#include "platform/PlainLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"
#include "services/SharedForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

void place(QWidget* widget, const QRect& twips) {
    PlaceInTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

QRadioButton* buildOption(QWidget* bar, const ReportOption& option, const QFont& font) {
    auto* button = new QRadioButton(QString::fromUtf8(option.caption), bar);
    // Object names are read from the design as Latin-1, captions and texts as UTF-8.
    button->setObjectName(QString::fromLatin1(option.name));
    button->setFont(font);
    place(button, option.place);
    return button;
}

} // namespace

ReportQueryBar::ReportQueryBar(SharedForm& form, QWidget* view, const ReportQueryBarDesign& design) {
    const QFont font = ProgramFont(QStringLiteral("宋体"), 9);

    Frame = new QGroupBox(view);
    // The name carries the design's number, as Frame1(3) for frame 3.
    Frame->setObjectName(QStringLiteral("Frame1(%1)").arg(design.frame));
    place(Frame, design.place);
    if (design.white) {
        QPalette white = Frame->palette();
        white.setColor(QPalette::Window, QColor(255, 255, 255));
        Frame->setPalette(white);
        // Without filling its background the frame would not paint the white window colour its
        // palette sets.
        Frame->setAutoFillBackground(true);
    }
    // The bar puts back the faces of the button and the arrow the mouse has left for it.
    form.LeaveResets.AddContainer(Frame, design.leaveReset);

    if (design.list) {
        const PickerBox list = BuildArrowPickerBox(form, Frame, design.list->place, font, design.list->open);
        ListFrame = list.frame;
        ListBox = list.box;
        ListArrow = list.button;
        // From here on, a choice made in the pop-up list under this mode fills the box.
        form.ListMode.RegisterBox(design.list->mode, ListBox);
    }

    PickerBox from;
    PickerBox to;
    if (const std::optional<ReportDateArrows>& arrows = design.dateArrows) {
        from = BuildArrowPickerBox(form, Frame, design.fromDate, font, arrows->openFrom);
        to = BuildArrowPickerBox(form, Frame, design.toDate, font, arrows->openTo);
        // Only the arrow-built date boxes are registered under the design's codes here.
        form.DatePickerTarget.RegisterBox(arrows->fromTarget, from.box);
        form.DatePickerTarget.RegisterBox(arrows->toTarget, to.box);
    } else {
        from = BuildPickerBox(form, Frame, design.fromDate, font);
        to = BuildPickerBox(form, Frame, design.toDate, font);
    }
    FromDateFrame = from.frame;
    FromDateBox = from.box;
    FromDateButton = from.button;
    ToDateFrame = to.frame;
    ToDateBox = to.box;
    ToDateButton = to.button;

    if (design.options) {
        // Both in the bar, so choosing one clears the other.
        FirstOption = buildOption(Frame, design.options->first, font);
        SecondOption = buildOption(Frame, design.options->second, font);
        // The first option starts chosen, so the bar never opens with neither checked.
        FirstOption->setChecked(true);
    }

    for (const ReportCaption& caption : design.labels) {
        auto* label = new PlainLabel(QString::fromUtf8(caption.text), Frame);
        label->setObjectName(QString::fromLatin1(caption.name));
        label->setFont(font);
        place(label, caption.place);
        // Labels keeps the design's order.
        Labels.push_back(label);
    }

    // The query button is built from the single bound command, and its picture and caption are
    // then looked up by that command's picture.
    const CommandButtons query(form, Frame, {design.command}, design.captions);
    QueryButton = query.Picture(design.command.picture);
    QueryCaption = query.Caption(design.command.picture);
}
