#pragma once

#include "data/AmountSum.h"
#include "data/PairedBarSeries.h"
#include "data/Recordset.h"
#include "data/Statement.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class Database;

struct SchemaTable;

// Every plan of the plan table in the order it was stored, with the fields a plan tab lists: name, start,
// end, amount and note, on a record set of its own. Throws DatabaseError.
Recordset PlanRecords(const Database& database, const SchemaTable& plans);

// The sums a plan tab reads per plan, each table read in one pass at the first need: the planned totals
// per name from the plan table, the reached amounts from the entry table's amounts per day, added up from
// there, so that a thousand plans neither scan the plans of their name nor the entries of their period.
class PlanSums {
public:
    // The plan table and the entry table its plans are reached by. Throws DatabaseError.
    PlanSums(const Database& database, const SchemaTable& plans, const SchemaTable& entries);

    // Whether the plan table holds any plan.
    bool HasPlans();
    // The sum of 计划金额 of every plan with that name: plans sharing a name each stand for all of them.
    // None when no such plan holds an amount.
    std::optional<double> Planned(const QString& name);
    // The plan's reached amount (完成金额): the sum of 金额 of the entries dated from the start day to the
    // end day, both included, whatever their category, member or account. None when either text is empty
    // or names no day, and when no entry falls in the period.
    std::optional<double> Reached(const QString& start, const QString& end);

private:
    void readPlanned();
    void readDays();

    const Database& database_;
    const SchemaTable& plans_;
    const SchemaTable& entries_;
    Statement any_;
    // The sum of the plans of each name that hold an amount, keyed as the name field compares names.
    QHash<QString, AmountSum> planned_;
    bool plannedRead_ = false;
    // The days that hold entries, in order, each with the sum of its entries, and what the days before
    // each of them hold together: entry k of `before_` is over the days before days_[k]. Whole cents
    // are added up there, and the days whose sums can't be counted or lie past whole cents are counted,
    // so that a period is worked out from two entries unless it holds a day past whole cents.
    struct DaysBefore {
        __int128 cents = 0;
        int uncounted = 0;
        int pastCents = 0;
    };
    std::vector<QString> days_;
    std::vector<AmountSum> daySums_;
    std::vector<DaysBefore> before_;
    bool daysRead_ = false;
};

// The reached amount of one plan read on its own, as a click on a plan shows it, in whole cents: empty
// where PlanSums::Reached gives none. Throws DatabaseError.
AmountSum PlanProgress(const Database& database, const SchemaTable& entries, const QString& start,
                       const QString& end);

// One grid row of a plan tab as the chart reads it.
struct PlanSlot {
    QString name;
    QString start;
    QString end;
};

// The plan chart's series: per grid row its name, the planned total of its name (first) and its reached
// amount (second), a missing value counting 0. No slot at all when the plan table is empty. Throws
// DatabaseError.
PairedBarSeries PlanChartSeries(PlanSums& sums, const std::vector<PlanSlot>& rows);
