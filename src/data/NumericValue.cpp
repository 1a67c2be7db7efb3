/*
 * Tests the variant's stored type id against the integer and floating-point types. A string, a
 * bool, a short or an invalid variant gives false.
 */
#include "data/NumericValue.h"

bool IsNumericValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}
