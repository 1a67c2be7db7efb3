#include "support/TableRows.h"

#include "data/DataControl.h"
#include "data/OpenDataConnection.h"

void AddRow(const QString& table, std::initializer_list<std::pair<const char*, QVariant>> fields) {
    DataControl control;
    OpenDataConnection(control);
    control.setRecordSource(table);
    control.Refresh();
    Recordset& rs = control.Recordset();
    rs.AddNew();
    for (const auto& [name, value] : fields)
        rs.Fields(QString::fromUtf8(name)).setValue(value);
    rs.Update();
}
