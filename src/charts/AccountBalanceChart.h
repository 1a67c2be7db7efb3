#pragma once

#include "charts/BarChart.h"

#include <QStringList>
#include <optional>
#include <vector>

class ChartCanvas;

// The red balance bars of the accounts page.
inline const BarChartParameters AccountBalanceBars{.barColour = QColor(255, 0, 0),
                                                   .layout = {.emptyCaption = QStringLiteral("账户"),
                                                              .emptyCaptionOffset = 0,
                                                              .leftEdge = -0.3,
                                                              .labelX = -0.25,
                                                              .labelLift = 0.03,
                                                              .zeroLabelPoint = {-0.25, 0},
                                                              .signedLabelX = -0.28,
                                                              .signedZeroLabelPoint = {-0.1, 0.015},
                                                              .nameSize = std::nullopt,
                                                              .signedNameSize = 10,
                                                              .xAxisWidth = 1,
                                                              .centreStems = true,
                                                              .signedLayout = true}};

// The accounts page's chart lists, one entry per account record in stored order: entry i holds the
// balance and the name of grid row i when that balance is above 0, and stays empty otherwise.
struct AccountBalanceLists {
    std::vector<std::optional<double>> balances;
    QStringList names;
};

// Clears the box and draws a bar per account, but only when every account has its balance in the
// lists: no accounts, or one whose entry stayed empty, show the empty frame captioned "账户"; a balance
// beyond every number, or one that can't be counted, the empty frame captioned UncountedFigureText.
void AccountBalanceChart(ChartCanvas& box, const AccountBalanceLists& lists);
// The same, given how many records the account table holds as read again just now: a table without
// records shows the empty frame whatever the lists hold.
void AccountBalanceChart(ChartCanvas& box, int accountRecords, const AccountBalanceLists& lists);
