#include "platform/CaptionLabel.h"

#include "platform/FittedText.h"
#include "platform/MouseSignals.h"

#include <QFontInfo>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

CaptionLabel::CaptionLabel(int index, QWidget* parent) : PlainLabel(parent), index_(index) {
    ForwardMouseSignals(new MouseSignals(this, index), this);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setAutoFillBackground(false);
}

void CaptionLabel::setHandCursor(bool hand) {
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void CaptionLabel::setTextColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void CaptionLabel::setBackgroundColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

bool CaptionLabel::wrapsLines() const {
    // A caption only one line high shows no second line: a figure wrapped there would lose its end
    // unseen and read as another number.
    return wordWrap() && contentsRect().height() >= 2 * QFontInfo(font()).pixelSize();
}

FittedText CaptionLabel::shownText() const {
    QString shown = text();
    shown.remove(QLatin1Char('\r'));
    // A line that may not wrap is drawn smaller where it is too wide, or cut at its end with "…": a
    // figure cut off unseen at the label's edge would read as another number.
    if (!wrapsLines() && !shown.contains(QLatin1Char('\n')))
        return FitTextToWidth(shown, font(), contentsRect().width(), this);
    return {shown, font()};
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) return;
    const QRect area = contentsRect();

    const FittedText fitted = shownText();
    QString shown = fitted.text;
    const QFont& shownFont = fitted.font;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrapsLines() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    QTextLayout layout(shown, shownFont);
    const qreal em = QFontInfo(shownFont).pixelSize();
    // The ideographs' em box lies 0.88 em above and 0.12 em below the baseline; resting it on the line
    // keeps every character whole.
    const qreal baseline = 0.88 * em;
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, top + baseline - line.ascent()));
        top += em;
    }
    layout.endLayout();

    qreal offset = 0;
    if (alignment() & Qt::AlignVCenter)
        offset = (area.height() - top) / 2;
    else if (alignment() & Qt::AlignBottom)
        offset = area.height() - top;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), area.top() + offset));
}
