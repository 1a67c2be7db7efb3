/*
 * Paints the desktop page background at pageSize as layers over a vertical gradient: the chart
 * mount, three frames of total captions, the button band, and a one-pixel border. Every coordinate
 * is a fixed pixel position matched to where the page's controls sit. groupFrame and totalLine
 * save and restore the painter around their own settings. chartFrame and chartButtonBand leave
 * their pen and brush set on the painter, which is why page sets both again before it draws the
 * border.
 */
#include "DesktopArtwork.h"

#include "Fonts.h"
#include "Palette.h"
#include "Shapes.h"

namespace DesktopArtwork {

namespace {

// Dot colours set before the captions, one for each kind of total.
const QColor incomeMark(0x6E, 0x9B, 0x54);
const QColor expenseMark(0xD0, 0x69, 0x4F);
const QColor borrowedMark(0xE2, 0xB0, 0x4A);
const QColor lentMark(0x9C, 0x7A, 0x3C);

// Fills a translucent white box first, then draws its outline. Without a heading the outline is
// whole; with one, the outline breaks around the heading, which sits centred on the top edge.
void groupFrame(QPainter& painter, const QRectF& rect, const QString& heading) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRoundedRect(rect, 7, 7);
    painter.restore();
    if (heading.isEmpty()) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::rule, 1.0));
        painter.drawRoundedRect(Shapes::crisp(rect), 7, 7);
        painter.restore();
        return;
    }
    const QFont font = Fonts::sans(13, QFont::Bold);
    const qreal left = rect.left() + 12;
    const qreal width = Shapes::textWidth(heading, font);
    // The outline breaks from 4 pixels before the heading to 4 after it. For the frame at 440 the
    // heading starts at 452, so the break runs from 448 to 456 plus the heading's width.
    Shapes::frameWithGap(painter, rect, 7, left - 4, left + width + 4, Palette::rule);
    Shapes::text(painter, QRectF(left, rect.top() - 9, width + 2, 18), Qt::AlignLeft | Qt::AlignVCenter,
                 heading, font, Palette::leafDeep);
}

// A caption ending just left of where its figure label begins, and the rule the figure stands on.
void totalLine(QPainter& painter, const QString& caption, const QColor& mark, QPointF figure, qreal ruleEnd,
               bool emphasised = false) {
    const QFont font = Fonts::sans(13, emphasised ? QFont::Bold : QFont::Normal);
    const qreal width = Shapes::textWidth(caption, font);
    // The caption ends 5 pixels left of the figure, so a figure at 534 has its caption end at 529.
    // The box is 17 tall and starts one pixel above the figure's top.
    const qreal right = figure.x() - 5;
    const QRectF box(right - width, figure.y() - 1, width, 17);
    Shapes::text(painter, box, Qt::AlignRight | Qt::AlignVCenter, caption, font,
                 emphasised ? Palette::leafDeep : Palette::ink);
    // An invalid colour means no dot; the grand total passes QColor() for this. The dot has a
    // radius of 3 and its centre sits 7 pixels left of where the caption starts.
    if (mark.isValid()) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        painter.drawEllipse(QPointF(box.left() - 7, box.center().y()), 3, 3);
        painter.restore();
    }
    painter.save();
    painter.setPen(QPen(Palette::rule, 1.0));
    // The rule lies 16.5 below the figure's top, at half a pixel, so a 1-pixel pen covers a single
    // row. It starts 2 pixels left of the figure and runs to ruleEnd.
    painter.drawLine(QPointF(figure.x() - 2, figure.y() + 16.5), QPointF(ruleEnd, figure.y() + 16.5));
    painter.restore();
}

void chartFrame(QPainter& painter) {
    // The chart box itself covers 10, 10 to 421, 361; this is the mount around it.
    const QRectF mount(4, 4, 424, 362);
    // The shadow goes down first, so the mount covers all but its edge.
    Shapes::softShadow(painter, mount, 8, 3, Palette::shade);
    painter.setPen(QPen(Palette::goldDeep, 1.0));
    painter.setBrush(Shapes::vertical(mount, QColor(0xF9, 0xE7, 0xB4), QColor(0xE9, 0xCF, 0x8E)));
    painter.drawRoundedRect(Shapes::crisp(mount), 8, 8);
    painter.setPen(QPen(QColor(0x8A, 0x62, 0x1E, 120), 1.0));
    painter.setBrush(Qt::NoBrush);
    // This thin line lies one pixel outside the chart box, which starts at 10, 10.
    painter.drawRect(Shapes::crisp(QRectF(9, 9, 413, 353)));
}

void chartButtonBand(QPainter& painter) {
    // The row title label stands in the gap of the top edge, 38 to 99 pixels.
    const QRectF frame(5, 372, 907, 80);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawRoundedRect(frame, 8, 8);
    painter.restore();
    // The break in the outline runs from 32 to 104, a few pixels wider on each side than the
    // title's 38 to 99.
    Shapes::frameWithGap(painter, frame, 8, 32, 104, Palette::rule);
    // The band sits 7 pixels in from the frame on each side, 10 from its top and 8 from its
    // bottom.
    const QRectF band(12, 382, 893, 62);
    painter.setPen(QPen(QColor(0x6E, 0x9B, 0x54, 120), 1.0));
    painter.setBrush(Shapes::vertical(band, QColor(0xEC, 0xF4, 0xE0), QColor(0xD3, 0xE5, 0xBE)));
    painter.drawRoundedRect(Shapes::crisp(band), 7, 7);
}

} // namespace

QImage page() {
    QImage image = Shapes::filledCanvas(pageSize, Palette::paper);
    QPainter painter(&image);
    Shapes::prepare(painter);
    const QRectF whole(0, 0, pageSize.width(), pageSize.height());
    painter.fillRect(whole, Shapes::vertical(whole, QColor(0xFF, 0xFB, 0xEF), QColor(0xF8, 0xEF, 0xD8)));

    chartFrame(painter);

    // Two headed groups sit side by side at the top, from 440 to 676 and from 688 to 911. The
    // group without a heading spans both beneath them.
    groupFrame(painter, QRectF(440, 14, 236, 164), QStringLiteral("本月收支"));
    totalLine(painter, QStringLiteral("收入："), incomeMark, QPointF(534, 64), 664);
    totalLine(painter, QStringLiteral("支出："), expenseMark, QPointF(536, 134), 664);

    groupFrame(painter, QRectF(688, 14, 223, 164), QStringLiteral("上月收支"));
    totalLine(painter, QStringLiteral("收入："), incomeMark, QPointF(786, 62), 899);
    totalLine(painter, QStringLiteral("支出："), expenseMark, QPointF(788, 130), 899);

    groupFrame(painter, QRectF(440, 190, 471, 170), QString());
    totalLine(painter, QStringLiteral("收入："), incomeMark, QPointF(534, 216), 690);
    totalLine(painter, QStringLiteral("支出："), expenseMark, QPointF(536, 262), 690);
    totalLine(painter, QStringLiteral("借入："), borrowedMark, QPointF(778, 216), 899);
    totalLine(painter, QStringLiteral("借出："), lentMark, QPointF(778, 266), 899);
    // The dotted rule at 304 divides the four totals above it from the emphasised grand total
    // below.
    Shapes::dottedRule(painter, 452, 899, 304, Palette::rule);
    totalLine(painter, QStringLiteral("账户可支配总额："), QColor(), QPointF(762, 324), 899, true);

    chartButtonBand(painter);

    // The border draws with an empty brush so the page stays visible, over everything painted
    // before.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::rule, 1.0));
    painter.drawRect(Shapes::crisp(whole));
    return image;
}

} // namespace DesktopArtwork
