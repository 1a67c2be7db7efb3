#pragma once

#include "platform/ChartCanvas.h"

#include <QStringList>

// The texts a chart printed that are no numbers: the names under its bars, or its empty caption.
inline QStringList PrintedNames(const ChartCanvas& chart) {
    QStringList texts;
    for (const ChartCanvas::Drawn& item : chart.drawn()) {
        bool number = false;
        item.text.trimmed().toDouble(&number);
        if (item.kind == ChartCanvas::Drawn::Kind::Text && !number) texts << item.text;
    }
    return texts;
}
