#pragma once

#include <QtGlobal>
#include <string_view>

// A 64-bit hash of the bytes, eight at a time with a multiply to mix: for short texts that nobody
// chooses to collide, where the hash must cost next to nothing beside the text itself.
quint64 QuickHash(std::string_view bytes);
