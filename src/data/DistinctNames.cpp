/*
 * Counts distinct field values, folding only ASCII capitals to lower case before putting each text
 * in a set. A text the record set keeps is recognised by its index and is folded only the first
 * time that index is seen. Other values go through ValueText, and a null value only sets a flag.
 */
#include "data/DistinctNames.h"

#include "data/Recordset.h"
#include "data/ValueText.h"

#include <algorithm>

namespace {

QString caseless(const QString& text) {
    const auto upper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    // Most names hold no Latin capital, and keep sharing the text read.
    if (std::none_of(text.begin(), text.end(), upper)) return text;
    QString folded = text;
    for (QChar& c : folded)
        if (upper(c)) c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

} // namespace

void DistinctNames::add(const Recordset& records, int field) {
    if (const qsizetype index = records.KeptTextIndex(field); index >= 0) {
        const size_t place = size_t(index);
        // Grows to at least double the size, so a run of new indexes does not resize on every row.
        if (place >= counted_.size()) counted_.resize(std::max(place + 1, counted_.size() * 2));
        if (!counted_[place]) {
            counted_[place] = true;
            texts_.insert(caseless(*records.KeptText(field)));
        }
        return;
    }
    const QVariant value = records.Value(field);
    if (value.isNull())
        none_ = true;
    else
        texts_.insert(caseless(ValueText(value)));
}
