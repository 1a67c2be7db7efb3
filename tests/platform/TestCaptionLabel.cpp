/*
 * Checks that a CaptionLabel sized in twips shows every CJK character of its caption whole, that
 * it centres its text when asked, and that it fits an over-long figure onto one line. The tests
 * either render the label with grab and judge the dark pixels InkOf finds, or read the FittedText
 * that shownText reports.
 */
#include "platform/CaptionLabel.h"
#include "platform/ProgramFonts.h"
#include "platform/Twips.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The pixels the text covers, on a white ground.
QRect InkOf(CaptionLabel& caption, int* count) {
    // The label is rendered off screen. Every pixel with a grey level under 160 counts as ink, and
    // the bounding rectangle grows one pixel at a time. With no ink, the rectangle stays empty and
    // the count stays zero.
    const QImage image = caption.grab().toImage();
    QRect ink;
    *count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                ++*count;
                ink |= QRect(x, y, 1, 1);
            }
    return ink;
}

} // namespace

TEST(CaptionLabel, CaptionsSizedForTheWindowsFontsShowEveryCharacterWhole) {
    struct Case {
        const char* text;
        double points;
        int widthTwips, heightTwips;
    };
    // Each case gives a caption's point size and its box in twips. At 15 twips a pixel, the first
    // box is 30 by 15 pixels.
    for (const Case& c : {Case{"确定", 10.5, 450, 225}, Case{"用户名：", 9, 825, 225},
                          Case{"收入记账", 9, 270, 990}, Case{"记事本", 9, 285, 765}}) {
        const QString text = QString::fromUtf8(c.text);
        CaptionLabel caption(0, nullptr), roomy(1, nullptr);
        for (CaptionLabel* label : {&caption, &roomy}) {
            label->setFont(ProgramFont(QStringLiteral("宋体"), c.points));
            label->setBackgroundColour(Qt::white);
            label->setText(text);
        }
        // The roomy twin is four times as tall, so its ink is the whole text. The caption passes
        // only if its own box loses no dark pixel of it.
        PlaceInTwips(&caption, 0, 0, c.widthTwips, c.heightTwips);
        PlaceInTwips(&roomy, 0, 0, c.widthTwips, c.heightTwips * 4);
        int shown = 0, whole = 0;
        InkOf(caption, &shown);
        InkOf(roomy, &whole);
        EXPECT_GT(whole, 0) << c.text;
        EXPECT_EQ(shown, whole) << c.text;
    }
}

TEST(CaptionLabel, ACentredCaptionStandsInTheMiddleOfItsButton) {
    CaptionLabel caption(0, nullptr);
    caption.setFont(ProgramFont(QStringLiteral("宋体"), 10.5, true));
    caption.setBackgroundColour(Qt::white);
    caption.setAlignment(Qt::AlignCenter);
    caption.setText(QStringLiteral("收支对比图"));
    PlaceInTwips(&caption, 0, 0, 1785, 660);
    int count = 0;
    const QRect ink = InkOf(caption, &count);
    ASSERT_GT(count, 0);
    // The margin left of the ink must match the margin right of it within two pixels, and likewise
    // top against bottom.
    EXPECT_LE(std::abs(ink.left() - (caption.width() - 1 - ink.right())), 2);
    EXPECT_LE(std::abs(ink.top() - (caption.height() - 1 - ink.bottom())), 2);
}

// A figure twice as wide as a caption one line high once wrapped onto a second line the caption cut
// off, and read as another number. It ends inside the caption: shrunk whole, or its start before "…".
TEST(CaptionLabel, AOneLineFigureTwiceItsWidthEndsInsideTheCaption) {
    const QFont font = ProgramFont(QStringLiteral("宋体"), 9);
    const QString figure = QStringLiteral("12,345,678,901,234.56");
    for (const bool wraps : {true, false}) {
        SCOPED_TRACE(wraps ? "wrapping" : "single line");
        CaptionLabel caption(0, nullptr);
        caption.setFont(font);
        caption.setWordWrap(wraps);
        caption.setText(figure);
        // This size is in pixels: half the figure's advance and one line high, so the figure fits
        // only if the font shrinks or the text is cut.
        caption.resize(int(QFontMetricsF(font).horizontalAdvance(figure) / 2),
                       QFontInfo(font).pixelSize() + 2);
        const FittedText shown = caption.shownText();
        EXPECT_LE(QFontMetricsF(shown.font).horizontalAdvance(shown.text), caption.contentsRect().width());
        if (shown.text == figure) {
            EXPECT_LT(shown.font.pointSizeF(), font.pointSizeF());
        } else {
            ASSERT_TRUE(shown.text.endsWith(QStringLiteral("…"))) << shown.text.toStdString();
            EXPECT_TRUE(figure.startsWith(shown.text.chopped(1))) << shown.text.toStdString();
        }
        // In both wrapping modes, shrinking stops at 7 points.
        EXPECT_GE(shown.font.pointSizeF(), 7);
    }
}
