/*
 * Loads a query's rows into memory and lets callers move among them, read fields, edit, add,
 * delete and sort, writing changes to SQLite through the file's Connection. Open compiles the
 * source once, adding the rowid as a last column where the text allows, and records in table_ the
 * single table that every column reads. Cells are kept row by row in two parallel arrays of kinds
 * and values, with texts and byte values held as indices into shared lists. An edit copies the
 * current row into a buffer, and Update writes the changed fields only where every field still
 * holds what was read. CancelUpdate drops a row that AddNew added but never saved.
 */
#include "data/Recordset.h"

#include "data/Connection.h"
#include "data/CountedAmount.h"
#include "data/DatabaseError.h"
#include "data/NumericValue.h"
#include "data/ProgramSchema.h"
#include "data/ProgramTables.h"
#include "data/RecordIdPlace.h"
#include "data/RefusalText.h"
#include "data/SeenTexts.h"
#include "data/Statement.h"
#include "data/StoredBytes.h"
#include "data/ValueText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// Matches one run of characters with no whitespace, semicolons, parentheses, quotes or commas,
// with optional padding. " Customers " passes; "select * from t", or any name with a space in it,
// does not.
bool isBareTableName(const QString& source) {
    static const QRegularExpression bare(QStringLiteral("^\\s*[^\\s;()'\",]+\\s*$"));
    return bare.match(source).hasMatch();
}

// The table every result column is read from, the record id last among them; none when SQLite finds a
// column computed, or read from another table, a view or a subquery.
QString tableOfEveryColumn(const Statement& statement) {
    // The record id is the column Open appended last. If SQLite names no table for it, the loop
    // never runs and the empty name is returned. Names are compared with case.
    const int id = statement.columnCount() - 1;
    const QString table = statement.columnTable(id);
    for (int i = 0; i < id && !table.isEmpty(); ++i)
        if (statement.columnTable(i) != table) return QString();
    return table;
}

} // namespace

Recordset Recordset::Open(const QString& databasePath, const QString& recordSource,
                          const QVariantList& parameters) {
    Connection& connection = Connection::of(databasePath);
    Recordset records;
    records.databasePath_ = databasePath;

    // Each query is compiled once, with its rows' record id as its last column wherever its text lets
    // one be added; SQLite then says whether its rows are records of one table.
    std::optional<Statement> statement;
    // A bare name is read whole, in rowid order.
    const bool wholeTable = isBareTableName(recordSource);
    if (wholeTable) {
        records.table_ = recordSource.trimmed();
        connection.columnsOf(records.table_);
        // A table of the program gives its own fields, whatever columns the file has added after them.
        const SchemaTable* known = FindProgramTable(records.table_);
        statement.emplace(connection.handle(),
                          QStringLiteral("select %1, _rowid_ from %2 order by _rowid_")
                              .arg(known != nullptr ? known->allFields() : QStringLiteral("*"),
                                   QuotedName(records.table_)));
    } else if (const qsizetype place = RecordIdPlace(recordSource); place >= 0) {
        try {
            // The id is spliced in just before FROM: "select a, b from t" becomes "select a, b ,
            // _rowid_ from t".
            statement.emplace(connection.handle(), recordSource.left(place) + QStringLiteral(", _rowid_ ") +
                                                       recordSource.mid(place));
            records.table_ = tableOfEveryColumn(*statement);
        } catch (const DatabaseError&) {
            // No single source whose record id SQLite could name: the rows stand for no record.
        }
    }
    // If the spliced text failed to compile, std::optional's emplace leaves it empty. The source
    // is then compiled as written and carries no id column.
    const bool withId = statement.has_value();
    if (!withId) statement.emplace(connection.handle(), recordSource);

    statement->bindAll(parameters);
    // The id column is hidden from the fields; count covers only the source's own columns.
    const int count = statement->columnCount() - (withId ? 1 : 0);
    std::vector<ColumnInfo> tableColumns;
    if (records.IsUpdatable()) tableColumns = connection.columnsOf(records.table_);
    for (int i = 0; i < count; ++i) {
        const QString name = statement->columnName(i);
        records.names_.push_back(name);
        // Keys are lowered, so every lookup by name ignores case.
        records.indexByName_.insert(name.toLower(), i);
        if (!records.IsUpdatable()) continue;
        // The origin name, not the result name, is what Update and unchangedRecordCondition write
        // into their SQL.
        const QString origin = statement->columnOrigin(i);
        records.columns_.push_back(origin);
        // A column not found in the table's list is taken as text. Matching ignores case, and the
        // last match wins.
        FieldKind kind = FieldKind::Text;
        for (const auto& column : tableColumns)
            if (column.name.compare(origin, Qt::CaseInsensitive) == 0) kind = column.kind;
        records.kinds_.push_back(kind);
    }
    if (wholeTable) {
        // The table's largest rowid is a cheap and close guess of its row count: growing the cells
        // instead would copy them several times over. Untouched room costs no memory.
        Statement last(connection.handle(),
                       QStringLiteral("select max(_rowid_) from %1").arg(QuotedName(records.table_)));
        // Clamped to 0..2^21 rows, so a sparse or huge rowid cannot reserve vast memory. For
        // example, a max rowid of 5000 over 8 fields reserves 40000 cells.
        const qint64 rows = last.step() ? std::clamp<qint64>(last.integer(0), 0, qint64(1) << 21) : 0;
        records.ids_.reserve(size_t(rows));
        records.cellValues_.reserve(size_t(rows) * records.names_.size());
        records.cellKinds_.reserve(size_t(rows) * records.names_.size());
        records.texts_->reserve(size_t(rows));
    }
    // Texts seen before are shared: the names, categories and days of a table repeat on many rows,
    // and sharing them saves most of the decoding and allocations of reading a large table. Each
    // field has its own: a field holds few texts, so that its table stays small enough to be found in
    // the processor's cache, where one table of every field's texts would be looked up in memory.
    std::vector<SeenTexts> seenTexts(static_cast<size_t>(count));
    const bool updatable = records.IsUpdatable();
    while (statement->step()) {
        // Each row gets an id slot, so ids_ keeps one entry per row. A set that cannot be updated
        // stores 0 even when the query carried a rowid.
        records.ids_.push_back(updatable ? statement->integer(count) : 0);
        for (int i = 0; i < count; ++i) {
            // A default Cell stands for NULL, as cellOf also shows, so the Null case only has to
            // leave it.
            Cell cell;
            switch (statement->type(i)) {
            case Statement::Type::Null:
                break;
            case Statement::Type::Integer:
                cell.kind = Cell::Kind::Integer;
                cell.integer = statement->integer(i);
                break;
            case Statement::Type::Real:
                cell.kind = Cell::Kind::Real;
                cell.real = statement->real(i);
                break;
            case Statement::Type::Blob: {
                const std::string_view bytes = statement->blobBytes(i);
                // The true flag marks a real blob, which SortRows places after every text.
                cell = records.bytesCell({QByteArray(bytes.data(), qsizetype(bytes.size())), true});
                break;
            }
            case Statement::Type::Text: {
                cell.kind = Cell::Kind::Text;
                const std::string_view bytes = statement->textBytes(i);
                SeenTexts& seen = seenTexts[size_t(i)];
                // A hit reuses the index of the same bytes read earlier in this field, so repeated
                // texts share one QString.
                cell.text = seen.find(bytes);
                if (cell.text >= 0) break;
                // Only texts read as texts are ever seen again, so each of these is looked at once.
                if (IsTextKeptAsBytes(QByteArrayView(bytes.data(), qsizetype(bytes.size())))) {
                    cell = records.bytesCell({QByteArray(bytes.data(), qsizetype(bytes.size())), false});
                    break;
                }
                cell.text = qsizetype(records.texts_->size());
                records.texts_->push_back(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
                seen.keep(bytes, cell.text);
                break;
            }
            }
            // Cells go row by row, so field i of row r sits at r * names_.size() + i, the layout
            // every accessor relies on.
            records.appendCell(cell);
        }
    }
    return records;
}

void Recordset::MoveFirst() {
    CancelUpdate();
    current_ = 0;
    currentDeleted_ = false;
}

void Recordset::MoveNext() {
    CancelUpdate();
    // After Forget, the row that followed the removed one already sits at current_, so the next
    // MoveNext only clears the flag instead of skipping that row. Otherwise current_ stops at
    // ids_.size(), the end position.
    if (currentDeleted_)
        currentDeleted_ = false;
    else if (current_ < int(ids_.size()))
        ++current_;
}

int Recordset::AbsolutePosition() const {
    return IsEOF() ? -1 : current_ + 1;
}

// Checked before CancelUpdate, so a bad position leaves a pending edit intact.
void Recordset::setAbsolutePosition(int position) {
    if (position < 1 || position > int(ids_.size()))
        throw DatabaseError(QStringLiteral("没有第%1条记录。").arg(position));
    CancelUpdate();
    current_ = position - 1;
    currentDeleted_ = false;
}

int Recordset::indexOf(const QString& name) const {
    const int index = indexByName_.value(name.toLower(), -1);
    if (index < 0) throw DatabaseError(QStringLiteral("记录中没有字段“%1”。").arg(name));
    return index;
}

// Unlike indexOf, a missing name gives -1 instead of throwing.
int Recordset::FieldIndex(const QString& name) const {
    return indexByName_.value(name.toLower(), -1);
}

Field Recordset::Fields(int index) {
    if (index < 0 || index >= FieldCount())
        throw DatabaseError(QStringLiteral("记录中没有第%1个字段。").arg(index));
    return Field(this, index);
}

Field Recordset::Fields(const QString& name) {
    return Field(this, indexOf(name));
}

void Recordset::refuseNoCurrentRecord() const {
    throw DatabaseError(QStringLiteral("没有当前记录。"));
}

QVariant Recordset::Value(int index) const {
    const int cells = currentCells();
    if (index < 0 || index >= FieldCount())
        throw DatabaseError(QStringLiteral("记录中没有第%1个字段。").arg(index));
    // During an edit the buffer answers, so unsaved changes are already visible, with stored bytes
    // shown as their text.
    if (!editing_) return variantOf(cellAt(size_t(cells + index)));
    const QVariant& buffered = buffer_[index];
    return IsStoredBytes(buffered) ? QVariant(buffered.value<StoredBytes>().shownText()) : buffered;
}

QVariant Recordset::Value(const QString& name) const {
    return Value(indexOf(name));
}

QVariant Recordset::ExactValue(int index) const {
    const int cells = currentCells();
    if (index < 0 || index >= FieldCount())
        throw DatabaseError(QStringLiteral("记录中没有第%1个字段。").arg(index));
    // Unlike Value, bytes come back as StoredBytes, so writing them back or comparing them keeps
    // the exact bytes read.
    return editing_ ? buffer_[index] : exactVariantOf(cellAt(size_t(cells + index)));
}

QVariant Recordset::ExactValue(const QString& name) const {
    return ExactValue(indexOf(name));
}

const QString* Recordset::KeptText(int index) const {
    const int cells = currentCells();
    if (editing_ || index < 0 || index >= FieldCount()) return nullptr;
    const size_t at = size_t(cells + index);
    // Points into texts_, so callers can read a text without copying it. Any other kind, an edit
    // in progress or a bad index gives null.
    return cellKinds_[at] == Cell::Kind::Text ? &textAt(cellValues_[at].text) : nullptr;
}

QString Recordset::Text(int index) const {
    const int cells = currentCells();
    // An edit or a bad index takes the general Value path, which also throws for the bad index.
    if (editing_ || index < 0 || index >= FieldCount()) return ValueText(Value(index));
    const Cell cell = cellAt(size_t(cells + index));
    switch (cell.kind) {
    case Cell::Kind::Text:
        return textAt(cell.text);
    case Cell::Kind::Null:
        return QString();
    case Cell::Kind::Bytes:
        return bytes_[size_t(cell.text)].shownText();
    case Cell::Kind::Integer:
    case Cell::Kind::Real:
        break;
    }
    return ValueText(variantOf(cell));
}

CountedAmount Recordset::Counted(int index) const {
    const int cells = currentCells();
    // Numbers are counted straight from the cell without a QVariant. Texts and bytes, like edits,
    // go through Value and CountStoredAmount.
    if (editing_ || index < 0 || index >= FieldCount()) return CountStoredAmount(Value(index));
    const Cell cell = cellAt(size_t(cells + index));
    switch (cell.kind) {
    case Cell::Kind::Integer:
        return CountStoredWhole(cell.integer);
    case Cell::Kind::Real:
        return CountStoredNumber(cell.real);
    case Cell::Kind::Null:
        return {};
    case Cell::Kind::Text:
    case Cell::Kind::Bytes:
        break;
    }
    return CountStoredAmount(Value(index));
}

void Recordset::refuseChange() const {
    throw DatabaseError(QStringLiteral("这个查询的结果不能修改。"));
}

void Recordset::setValue(int index, const QVariant& value, bool exact) {
    if (!IsUpdatable()) refuseChange();
    const int cells = currentCells();
    // Bytes read from a record go back as they were read, whatever the field's kind.
    const QVariant stored =
        exact || IsStoredBytes(value) ? value : StoredValue(kinds_[index], names_[index], value);
    // The first change copies the whole current row exactly. Untouched fields are then written
    // back to the cells unchanged, and only dirty ones reach the SQL.
    if (!editing_) {
        buffer_.clear();
        for (int i = 0; i < FieldCount(); ++i)
            buffer_.push_back(exactVariantOf(cellAt(size_t(cells + i))));
        dirty_.assign(names_.size(), false);
        editing_ = true;
    }
    buffer_[index] = stored;
    dirty_[index] = true;
}

void Recordset::AddNew() {
    if (!IsUpdatable()) refuseChange();
    CancelUpdate();
    // This is where CancelUpdate returns: the current row, or the end position when that row was
    // just forgotten.
    positionBeforeAdd_ = currentDeleted_ ? int(ids_.size()) : current_;
    // The new row has id 0 and null cells until Update inserts it and learns its rowid.
    ids_.push_back(0);
    resizeCells(cellKinds_.size() + names_.size());
    current_ = int(ids_.size()) - 1;
    currentDeleted_ = false;
    adding_ = true;
    buffer_.assign(names_.size(), QVariant());
    dirty_.assign(names_.size(), false);
    editing_ = true;
}

void Recordset::Update() {
    if (!editing_) return;
    Connection& connection = Connection::of(databasePath_);
    // This reference into ids_ is written after the insert. Nothing in between resizes ids_.
    qint64& id = ids_[current_];
    QStringList columns;
    QVariantList values;
    for (size_t i = 0; i < names_.size(); ++i) {
        if (!dirty_[i]) continue;
        columns << QuotedName(columns_[i]);
        values << buffer_[i];
    }
    if (adding_) {
        // A new row with no field set is still inserted, taking the table's defaults.
        if (columns.isEmpty()) {
            connection.execute(QStringLiteral("insert into %1 default values").arg(QuotedName(table_)));
        } else {
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            connection.execute(
                QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(QuotedName(table_), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                values);
        }
        id = connection.lastInsertId();
    } else if (!columns.isEmpty()) {
        for (auto& column : columns)
            column += QStringLiteral(" = ?");
        // The condition's values are appended after the SET values, matching the order of the ?
        // marks in the statement text.
        const QString condition = unchangedRecordCondition(values);
        connection.execute(QStringLiteral("update %1 set %2 where %3")
                               .arg(QuotedName(table_), columns.join(QLatin1Char(',')), condition),
                           values);
        // No change means the row was altered or removed since it was read, because the condition
        // demands every field still hold its read value. The throw comes before editing_ and
        // adding_ are cleared, so the edit can be retried or cancelled.
        if (connection.changes() != 1) throw DatabaseError(RecordChangedOrGone);
    }
    for (int i = 0; i < FieldCount(); ++i)
        setCell(size_t(current_) * names_.size() + size_t(i), cellOf(buffer_[i]));
    editing_ = false;
    adding_ = false;
}

void Recordset::CancelUpdate() {
    // Only an unsaved AddNew has a row to drop. A plain edit just discards its buffer, since the
    // cells were never touched.
    if (adding_) {
        ids_.pop_back();
        resizeCells(cellKinds_.size() - names_.size());
        current_ = positionBeforeAdd_;
    }
    editing_ = false;
    adding_ = false;
}

void Recordset::Delete() {
    if (!IsUpdatable()) refuseChange();
    // A row still being added exists only in memory, so deleting it needs no SQL.
    if (adding_) {
        CancelUpdate();
        return;
    }
    // If the database delete throws, Forget is never reached and the row stays in the set.
    DeleteRecord();
    Forget();
}

void Recordset::DeleteRecord() {
    if (!IsUpdatable()) refuseChange();
    Connection& connection = Connection::of(databasePath_);
    QVariantList values;
    const QString condition = unchangedRecordCondition(values);
    connection.execute(QStringLiteral("delete from %1 where %2").arg(QuotedName(table_), condition), values);
    if (connection.changes() != 1) throw DatabaseError(RecordChangedOrGone);
}

void Recordset::Forget() {
    const int cells = currentCells();
    editing_ = false;
    // The later rows move up one, so current_ now names the row that followed. currentDeleted_
    // records this for MoveNext and AddNew.
    ids_.erase(ids_.begin() + current_);
    eraseCells(size_t(cells), names_.size());
    currentDeleted_ = true;
}

QString Recordset::unchangedRecordCondition(QVariantList& values) const {
    const int cells = currentCells();
    // For fields name and day this builds "_rowid_ = ? and name is ? collate binary and day is ?
    // collate binary", with quoted names. The id and then the two read values are appended to
    // values.
    QString condition = QStringLiteral("_rowid_ = ?");
    values << ids_[current_];
    for (int i = 0; i < FieldCount(); ++i) {
        // "is" matches an empty field too; a binary comparison tells "Bank" from "bank", which the
        // fields' own collation would not, and numbers compare exactly as they were read. A blob, or a
        // text that is not valid UTF-8, is compared as the bytes it holds: decoded, it would never match.
        condition += QStringLiteral(" and %1 is ? collate binary").arg(QuotedName(columns_[i]));
        // The values as loaded, not any buffered edit, so the condition describes the row as it
        // was read.
        values << exactVariantOf(cellAt(size_t(cells + i)));
    }
    return condition;
}

void Recordset::TakeRecord(const Recordset& fresh) {
    // The fresh set must read the same table, case ignored, with the same field names in the same
    // order.
    if (!IsUpdatable() || fresh.table_.compare(table_, Qt::CaseInsensitive) != 0 || fresh.names_ != names_)
        throw DatabaseError(QStringLiteral("读回的记录与记录集的字段不符。"));
    CancelUpdate();
    const qint64 id = fresh.RecordId();
    // The row is found by record id. A record the set does not hold yet is appended at the end.
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    current_ = int(found - ids_.begin());
    if (found == ids_.end()) {
        ids_.push_back(id);
        resizeCells(cellKinds_.size() + names_.size());
    }
    for (int i = 0; i < FieldCount(); ++i)
        setCell(size_t(current_) * names_.size() + size_t(i), cellOf(fresh.ExactValue(i)));
    currentDeleted_ = false;
}

void Recordset::SortRows(int field) {
    // UTF-8 byte order is the same as Unicode code point order.
    SortRows(field, [](const QString& text) { return text.toUtf8(); });
}

void Recordset::SortRows(int field, const std::function<QByteArray(const QString&)>& textOrder) {
    if (field < 0 || field >= FieldCount())
        throw DatabaseError(QStringLiteral("记录中没有第%1个字段。").arg(field));
    CancelUpdate();
    const size_t width = names_.size();
    const size_t rows = ids_.size();
    const auto at = [&](size_t row) { return row * width + size_t(field); };
    // Rows are split by kind so that the final order is nulls, numbers, texts, then blobs. A text
    // kept as bytes sorts among the texts.
    std::vector<size_t> none;
    std::vector<size_t> numbers;
    std::vector<size_t> texts;
    std::vector<size_t> blobs;
    for (size_t row = 0; row < rows; ++row) {
        switch (cellKinds_[at(row)]) {
        case Cell::Kind::Null:
            none.push_back(row);
            break;
        case Cell::Kind::Integer:
        case Cell::Kind::Real:
            numbers.push_back(row);
            break;
        case Cell::Kind::Text:
            texts.push_back(row);
            break;
        case Cell::Kind::Bytes:
            (bytes_[size_t(cellValues_[at(row)].text)].blob ? blobs : texts).push_back(row);
            break;
        }
    }
    std::stable_sort(numbers.begin(), numbers.end(),
                     [&](size_t a, size_t b) { return numberBefore(cellAt(at(a)), cellAt(at(b))); });
    // Blobs come after every text, by their bytes.
    std::stable_sort(blobs.begin(), blobs.end(), [&](size_t a, size_t b) {
        return bytes_[size_t(cellValues_[at(a)].text)].bytes < bytes_[size_t(cellValues_[at(b)].text)].bytes;
    });

    // A field holds few distinct texts over many rows (the days of a table): each is ranked once by
    // its bytes, and the rows are then dealt out by rank, which keeps rows of one text in their order.
    // A text kept as its bytes is ranked among them, after the kept texts' places.
    const size_t keptTexts = texts_->size();
    // One key space for both text stores: a texts_ index stays as it is, and a bytes_ index is
    // shifted past all kept texts. With 10 kept texts, bytes_[2] gets key 12.
    const auto textKey = [&](size_t row) {
        const size_t index = size_t(cellValues_[at(row)].text);
        return cellKinds_[at(row)] == Cell::Kind::Bytes ? keptTexts + index : index;
    };
    std::vector<qint32> rankOfText(keptTexts + bytes_.size(), -1);
    std::vector<std::pair<QByteArray, size_t>> distinct;
    for (const size_t row : texts) {
        const size_t key = textKey(row);
        if (rankOfText[key] >= 0) continue;
        // Marks the key as seen, so textOrder runs once per distinct text. The real rank is
        // written below.
        rankOfText[key] = 0;
        distinct.emplace_back(
            key < keptTexts ? textOrder(textAt(qsizetype(key))) : bytes_[key - keptTexts].bytes, key);
    }
    std::sort(distinct.begin(), distinct.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    qint32 ranks = 0;
    for (size_t i = 0; i < distinct.size(); ++i) {
        // Equal sort keys share a rank, so texts that textOrder maps alike keep their row order
        // among themselves.
        if (i > 0 && distinct[i].first != distinct[i - 1].first) ++ranks;
        rankOfText[size_t(distinct[i].second)] = ranks;
    }
    // Counting sort: each rank's count goes one slot up, and the running sum turns counts into
    // start offsets. Counts 3 and 2 for ranks 0 and 1 give [0,3,2], then [0,3,5].
    std::vector<size_t> firstOfRank(size_t(ranks) + 2, 0);
    for (const size_t row : texts)
        ++firstOfRank[size_t(rankOfText[textKey(row)]) + 1];
    for (size_t rank = 1; rank < firstOfRank.size(); ++rank)
        firstOfRank[rank] += firstOfRank[rank - 1];

    std::vector<size_t> order;
    order.reserve(rows);
    order.insert(order.end(), none.begin(), none.end());
    order.insert(order.end(), numbers.begin(), numbers.end());
    // Leaves room for the texts, which are placed by offset below before the blobs are appended.
    order.resize(rows - blobs.size());
    const size_t firstText = none.size() + numbers.size();
    for (const size_t row : texts)
        order[firstText + firstOfRank[size_t(rankOfText[textKey(row)])]++] = row;
    order.insert(order.end(), blobs.begin(), blobs.end());

    // Whole rows are copied into fresh arrays and swapped in. The text and byte indices in the
    // cells stay valid because texts_ and bytes_ are not touched.
    LargeVector<qint64> ids(rows);
    LargeVector<CellValue> values(rows * width);
    LargeVector<Cell::Kind> kinds(rows * width);
    for (size_t to = 0; to < rows; ++to) {
        const size_t from = order[to];
        ids[to] = ids_[from];
        std::copy_n(cellValues_.begin() + ptrdiff_t(from * width), width,
                    values.begin() + ptrdiff_t(to * width));
        std::copy_n(cellKinds_.begin() + ptrdiff_t(from * width), width,
                    kinds.begin() + ptrdiff_t(to * width));
    }
    ids_.swap(ids);
    cellValues_.swap(values);
    cellKinds_.swap(kinds);
    // The order has changed, so the position goes back to the first row.
    current_ = 0;
    currentDeleted_ = false;
}

bool Recordset::numberBefore(const Cell& a, const Cell& b) {
    if (a.kind == Cell::Kind::Integer && b.kind == Cell::Kind::Integer) return a.integer < b.integer;
    if (a.kind == Cell::Kind::Real && b.kind == Cell::Kind::Real) return a.real < b.real;
    // An integer beside a real, compared by their exact values: a double can't hold every integer
    // of 64 bits, and one a little past its last exact integer must not equal its neighbour.
    const bool integerFirst = a.kind == Cell::Kind::Integer;
    const qint64 integer = integerFirst ? a.integer : b.integer;
    const double real = integerFirst ? b.real : a.real;
    int order; // of the integer against the real
    // A real of 2^63 or more lies above every qint64, and one below -2^63 lies under every qint64.
    // In between, the truncated value fits a qint64 exactly.
    if (real >= 9223372036854775808.0)
        order = -1;
    else if (real < -9223372036854775808.0)
        order = 1;
    else {
        const double truncated = std::trunc(real);
        const qint64 whole = qint64(truncated);
        // Whole parts decide first, then the fraction. 3 against 3.5 gives -1, and -3 against -3.5
        // gives 1 because trunc(-3.5) is -3. 9007199254740993 against 9007199254740992.0 gives 1,
        // although as doubles the two would be equal.
        order = integer < whole ? -1 : integer > whole ? 1 : truncated < real ? -1 : truncated > real ? 1 : 0;
    }
    // order ranks the integer against the real, so it is flipped when a is the real.
    return integerFirst ? order < 0 : order > 0;
}

qint64 Recordset::RecordId() const {
    currentCells();
    return ids_[current_];
}

bool Recordset::MoveToRecord(qint64 id) {
    // A linear search. On a miss nothing changes, not even a pending edit.
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] != id) continue;
        CancelUpdate();
        current_ = int(i);
        currentDeleted_ = false;
        return true;
    }
    return false;
}

Recordset::Cell Recordset::cellAt(size_t index) const {
    Cell cell;
    cell.kind = cellKinds_[index];
    // Copies sizeof(CellValue) bytes in one block, starting at the integer member. This relies on
    // Cell keeping its integer, real or text index in storage laid out like CellValue.
    std::memcpy(&cell.integer, &cellValues_[index].integer, sizeof(CellValue));
    return cell;
}

void Recordset::setCell(size_t index, const Cell& cell) {
    cellKinds_[index] = cell.kind;
    std::memcpy(&cellValues_[index].integer, &cell.integer, sizeof(CellValue));
}

void Recordset::appendCell(const Cell& cell) {
    cellKinds_.push_back(cell.kind);
    std::memcpy(&cellValues_.emplace_back().integer, &cell.integer, sizeof(CellValue));
}

void Recordset::resizeCells(size_t count) {
    // Grown cells are NULL; shrinking drops the last row's cells.
    cellKinds_.resize(count, Cell::Kind::Null);
    cellValues_.resize(count);
}

void Recordset::eraseCells(size_t first, size_t count) {
    cellKinds_.erase(cellKinds_.begin() + ptrdiff_t(first), cellKinds_.begin() + ptrdiff_t(first + count));
    cellValues_.erase(cellValues_.begin() + ptrdiff_t(first), cellValues_.begin() + ptrdiff_t(first + count));
}

QVariant Recordset::variantOf(const Cell& cell) const {
    switch (cell.kind) {
    case Cell::Kind::Integer:
        return QVariant(qlonglong(cell.integer));
    case Cell::Kind::Real:
        return QVariant(cell.real);
    case Cell::Kind::Text:
        return QVariant(textAt(cell.text));
    case Cell::Kind::Bytes:
        return QVariant(bytes_[size_t(cell.text)].shownText());
    case Cell::Kind::Null:
        break;
    }
    return QVariant();
}

QVariant Recordset::exactVariantOf(const Cell& cell) const {
    if (cell.kind == Cell::Kind::Bytes) return QVariant::fromValue(bytes_[size_t(cell.text)]);
    return variantOf(cell);
}

Recordset::Cell Recordset::bytesCell(StoredBytes value) {
    Cell cell;
    cell.kind = Cell::Kind::Bytes;
    cell.text = qsizetype(bytes_.size());
    bytes_.push_back(std::move(value));
    return cell;
}

Recordset::Cell Recordset::cellOf(const QVariant& value) {
    Cell cell;
    // Integers of either width become Integer cells and doubles become Real. Any other type
    // becomes text through toString, so a bool true is stored as the text "true", appended anew to
    // texts_.
    if (value.isNull()) return cell;
    if (IsStoredBytes(value)) return bytesCell(value.value<StoredBytes>());
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        cell.kind = Cell::Kind::Integer;
        cell.integer = value.toLongLong();
        break;
    case QMetaType::Double:
        cell.kind = Cell::Kind::Real;
        cell.real = value.toDouble();
        break;
    default:
        cell.kind = Cell::Kind::Text;
        cell.text = qsizetype(texts_->size());
        texts_->push_back(value.toString());
    }
    return cell;
}

// A Field is just the set and an index; each call reads or writes the set's current row.
QVariant Field::Value() const {
    return records_->Value(index_);
}
void Field::setValue(const QVariant& value) {
    records_->setValue(index_, value);
}
// The exact path skips the StoredValue conversion, which suits a value taken from ExactValue.
void Field::setExactValue(const QVariant& value) {
    records_->setValue(index_, value, true);
}
QString Field::Name() const {
    return records_->names_[index_];
}
