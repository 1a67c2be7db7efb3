#pragma once

#include "data/Connection.h"

#include <QString>

// Adds that many entries of one amount to 收入表 or 支出表 of the database in one statement, fast
// enough for thousands: one a day going back from 2026-12-14, each 工资 from 张三 into 银行.
inline void AddManyEntries(const QString& databasePath, const QString& table, int count, double amount) {
    Connection::of(databasePath)
        .execute(QStringLiteral("insert into %1 (时间, 项目大类, 项目, 收付款人, 金额, 账户) "
                                "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
                                "select date('2026-12-14', '-' || i || ' days'), '工资', '工资', '张三', ?, "
                                "'银行' from n")
                     .arg(table),
                 {count, amount});
}
