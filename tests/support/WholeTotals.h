#pragma once

#include "platform/FittedText.h"
#include "platform/GridControl.h"

#include <gtest/gtest.h>

// Every text of a totals row shows whole. In the grid's own font, its column leaves it the room it
// needs; otherwise it may be drawn smaller, at a readable size.
inline void ExpectTotalsShowWhole(const GridControl& totals, bool inGridFont = true) {
    for (int c = 1; c < totals.Cols(); ++c) {
        const QString text = totals.TextMatrix(0, c);
        SCOPED_TRACE(text.toStdString());
        const FittedText drawn = totals.CellText(0, c);
        EXPECT_EQ(drawn.text.toStdString(), text.toStdString());
        if (inGridFont) {
            EXPECT_GE(totals.ColWidth(c), totals.TextWidth(text));
            EXPECT_EQ(drawn.font, totals.font());
        } else {
            EXPECT_GE(drawn.font.pointSizeF(), SmallestReadablePointSize(totals.font()));
        }
    }
}
